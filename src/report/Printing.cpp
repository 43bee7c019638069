#include "report/Printing.h"

#include "common/TextStyle.h"
#include "common/UserDialogs.h"
#include "core/Failure.h"
#include "report/PrinterModule.h"

#include <QCoreApplication>
#include <QFont>
#include <QScopeGuard>

PageFlow::PageFlow(int characterHeight, int pageHeight)
    : m_characterHeight(characterHeight), m_pageHeight(pageHeight)
{ }

void PageFlow::advance(int textHeight, bool emptyLine)
{
    const int lineHeight = emptyLine ? m_characterHeight : textHeight + 2;
    m_top += lineHeight;
    const int countedHeight = emptyLine ? 0 : lineHeight;
    m_pageIsFull = m_top > m_pageHeight - 2 * countedHeight;
}

void PageFlow::startPage()
{
    m_top = 0;
    m_pageIsFull = false;
}

QStringList breakToWidth(const QString &line, int width,
                         const std::function<int(const QString &)> &widthOf)
{
    if (line.isEmpty() || widthOf(line) <= width)
        return {line};
    QStringList pieces;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        qsizetype fits = start;
        while (end < line.size()) {
            end += line.at(end).isHighSurrogate() && end + 1 < line.size() ? 2 : 1;
            if (widthOf(line.mid(start, end - start)) > width)
                break;
            fits = end;
        }
        if (fits == start) // not even one character fits: print it alone
            fits = start + (line.at(start).isHighSurrogate() && start + 1 < line.size() ? 2 : 1);
        pieces.append(line.mid(start, fits - start));
        start = fits;
    }
    return pieces;
}

PrintSource::~PrintSource() = default;

namespace {

PrintJobFactory g_factory;
bool g_printing = false;

bool sendLines(PrintJob &job, const PrintSource &source)
{
    PageFlow flow(job.characterHeight(), job.pageHeight());
    const auto widthOf = [&job](const QString &text) { return job.textWidth(text); };
    // The count is taken once; each line is read when it is printed, so a report built while
    // the job runs changes the lines still to come.
    const int count = source.lineCount();
    for (int i = 0; i < count; ++i) {
        for (const QString &piece : breakToWidth(source.line(i), job.pageWidth(), widthOf)) {
            if (flow.pageIsFull()) {
                if (!job.newPage())
                    return false;
                flow.startPage();
            }
            if (!job.drawLine(flow.top(), piece))
                return false;
            flow.advance(piece.isEmpty() ? 0 : job.textHeight(piece), piece.isEmpty());
        }
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace

PrintJobFactory defaultPrintJobFactory()
{
    return []() -> std::unique_ptr<PrintJob> {
        static PrinterModule &module = loadPrinterModule(printerModuleFolders());
        // Paper has no fixed-size boxes to fit: the letters keep their own spacing.
        QFont font = naturalProgramFont(11);
        font.setPointSize(8);
        std::unique_ptr<PrintJob> job = module.defaultPrinterJob(font);
        if (!job)
            throw Failure(QStringLiteral("There is no default printer currently selected"));
        return job;
    };
}

void setPrintJobFactory(PrintJobFactory factory)
{
    g_factory = std::move(factory);
}

void printLines(const PrintSource &source)
{
    if (g_printing)
        throw Failure(QStringLiteral("Printing in progress"));
    const std::unique_ptr<PrintJob> job = (g_factory ? g_factory : defaultPrintJobFactory())();
    bool printed = false;
    {
        g_printing = true;
        const auto done = qScopeGuard([] { g_printing = false; });
        if (job->open()) {
            printed = sendLines(*job, source);
            printed = job->close() && printed; // the job is closed whatever happened in it
        }
    }
    if (!printed)
        userDialogs().stopBox(kPrintErrorCaption.toString(), kPrintErrorText.toString());
}
