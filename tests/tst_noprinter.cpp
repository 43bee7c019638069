// Printing where no scheduler answers: the user is told, nothing is written, the program goes on.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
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
};

LESOMER_TEST_MAIN(NoPrinterTest)
#include "tst_noprinter.moc"
