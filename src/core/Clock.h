#pragma once

#include <QDate>

// Today's date as the program reads it: the system's, or the day a test sets.
namespace Clock {

QDate today();
// The day today() gives from now on; an invalid date gives the system's again.
void setToday(QDate day);

} // namespace Clock
