/*
 * Prints a report's lines through a job and shows an error box when the job fails. printLines
 * takes the job from the replaceable factory, or from the default one that loads the printing
 * module. Window events run between lines, so g_printing refuses a print started from them.
 */
#include "report/Printing.h"

#include "common/TextStyle.h"
#include "common/UserDialogs.h"
#include "core/Failure.h"
#include "report/PrinterModule.h"

#include <QCoreApplication>
#include <QFont>
#include <QScopeGuard>

namespace {

PrintJobFactory g_factory;
bool g_printing = false;

} // namespace

PrintJobFactory defaultPrintJobFactory()
{
    return []() -> std::unique_ptr<PrintJob> {
        // Loaded once; if loading throws, the static stays uninitialized and the next print tries
        // again.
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
        // Clears the flag on an exception too; left set, it would refuse later prints.
        const auto done = qScopeGuard([] { g_printing = false; });
        if (job->open()) {
            printed = sendLines(*job, source, [] { QCoreApplication::processEvents(); });
            // close() stands first because && would skip it after a failed send.
            printed = job->close() && printed; // the job is closed whatever happened in it
        }
    }
    if (!printed)
        userDialogs().stopBox(kPrintErrorCaption.toString(), kPrintErrorText.toString());
}
