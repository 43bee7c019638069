// The About window and the program icon.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "common/ProgramIcon.h"

#include <QApplication>
#include <QDateEdit>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>

#include "lesomer.xpm"
#include "lesomer64.xpm"

namespace {

// What the user does to the main window, through the window system as a user's input comes: a
// notch of the wheel down over the date picker (the test's day is a 31st, which up would keep), a
// click on the second page's tab, Ctrl+PageDown, and a click on the first page's first option. Says
// whether any of it changed the window.
bool mainWindowTakesInput(Program &program)
{
    auto *tabs = program.control<QTabWidget>("PageControl1");
    QWindow *window = program.main.windowHandle();
    const int page = tabs->currentIndex();
    AssessmentPage *first = program.main.page(IndicatorKey::CampDensity);
    const int chosen = first->chosenCategory();
    const auto at = [&program](QWidget *widget, QPoint point) {
        return widget->mapTo(&program.main, point);
    };
    QDateEdit *picker = pickerOf(program, page);
    const QDate date = picker->date();
    // Over its arrow, which is the picker's own (the text is its line edit's, which passes on no
    // wheel that is not the window system's own).
    const QPoint overPicker = at(picker, QPoint(picker->width() - 6, picker->height() / 2));
    QWheelEvent wheel(overPicker, program.main.mapToGlobal(overPicker), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
    const bool stepped = picker->date() != date;
    picker->setDate(date);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      at(tabs->tabBar(), tabs->tabBar()->tabRect(page == 1 ? 2 : 1).center()));
    QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    if (tabs->currentIndex() == page && page == 0) {
        QRadioButton *option = first->categoryButton(1);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          at(option, option->rect().center()));
    }
    const bool changed
            = stepped || tabs->currentIndex() != page || first->chosenCategory() != chosen;
    tabs->setCurrentIndex(page);
    return changed;
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window()
    {
        Program program;
        QCOMPARE(program.about.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(program.about.size(), QSize(300, 197));
        QCOMPARE(program.about.minimumSize(), program.about.maximumSize());
        QVERIFY(!program.about.isVisible());
        program.control<QAction>("N6")->trigger();
        QCOMPARE(program.about.findChild<QLabel *>("Label1")->text(), QStringLiteral("Лесомер"));
        QCOMPARE(program.about.findChild<QLabel *>("Label2")->text(),
                 QStringLiteral(
                         "Программа предназначена для определения экологического стостояния."));
        auto *image = program.about.findChild<QLabel *>("Image1");
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        auto *ok = program.about.findChild<QPushButton *>("BitBtn1");
        QCOMPARE(ok->text(), QString::fromUtf16(u"\u041E\u041A")); // Cyrillic О and К
        QVERIFY(ok->icon().isNull());
    }

    void blocksTheMainWindowUntilClosed_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::addRow("OK") << "OK";
        QTest::addRow("close box") << "close box";
        QTest::addRow("Escape") << "Escape";
        QTest::addRow("Return") << "Return";
        QTest::addRow("the keypad's Enter") << "Enter";
    }

    void blocksTheMainWindowUntilClosed()
    {
        QFETCH(QString, closedBy);
        Program program;
        for (int round = 0; round < 3; ++round) {
            program.control<QAction>("N6")->trigger();
            QVERIFY(program.about.isVisible());
            QVERIFY(program.about.blocksMainWindow());
            QVERIFY(!mainWindowTakesInput(program));
            QVERIFY(program.main.isVisible()); // a close request is refused
            QVERIFY(!program.main.windowHandle()->close());
            auto *ok = program.about.findChild<QPushButton *>("BitBtn1");
            if (closedBy == u"OK") {
                click(ok);
            } else if (closedBy == u"Escape") {
                ok->setFocus(Qt::ActiveWindowFocusReason);
                QTest::keyClick(ok, Qt::Key_Escape);
            } else if (closedBy == u"Return") {
                ok->setFocus(Qt::ActiveWindowFocusReason);
                QTest::keyClick(ok, Qt::Key_Return);
            } else if (closedBy == u"Enter") {
                ok->setFocus(Qt::ActiveWindowFocusReason);
                QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
            } else {
                // The close box: the window system asks the window to close.
                QVERIFY(program.about.windowHandle());
                QVERIFY(program.about.windowHandle()->close());
            }
            QVERIFY(!program.about.isVisible());
            QVERIFY(!program.about.blocksMainWindow());
            QVERIFY(mainWindowTakesInput(program));
        }
    }

    void focusComesBack_data()
    {
        QTest::addColumn<bool>("about"); // About, or else the report window
        QTest::addRow("About") << true;
        QTest::addRow("the report window") << false;
    }

