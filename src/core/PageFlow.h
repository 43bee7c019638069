#pragma once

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
