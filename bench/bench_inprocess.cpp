// The in-process costs a user feels: a General Process over all five pages, composing the
// combined report into the report window, and encoding that report for saving.
#include "About_Pr.h"
#include "Application.h"
#include "AssessmentPage.h"
#include "GeneralPage.h"
#include "Main_Un.h"
#include "Report.h"
#include "ReportFile.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class InProcessBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_main = std::make_unique<TForm1>();
        m_about = std::make_unique<TForm2>(m_main.get());
        m_report = std::make_unique<TForm3>();
        m_main->setCompanions(m_about.get(), m_report.get());
        m_main->show();
        const int picks[] = {2, 2, 3, 4, 5};
        for (IndicatorKey key : kIndicatorKeys)
            m_main->generalPage()->option(key, picks[indexOf(key)])->setChecked(true);
    }

    void cleanup()
    {
        m_report.reset();
        m_about.reset();
        m_main.reset();
    }

    void generalProcess()
    {
        GeneralPage *general = m_main->generalPage();
        QBENCHMARK
        {
            general->process();
        }
        QCOMPARE(general->conclusionsList()->document()->blockCount(), 5);
    }

    void combinedReport()
    {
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
        EncodedReport encoded;
        QBENCHMARK
        {
            encoded = encodeReport(lines);
        }
        QVERIFY(encoded.unencodable.isEmpty());
    }

private:
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm2> m_about;
    std::unique_ptr<TForm3> m_report;
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    InProcessBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_inprocess.moc"
