#pragma once

#include "core/PrintJob.h"

#include <QString>
#include <QStringList>

#include <functional>

// Where the next printed line goes: a text line advances by its text height plus 2 device pixels,
// an empty line by the font's character height. A new page begins before the next line when its
// top would lie lower than the printable height less twice the height of the line just printed
// (zero after an empty line).
class PageFlow
{
public:
    PageFlow(int characterHeight, int pageHeight);

    int top() const { return m_top; }
    bool pageIsFull() const { return m_pageIsFull; }
    void advance(int textHeight, bool emptyLine);
    void startPage();

private:
    int m_characterHeight;
    int m_pageHeight;
    int m_top = 0;
    bool m_pageIsFull = false;
};

// Breaks a line wider than the printable width between characters; every piece holds at least
// one character, so a very narrow page still makes progress. An empty line stays one line.
QStringList breakToWidth(const QString &line, int width,
                         const std::function<int(const QString &)> &widthOf);

// Draws the source's lines through an opened job, broken to the page's width, a new page where
// the flow says; after each line, betweenLines (where the program lets its windows work). The
// count is taken once and each line read when it is printed, so that a report built while the
// job runs changes the lines still to come. False at the job's first input/output error.
bool sendLines(PrintJob &job, const PrintSource &source, const std::function<void()> &betweenLines);
