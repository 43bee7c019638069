// Printing where no scheduler answers: the user is told, nothing is written, the program goes on.
#include "AssessmentPage.h"
#include "TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

class NoPrinterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noDefaultPrinter()
    {
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path())); // where a fallback PDF writer would write
        RecordingDialogs dialogs;
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        const QStringList before = program.report.reportLines();
        auto *print = program.report.findChild<QToolButton *>("SpeedButton1");
        click(print);
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).second,
                 QStringLiteral("There is no default printer currently selected."));
        QCOMPARE(program.report.reportLines(), before);
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // The program goes on: the next command works.
        click(print);
        QCOMPARE(dialogs.boxes.size(), 2);
        QVERIFY(program.main.isVisible() && program.report.isVisible());
    }
};

LESOMER_TEST_MAIN(NoPrinterTest)
#include "tst_noprinter.moc"
