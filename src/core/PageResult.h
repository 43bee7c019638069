#pragma once

#include <QString>

// The four result texts as a page displays them: what the page and the combined reports read.
struct PageResult
{
    QString date;
    QString value;
    QString conclusion;
    QString recommendation;
};
