// Printing: the failures and the lines read through a recording job, and real printouts through a
// private CUPS scheduler. (The page arithmetic is the page flow's own test.)
#include "RecordingJob.h"
#include "TestSupport.h"
#include "assessment/GeneralPage.h"
#include "common/TextStyle.h"
#include "report/Printing.h"
#include "report/ReportText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace {

// Hands the program one recording job per Print.
struct RecordingPrinter
{
    RecordingPrinter()
    {
        // The lambda holds this, so the object must stay where it is until its destructor has put
        // an empty function in the factory's place; a later Print would otherwise reach a
        // destroyed object. prepare is read at each Print, so a test may set it after
        // construction.
        setPrintJobFactory([this] {
            auto job = std::make_unique<RecordingJob>();
            if (prepare)
                prepare(*job);
            // The plain pointer is noted before the move, which leaves job empty; from then on the
            // program owns the job.
            jobs.append(job.get());
            return std::unique_ptr<PrintJob>(std::move(job));
        });
    }
    ~RecordingPrinter() { setPrintJobFactory({}); }

    std::function<void(RecordingJob &)> prepare;
    QList<RecordingJob *> jobs; // alive only while printLines runs
};

QAbstractButton *printButton(const Program &program)
{
    return program.report.findChild<QToolButton *>("SpeedButton1");
}

// Goes through the widgets, as a user would. Process is clicked before Report because the General
// page starts with Report disabled.
void composeCombinedReport(Program &program)
{
    GeneralPage *general = program.main.generalPage();
    showPage(program, 5);
    pickOnGeneralPage(program, {2, 2, 1, 5, 4});
    click(general->processButton());
    click(general->reportButton());
}

