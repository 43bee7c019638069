// The program as a desktop program: Qt's own dialogs in Russian, and twice the size on a
// high-DPI screen.
#include "TestSupport.h"
#include "common/ProgramIcon.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

class DesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardDialogsSpeakRussian()
    {
        auto *application = static_cast<Application *>(QCoreApplication::instance());
        QVERIFY(application->loadQtTranslation(QLocale(QLocale::Russian, QLocale::Russia)));
        // Qt's Russian translation keeps "OK" as it is; the other standard buttons change.
        QMessageBox box(QMessageBox::Critical, "lesomer", "text",
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"),
                 QStringLiteral("Сохранить как"));
    }

    void missingTranslationIsNoError()
    {
        auto *application = static_cast<Application *>(QCoreApplication::instance());
        QVERIFY(!application->loadQtTranslation(QLocale(QLocale::Yoruba, QLocale::Nigeria)));
        QVERIFY(!application->loadQtTranslation(QLocale::c()));
    }

    void twiceTheSizeAtScaleTwo()
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != "2")
            QSKIP("run with QT_SCALE_FACTOR=2");
        Program program;
        auto *tabs = program.control<QTabWidget>("PageControl1");
        QCOMPARE(tabs->size(), QSize(742, 446)); // the layout is unchanged in logical pixels
        const QPixmap picture = tabs->grab();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(1484, 892));
        // The icon is drawn from its larger source, not blown up.
        const QPixmap icon = QApplication::windowIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        const QImage drawn = programPixmap(64).toImage();
        QImage shown = icon.toImage().convertToFormat(QImage::Format_ARGB32);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, drawn.convertToFormat(QImage::Format_ARGB32));
    }
};

LESOMER_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
