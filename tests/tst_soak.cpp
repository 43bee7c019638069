// A long day at the desk: a thousand report, save and print cycles on the real printer path must
// not leave file descriptors open or memory growing.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>

namespace {

// What each open file descriptor refers to. Qt's painter fills large areas on pooled threads,
// each holding an event descriptor while it idles: they are let go before counting.
QStringList openDescriptors()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    QStringList targets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::NoDotAndDotDot | QDir::System))
        targets.append(fd.fileName() + QLatin1String(" -> ") + fd.symLinkTarget());
    return targets;
}

// The resident set now, in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

constexpr int kCycles = 1000;
constexpr int kWarmUpCycles = 20; // first uses load fonts, the print plugin and the printer list
constexpr qint64 kMemoryBoundKiB = 2 * 1024;

// The offscreen platform says on every raise() that it cannot; a thousand of those would hide
// the test's own figures behind Qt Test's cap on warnings.
QtMessageHandler g_testLog = nullptr;
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_testLog(type, context, text);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A queue of its own that holds its jobs: the scheduler keeps them and runs no filters, and
    // the test cancels them as it goes.
    void initTestCase()
    {
        g_testLog = qInstallMessageHandler(dropPlatformNotices);
        const QString folder = cupsFolder();
        if (folder.isEmpty())
            QSKIP("no private CUPS scheduler (it needs root)");
        m_socket = folder + "/cups.sock";
        QVERIFY(runTool("lpadmin",
                        {"-h", m_socket, "-p", "soak", "-E", "-v", "file:///dev/null", "-P",
                         "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"})
                        .succeeded);
        QVERIFY(runTool("cupsdisable", {"-h", m_socket, "soak"}).succeeded);
        qputenv("PRINTER", "soak");
    }

    void cleanupTestCase()
    {
        if (!m_socket.isEmpty()) {
            runTool("cancel", {"-h", m_socket, "-a", "soak"});
            runTool("lpadmin", {"-h", m_socket, "-x", "soak"});
        }
    }

    void reportSavePrintCycles()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("report.txt");
        RecordingDialogs dialogs;
        Program program;
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            page->chooseCategory(int(Catalogue::indicator(key).categories.size()));
            page->process();
        }
        GeneralPage *general = program.main.generalPage();

        // Each cycle makes one page's report or the combined one, saves it over the last file
        // and prints it.
        const auto cycle = [&](int i) {
            const int which = i % 6;
            if (which < 5)
                program.main.page(kIndicatorKeys[which])->reportButton()->click();
            else
                general->reportButton()->click();
            dialogs.saveAnswers = {path};
            dialogs.saveRequests.clear(); // the recorder's own list must not count as growth
            saveButton(program)->click();
            program.report.findChild<QToolButton *>("SpeedButton1")->click();
            if (i % 100 == 99)
                runTool("cancel", {"-h", m_socket, "-a", "soak"});
        };
        for (int i = 0; i < kWarmUpCycles; ++i)
            cycle(i);
        QVERIFY2(dialogs.boxes.isEmpty(), qPrintable(dialogs.boxes.value(0).second));
        const QStringList descriptorsBefore = openDescriptors();
        const qint64 memoryBefore = residentKiB();

        for (int i = 0; i < kCycles; ++i) {
            cycle(i);
            if (!dialogs.boxes.isEmpty())
                QFAIL(qPrintable(
                        QStringLiteral("cycle %1: %2").arg(i).arg(dialogs.boxes.at(0).second)));
        }

        const QStringList descriptorsAfter = openDescriptors();
        const qint64 memoryAfter = residentKiB();
        qInfo("%d cycles: %d open file descriptors before, %d after; resident memory %lld KiB "
              "before, %lld KiB after",
              kCycles, int(descriptorsBefore.size()), int(descriptorsAfter.size()), memoryBefore,
              memoryAfter);
        QVERIFY2(descriptorsAfter == descriptorsBefore,
                 qPrintable(
                         QStringLiteral("before: %1\nafter: %2")
                                 .arg(descriptorsBefore.join(", "), descriptorsAfter.join(", "))));
#ifdef LESOMER_SANITIZED
        // The sanitizer's allocator holds freed memory back; LeakSanitizer checks for leaks here.
        Q_UNUSED(kMemoryBoundKiB);
#else
        QVERIFY2(memoryAfter - memoryBefore <= kMemoryBoundKiB,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(memoryAfter - memoryBefore)));
#endif
        // The last cycle's report is the one on disk, whole.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), program.report.reportLines().size());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {"report.txt"});
    }

private:
    QString m_socket;
};

LESOMER_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
