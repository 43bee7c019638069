#pragma once

#include <QString>

class QWidget;

// What a save dialog is asked: the window it opens over, the name it proposes, its one filter and
// the suffix a name without one is given.
struct SaveFileRequest
{
    QWidget *parent = nullptr;
    QString proposedName;  // a name or a full path
    QString filter;        // "Description (*.ext)"
    QString defaultSuffix; // without the dot
};
