// Printing where it cannot be done, because no scheduler answers or the printing module is not
// there: the user is told, nothing is written, the program goes on.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "core/Failure.h"
#include "report/PrinterModule.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

class NoPrinterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's print support comes with the first print: a program started and a report shown have
    // not loaded it.
    void initTestCase()
    {
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        QVERIFY(program.report.isVisible());
        QVERIFY(!qtLibraryLoaded("PrintSupport"));
    }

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
        QVERIFY(qtLibraryLoaded("PrintSupport"));
        // The program goes on: the next command works.
        click(print);
        QCOMPARE(dialogs.boxes.size(), 2);
        QVERIFY(program.main.isVisible() && program.report.isVisible());
    }

    // The box itself, as the user meets it: a stop box over the report, closed by its OK button.
    void boxAsShown()
    {
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();

        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                if (waited.elapsed() > 10000) {
                    poll.stop();
                    if (QWidget *other = QApplication::activeModalWidget())
                        other->close();
                }
                return;
            }
            poll.stop();
            text = box->text();
            icon = box->icon();
            click(box->button(QMessageBox::Ok));
        });
        poll.start();
        click(program.report.findChild<QToolButton *>("SpeedButton1"));
        QCOMPARE(text, QStringLiteral("There is no default printer currently selected."));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The module is looked for in the folders in turn; where none has it, printing fails with a
    // message that names it and says why.
    void printerModule_data()
    {
        QTest::addColumn<bool>("damaged");         // a file of the module's name that is no library
        QTest::addColumn<bool>("inProgramFolder"); // the program's folder is looked in last
        QTest::newRow("in no folder") << false << false;
        QTest::newRow("damaged") << true << false;
        QTest::newRow("in a later folder") << true << true;
    }
    void printerModule()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, inProgramFolder);
        QTemporaryDir folder;
        if (damaged) {
            // The names a module has on Linux and on Windows.
            for (const char *name : {"liblesomer_printer.so", "lesomer_printer.dll"}) {
                QFile file(folder.filePath(QString::fromLatin1(name)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("not a library\n");
            }
        }
        QStringList folders {folder.path()};
        if (inProgramFolder)
            folders.append(QCoreApplication::applicationDirPath());
        try {
            PrinterModule &module = loadPrinterModule(folders);
            QVERIFY2(inProgramFolder, "a module was loaded from a folder without one");
            // No scheduler answers here: the module says there is no default printer.
            QVERIFY(!module.defaultPrinterJob(QFont()));
        } catch (const Failure &failure) {
            QVERIFY2(!inProgramFolder, qPrintable(failure.message()));
            const QString prefix = QStringLiteral(
                    "Printing is not available: the module lesomer_printer could not be loaded (");
            QVERIFY2(failure.message().startsWith(prefix), qPrintable(failure.message()));
            if (damaged)
                QVERIFY2(failure.message().contains(QDir::toNativeSeparators(folder.path()))
                                 || failure.message().contains(folder.path()),
                         qPrintable(failure.message()));
            else
                QCOMPARE(failure.message(), prefix + QStringLiteral("not found)"));
        }
    }
};

LESOMER_TEST_MAIN(NoPrinterTest)
#include "tst_noprinter.moc"
