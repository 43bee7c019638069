// The Windows program prints a report on the default Windows printer (under Wine, a queue of the
// private CUPS scheduler: windows-print.sh reads the printout back).
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class WindowsPrintingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsOnTheDefaultPrinter()
    {
        RecordingDialogs dialogs;
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        click(page->categoryButton(2));
        click(page->processButton());
        click(page->reportButton());
        click(program.report.findChild<QToolButton *>("SpeedButton1"));
        QVERIFY2(dialogs.boxes.isEmpty(),
                 dialogs.boxes.isEmpty() ? "" : qPrintable(dialogs.boxes.at(0).second));
    }
};

LESOMER_TEST_MAIN(WindowsPrintingTest)
#include "tst_windowsprinting.moc"
