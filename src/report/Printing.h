#pragma once

#include "core/PrintJob.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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

// Makes a job on the system's default printer; throws a Failure when there is none. Tests may
// replace it.
using PrintJobFactory = std::function<std::unique_ptr<PrintJob>()>;
PrintJobFactory defaultPrintJobFactory();
void setPrintJobFactory(PrintJobFactory factory); // an empty factory restores the default

// The lines to print, read one at a time while the job runs.
class PrintSource
{
public:
    virtual ~PrintSource();
    virtual int lineCount() const = 0;
    virtual QString line(int index) const = 0; // empty when the index no longer exists
};

// Prints the lines on the default printer. Pending window events are processed between lines;
// a second call meanwhile throws "Printing in progress". An input/output error closes the job and
// shows the "Error Printing text." box.
void printLines(const PrintSource &source);

inline constexpr QStringView kPrintErrorCaption = u"Error";
inline constexpr QStringView kPrintErrorText = u"Error Printing text.";
