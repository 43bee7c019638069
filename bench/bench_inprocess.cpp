// The in-process costs a user feels: a General Process over all five pages, composing the
// combined report into the report window, and encoding that report for saving.
#include "app/Application.h"
#include "app/ProgramWindows.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "core/ReportFile.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class InProcessBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function, so each one starts with windows of its own, the
    // main one shown and an option checked for every indicator.
    void init()
    {
        m_windows = std::make_unique<ProgramWindows>();
        m_main = &m_windows->main;
        m_report = &m_windows->report;
        m_main->show();
        const int picks[] = {2, 2, 3, 4, 5};
        for (IndicatorKey key : kIndicatorKeys)
            m_main->generalPage()->option(key, picks[indexOf(key)])->setChecked(true);
    }

    // The raw pointers dangle from here until the next init() sets them again.
    void cleanup() { m_windows.reset(); }

    void generalProcess()
    {
        GeneralPage *general = m_main->generalPage();
        QBENCHMARK
        {
            general->process();
        }
        // QBENCHMARK may run its body many times, so 5 is reached only if each process() replaces
        // the list instead of adding to it.
        QCOMPARE(general->conclusionsList()->document()->blockCount(), 5);
    }

    void combinedReport()
    {
        // Done ahead of the timed block, so that only the report button's click is measured.
        m_main->generalPage()->process();
        QPushButton *report = m_main->generalPage()->reportButton();
        QBENCHMARK
        {
            report->click();
        }
        QCOMPARE(m_report->reportLines().size(), 52);
    }

    void encodeCombinedReport()
    {
        m_main->generalPage()->process();
        m_main->generalPage()->reportButton()->click();
        const QStringList lines = m_report->reportLines();
        QCOMPARE(lines.size(), 52);
        // Declared outside the timed block so that the last result can be checked after it.
        EncodedText encoded;
        QBENCHMARK
        {
            encoded = encodeReport(lines);
        }
        QVERIFY(encoded.unencodable.isEmpty());
    }

private:
    // Owns both windows; the two pointers below only point into it.
    std::unique_ptr<ProgramWindows> m_windows;
    TForm1 *m_main = nullptr;
    TForm3 *m_report = nullptr;
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    InProcessBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_inprocess.moc"