// The queue is empty and the job's document has been written.
bool jobsDone(const QString &folder)
{
    // Neither sign is enough alone: the queue is also empty before a job arrives, and a file has a
    // size while it is still being written. Callers delete out.pdf beforehand, or an earlier
    // test's document would pass for the new one.
    return runTool("lpstat", {"-h", folder + "/cups.sock", "-o"}).output.trimmed().isEmpty()
            && QFileInfo(folder + "/out.pdf").size() > 0;
}

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ioErrors_data()
    {
        QTest::addColumn<QString>("failure");
        // How often the job must have been closed by the time the box appears: not at all if it
        // did not open, once otherwise, even when closing is itself what fails.
        QTest::addColumn<int>("closes");
        QTest::addRow("opening") << "open" << 0;
        QTest::addRow("writing") << "draw" << 1;
        QTest::addRow("a new page") << "page" << 1;
        QTest::addRow("closing") << "close" << 1;
    }

    void ioErrors()
    {
        QFETCH(QString, failure);
        QFETCH(int, closes);
        RecordingDialogs dialogs;
        Program program;
        program.report.clearReport();
        // Twelve lines do not fit on the recording job's page, which takes seven, so the new page
        // that is to fail is really asked for.
        for (int i = 0; i < 12; ++i)
            program.report.appendLine(QStringLiteral("line %1").arg(i));
        program.report.showReport();
        const QStringList before = program.report.reportLines();
        RecordingPrinter printer;
        printer.prepare = [&](RecordingJob &job) {
            job.failOpen = failure == "open";
            job.failDrawAt = failure == "draw" ? 2 : -1;
            job.failNewPage = failure == "page";
            job.failClose = failure == "close";
        };
        // Starts at -1, which no row expects, so a box that did not appear cannot pass for a job
        // closed 0 times.
        int closedAtBox = -1;
        // Read while the box is up: the job is gone once printing returns, and its pointer in jobs
        // no longer holds.
        dialogs.onBox = [&] { closedAtBox = printer.jobs.last()->closed; };
        click(printButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).first, QStringLiteral("Error"));
        QCOMPARE(dialogs.boxes.at(0).second, QStringLiteral("Error Printing text."));
        QCOMPARE(closedAtBox, closes); // the job is closed, if it was opened, before the box
        QCOMPARE(program.report.reportLines(), before);
    }

    void secondPrintMeanwhileIsRefused()
    {
        RecordingDialogs dialogs;
        Program program;
        composeCombinedReport(program);
        int jobs = 0;
        RecordingPrinter printer;
        printer.prepare = [&](RecordingJob &job) {
            ++jobs;
            // The nested click arrives in the middle of the first job, at its third line. The
            // condition on jobs keeps the second job from pressing Print again, which would raise
            // another box.
            job.onDraw = [&](int count) {
                if (jobs == 1 && count == 3)
                    click(printButton(program)); // the user presses Print again meanwhile
            };
        };
        click(printButton(program));
        QCOMPARE(jobs, 1);
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).second, QStringLiteral("Printing in progress."));
        // Once the job is done, printing works again.
        click(printButton(program));
        QCOMPARE(jobs, 2);
        QCOMPARE(dialogs.boxes.size(), 1);
    }

    void linesAreReadAsTheyArePrinted()
    {
        RecordingDialogs dialogs;
        Program program;
        program.report.clearReport();
        program.report.appendLines({"a", "b", "c"});
        program.report.showReport();
        QStringList printed;
        RecordingPrinter printer;
        printer.prepare = [&](RecordingJob &job) {
            job.onDraw = [&](int count) {
                printed.append(job.drawn.last().text);
                // The report is replaced after "a" is drawn. The count of three was taken at the
                // start, so the second and third lines come from the new report as "y" and "z",
                // and "w" is not printed.
                if (count == 1) { // a new report while the job runs
                    program.report.clearReport();
                    program.report.appendLines({"x", "y", "z", "w"});
                }
            };
        };
        click(printButton(program));
        QCOMPARE(printed, (QStringList {"a", "y", "z"}));
    }

    void wrappedLinePrintsAsItsScreenLines()
    {
        RecordingDialogs dialogs;
        Program program;
        // Six blanks, then twelve words of 12 letters, each with a blank after it: 6 + 12 * 13 =
        // 162 characters. The blanks at both ends show whether any get lost.
        const QString longLine
                = QStringLiteral("      ") + QString(12, QLatin1Char('x')).append(' ').repeated(12);
        program.report.clearReport();
        program.report.appendLines({"start", longLine, "end"});
        program.report.showReport();
        // Wrapping depends on the width the text has on screen, so the window must be up before
        // printing starts.
        QVERIFY(QTest::qWaitForWindowExposed(&program.report));
        QStringList printed;
        RecordingPrinter printer;
        printer.prepare = [&](RecordingJob &job) {
            job.width = 100000; // only the screen's wrapping splits the long line
            job.onDraw = [&](int) { printed.append(job.drawn.last().text); };
        };
        click(printButton(program));
        QVERIFY2(printed.size() > 3, qPrintable(printed.join('|')));
        QCOMPARE(printed.first(), QStringLiteral("start"));
        QCOMPARE(printed.last(), QStringLiteral("end"));
        // Joined without a separator, so a blank dropped where the line was split, or a repeated
        // character, would show.
        QCOMPARE(printed.mid(1, printed.size() - 2).join(QString()), longLine);
        QCOMPARE(program.report.reportLines().size(), 3); // the report keeps one line
    }

    void realPrintout()
    {
        const QString folder = cupsFolder();
        if (folder.isEmpty())
            QSKIP("no private CUPS scheduler (it needs root)");
        RecordingDialogs dialogs;
        Program program;
        composeCombinedReport(program);
        const QString out = folder + "/out.pdf";
        QFile::remove(out);
        click(printButton(program));
        QVERIFY2(dialogs.boxes.isEmpty(),
                 dialogs.boxes.isEmpty() ? "" : qPrintable(dialogs.boxes.at(0).second));
        QVERIFY2(QTest::qWaitFor([&] { return jobsDone(folder); }, 60000),
                 "the queue never emptied, or the job's document was never written");
        const QString printed = runTool("pdftotext", {"-layout", out, "-"}).output;
        QStringList printedLines;
        // pdftotext sets blanks to imitate the layout, so blank lines are dropped and runs of
        // blanks folded on both sides; the words and their order are what is compared.
        for (const QString &line : printed.split('\n')) {
            if (!line.trimmed().isEmpty())
                printedLines.append(line.simplified());
        }
        QStringList screenLines;
        auto *memo = program.report.findChild<ReportText *>("Memo1");
        for (int i = 0; i < memo->lineCount(); ++i) {
            if (!memo->line(i).trimmed().isEmpty())
                screenLines.append(memo->line(i).simplified());
        }
        QCOMPARE(printedLines, screenLines);
        // pdftotext ends a page with a form feed, so a single page gives one.
        QVERIFY(printed.count('\f') <= 1); // 52 lines fit on one page

        // The printout's letters stand at the family's own spacing (the screen's fixed boxes
        // close them up where the family is a wider fallback): the printed words are as wide
        // as the family sets them at 8 points.
        QFont natural(programFont(11).family());
        natural.setPointSize(8);
        natural.setHintingPreference(QFont::PreferNoHinting);
        QImage fine(1, 1, QImage::Format_RGB32); // 100 dots per point: no rounding to pixels
        // Dots per metre: 7200 to the inch of 0.0254 m, rounded to 283465. With 72 points to the
        // inch that is 100 dots a point, which is why the advances are divided by 100 below.
        fine.setDotsPerMeterX(qRound(7200 / 0.0254));
        fine.setDotsPerMeterY(qRound(7200 / 0.0254));
        const QFontMetricsF metrics(natural, &fine);
        static const QRegularExpression word(
                QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" "
                               "xMax=\"([\\d.]+)\"[^>]*>([^<]+)</word>"));
        double printedWidth = 0, naturalWidth = 0;
        for (const auto &match :
             word.globalMatch(runTool("pdftotext", {"-bbox", out, "-"}).output)) {
            printedWidth += match.captured(2).toDouble() - match.captured(1).toDouble();
            naturalWidth += metrics.horizontalAdvance(match.captured(3)) / 100;
        }
        // Comes before the division, which needs a width other than zero, and makes sure enough
        // words were found for the ratio to mean something.
        QVERIFY(naturalWidth > 1000);
        QVERIFY2(qAbs(printedWidth / naturalWidth - 1) < 0.03,
                 qPrintable(QStringLiteral("printed %1 pt, the family sets %2 pt")
                                    .arg(printedWidth)
                                    .arg(naturalWidth)));
    }

    void spoolerFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addRow("the queue rejects jobs") << "reject";
        QTest::addRow("the scheduler stops during the job") << "stop";
    }

    // Qt drops CUPS's answer; the program must still tell the user the report was not printed.
    void spoolerFaults()
    {
        QFETCH(QString, fault);
        const QString folder = cupsFolder();
        if (folder.isEmpty())
            QSKIP("no private CUPS scheduler (it needs root)");
        const QString socket = folder + "/cups.sock";
        RecordingDialogs dialogs;
        Program program;
        composeCombinedReport(program);
        const QStringList before = program.report.reportLines();
        // The check macros return from the method on failure, so the repair hangs on leaving the
        // scope: later tests need the queue accepting jobs and the scheduler running.
        const auto restore = qScopeGuard([&] {
            if (fault == "reject")
                runTool("cupsaccept", {"-h", socket, "test"});
            else
                runTool(qEnvironmentVariable("LESOMER_TEST_CUPS_FIXTURE"), {"start", folder});
        });
        if (fault == "reject") {
            QCOMPARE(runTool("cupsreject", {"-h", socket, "test"}).output, QString());
        } else {
            // While the lines are sent, pending events run: the scheduler goes away then.
            QTimer::singleShot(0, [&] {
                // Runs from the event loop while click() below is still printing, so the captured
                // locals are alive. A failed check in here leaves only the lambda, not the test.
                QFile pid(folder + "/cupsd.pid");
                QVERIFY(pid.open(QIODevice::ReadOnly));
                runTool("kill", {QString::fromLatin1(pid.readAll()).trimmed()});
                // Waits until the scheduler is really gone, so that the rest of the job meets the
                // fault.
                QTRY_VERIFY(
                        !QFileInfo::exists(socket)
                        || runTool("lpstat", {"-h", socket, "-r"}).output.contains("not running"));
            });
        }
        click(printButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).first, QStringLiteral("Error"));
        QCOMPARE(dialogs.boxes.at(0).second, QStringLiteral("Error Printing text."));
        QCOMPARE(program.report.reportLines(), before);
        QVERIFY(program.main.isVisible());
    }

    // Queues, but none is the default: nothing is printed on a printer the user never chose.
    void printersButNoDefault()
    {
        const QString folder = cupsFolder();
        if (folder.isEmpty())
            QSKIP("no private CUPS scheduler (it needs root)");
        const QString socket = folder + "/cups.sock";
        const QByteArray printerVariable = qgetenv("PRINTER");
        const auto restore = qScopeGuard([&] {
            qputenv("PRINTER", printerVariable);
            runTool(qEnvironmentVariable("LESOMER_TEST_CUPS_FIXTURE"), {"start", folder});
        });
        // CUPS takes a default printer from either variable, so with one of them set there would
        // still be a default.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        // Deleting the default queue leaves the scheduler with no default.
        runTool("lpadmin", {"-h", socket, "-x", "test"});
        for (const QString queue : {"first", "second"}) {
            // -E after -p enables the queue and makes it accept jobs; ahead of -p it would ask for
            // encryption. Each queue writes to a file of its own, so a printout on either can be
            // found.
            runTool("lpadmin",
                    {"-h", socket, "-p", queue, "-E", "-v",
                     "file://" + folder + "/" + queue + ".pdf", "-P",
                     "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"});
        }
        // This check and the next settle the starting point: two usable queues and no default.
        // Without them the box could come for another reason.
        QCOMPARE(runTool("lpstat", {"-h", socket, "-a"}).output.count("accepting"), 2);
        QVERIFY(runTool("lpstat", {"-h", socket, "-d"}).output.contains("no system default"));

        RecordingDialogs dialogs;
        Program program;
        composeCombinedReport(program);
        click(printButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).second,
                 QStringLiteral("There is no default printer currently selected."));
        // -W all lists finished jobs as well, so a job that had already left the queue would show
        // up.
        QCOMPARE(runTool("lpstat", {"-h", socket, "-W", "all", "-o"}).output, QString());
        QVERIFY(!QFileInfo::exists(folder + "/first.pdf"));
        QVERIFY(!QFileInfo::exists(folder + "/second.pdf"));
    }

    void twoPagePrintout()
    {
        const QString folder = cupsFolder();
        if (folder.isEmpty())
            QSKIP("no private CUPS scheduler (it needs root)");
        RecordingDialogs dialogs;
        Program program;
        program.report.clearReport();
        // Far more than the 52 lines that fit on one page, and numbered so that single lines can
        // be found again.
        for (int i = 1; i <= 150; ++i)
            program.report.appendLine(QStringLiteral("Строка %1").arg(i));
        program.report.showReport();
        const QString out = folder + "/out.pdf";
        QFile::remove(out);
        click(printButton(program));
        QVERIFY(dialogs.boxes.isEmpty());
        QVERIFY2(QTest::qWaitFor([&] { return jobsDone(folder); }, 60000),
                 "the queue never emptied, or the job's document was never written");
        // The form feed after the last page would otherwise leave an empty part that counts as a
        // page.
        const QStringList pages = runTool("pdftotext", {"-layout", out, "-"})
                                          .output.split('\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        // "Строка 1" also begins "Строка 10" and the like, so the character after the number is
        // part of the search.
        QVERIFY(pages.first().contains("Строка 1\n") || pages.first().contains("Строка 1 "));
        QVERIFY(!pages.first().contains("Строка 150"));
        QVERIFY(pages.last().contains("Строка 150"));
        int total = 0;
        for (const QString &page : pages)
            total += page.count("Строка");
        // The total catches a line lost or printed twice where two pages meet.
        QCOMPARE(total, 150);
    }
};

LESOMER_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