    // The control of the main window that had the focus has it again once the other window
    // closes: Report, where Process put it.
    void focusComesBack()
    {
        QFETCH(bool, about);
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        click(page->categoryButton(2));
        click(page->processButton());
        QPushButton *report = page->reportButton();
        QCOMPARE(QApplication::focusWidget(), report);
        QWidget &other = about ? static_cast<QWidget &>(program.about) : program.report;
        if (about)
            program.control<QAction>("N6")->trigger();
        else
            QTest::keyClick(report, Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        QVERIFY(activateMainWindow(program));
        QTRY_COMPARE(QApplication::focusWidget(), report);
    }

    void focusComesBackFromTheMenu_data()
    {
        QTest::addColumn<QString>("keys"); // typed from the focused control; "click" for the mouse
        QTest::addColumn<bool>("about");   // whether they open About, which OK then closes
        QTest::addRow("a click on the command") << "click" << true;
        QTest::addRow("Alt, Right, Enter") << "Alt Right Return" << true;
        QTest::addRow("F10, Right, Enter") << "F10 Right Return" << true;
        QTest::addRow("Alt, Escape") << "Alt Escape" << false;
        QTest::addRow("F10, Escape") << "F10 Escape" << false;
        QTest::addRow("F10, F10") << "F10 F10" << false;
        QTest::addRow("F10, then Alt") << "F10 Alt" << false;
    }

    // However the user goes through the menu, the control they left has the focus after it,
    // and the page keys work at once.
    void focusComesBackFromTheMenu()
    {
        QFETCH(QString, keys);
        QFETCH(bool, about);
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        click(page->categoryButton(2));
        QAbstractButton *left = page->categoryButton(2);
        QCOMPARE(QApplication::focusWidget(), left);
        auto *menu = program.control<QMenuBar>("MainMenu1");
        if (keys == u"click") {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(program.control<QAction>("N6")).center());
        } else {
            const QHash<QString, Qt::Key> named {{"Alt", Qt::Key_Alt},
                                                 {"F10", Qt::Key_F10},
                                                 {"Right", Qt::Key_Right},
                                                 {"Return", Qt::Key_Return},
                                                 {"Escape", Qt::Key_Escape}};
            const QStringList typed = keys.split(u' ');
            for (const QString &key : typed) {
                QTest::keyClick(QApplication::focusWidget(), named.value(key));
                // The first key highlights the menu, where the arrows and Enter act.
                if (&key == &typed.first())
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(menu));
            }
        }
        QCOMPARE(program.about.isVisible(), about);
        if (about) {
            QVERIFY(QTest::qWaitForWindowActive(&program.about));
            click(program.about.findChild<QPushButton *>("BitBtn1"));
            QVERIFY(activateMainWindow(program));
        }
        QTRY_COMPARE(QApplication::focusWidget(), left);
        QVERIFY(!menu->activeAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(program.control<QTabWidget>("PageControl1")->currentIndex(), 1);
    }

    // Behind About the main window keeps its look, as a window a dialog blocks does on Windows
    // and on Linux desktops, with its headings in their colour and its controls in their states.
    void keepsItsLookBehindAbout()
    {
        Program program;
        for (int page : {0, 5}) {
            showPage(program, page);
            const QImage before = program.main.grab().toImage();
            program.control<QAction>("N6")->trigger();
            QVERIFY(program.about.blocksMainWindow());
            QCOMPARE(program.main.grab().toImage(), before);
            click(program.about.findChild<QPushButton *>("BitBtn1"));
            QCOMPARE(program.main.grab().toImage(), before);
        }
    }

    // The program reads its drawings itself: to the pixel as Qt's XPM reader does.
    void drawingsRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QImage>("drawing");
        QTest::newRow("32") << 32 << QImage(lesomer_xpm);
        QTest::newRow("64") << 64 << QImage(lesomer64_xpm);
    }

    void drawingsRead()
    {
        QFETCH(int, size);
        QFETCH(QImage, drawing);
        QCOMPARE(drawing.size(), QSize(size, size));
        const QImage read = programPixmap(size).toImage();
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 drawing.convertToFormat(QImage::Format_ARGB32));
    }

    void icon()
    {
        const QImage image = programPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(31, 0)), 0);
        const QColor crown = image.pixelColor(16, 9);
        QVERIFY(crown.green() > crown.red() && crown.green() > crown.blue());
        const QColor trunk = image.pixelColor(15, 23);
        QVERIFY(trunk.red() > trunk.green() && trunk.green() > trunk.blue());
        const QColor base = image.pixelColor(16, 28);
        QVERIFY(base.red() > 150 && base.green() > 100 && base.blue() < 80);
        QVERIFY(!QApplication::windowIcon().isNull());
        Program program;
        QCOMPARE(program.main.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
};

LESOMER_TEST_MAIN(AboutTest)
#include "tst_about.moc"
