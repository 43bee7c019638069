#pragma once

#include <QString>
#include <QStringList>

// A screen reader's every question, asked of every element of the program's shown windows: each
// property the element answers and every reading method of every interface (or pattern) it
// offers, at the offsets, boundaries, indexes and points that matter, and the element at a grid
// of points over each window. Nothing is changed or invoked: a method that would act is only
// asked about, or asked to place the caret or a selection outside the text, which it must refuse.
// An answer may be an error; what counts is that every question is answered, within a second, by
// a program that is still running.
struct WalkResult
{
    int elements = 0;
    int questions = 0;
    qint64 milliseconds = 0;
    QStringList problems; // a question unanswered, slow or answered wrongly, one a line
};

// Whether the walk can ask anything here; why not, when it cannot.
bool walkAvailable(QString *why);

// Walks the windows shown now, with the program's event loop running while it asks.
WalkResult walkShownWindows();
