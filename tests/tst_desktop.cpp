// The program as a desktop program: a start that reads no image, Qt's own dialogs in Russian,
// and twice the size on a high-DPI screen.
#include "TestSupport.h"
#include "common/ProgramIcon.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <memory>

class DesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The start reads no image: the menu bar's overflow button, which these windows never show,
    // has its icon read when it is first drawn, and the start loads no image-format plugin for
    // it (Qt's image reader loads every one before its first image).
    void initTestCase()
    {
        Program program;
        program.main.repaint();
        QVERIFY(!imagePluginLoaded());
    }

    // An overflow button's icon, read when first wanted, draws as the platform style's own, at
    // each of its sizes, and still once the widget it was asked for is gone.
    void overflowIconsAsTheStyleDraws_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("widgetGone");
        QTest::newRow("menu bar's") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("menu bar's, the bar gone")
                << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("vertical tool bar's")
                << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
    }
    void overflowIconsAsTheStyleDraws()
    {
        QFETCH(int, icon);
        QFETCH(bool, widgetGone);
        const auto which = QStyle::StandardPixmap(icon);
        auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(style);
        auto widget = std::make_unique<QWidget>();
        const QIcon deferred = style->standardIcon(which, nullptr, widget.get());
        const QIcon own = style->baseStyle()->standardIcon(which, nullptr, widget.get());
        if (widgetGone)
            widget.reset();
        QVERIFY(!own.isNull());
        QCOMPARE(deferred.isNull(), false);
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        const auto painted = [](const QIcon &icon, const QSize &size) {
            QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
            return image;
        };
        for (const QSize &size : own.availableSizes()) {
            for (qreal ratio : {1.0, 2.0}) {
                QCOMPARE(deferred.pixmap(size, ratio).toImage(), own.pixmap(size, ratio).toImage());
                QCOMPARE(deferred.pixmap(size, ratio, QIcon::Disabled).toImage(),
                         own.pixmap(size, ratio, QIcon::Disabled).toImage());
            }
            QCOMPARE(painted(deferred, size), painted(own, size));
        }
    }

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
