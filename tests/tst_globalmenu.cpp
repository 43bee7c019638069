// The main window's menu on a desktop with a global menu bar (KDE Plasma's and others'): a menu
// registrar on the session bus makes Qt move menus out of their windows. Runs under wm-session.sh,
// whose private session bus this test's stand-in registrar takes the registrar's name on.
#include "TestSupport.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QWindow>

class GlobalMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("this test needs an X server with a window manager (wm-session.sh)");
        // Before the first menu bar: Qt asks once whether a registrar is there.
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "no session bus");
        QVERIFY(bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
        QVERIFY(bus.interface()->isServiceRegistered(
                QStringLiteral("com.canonical.AppMenu.Registrar")));
    }

    void menuStaysInTheWindow()
    {
        Program program;
        auto *menu = program.control<QMenuBar>("MainMenu1");
        QVERIFY(menu);
        WM_TRY_VERIFY(menu->isVisible());
        for (const char *name : {"N4", "N6"}) {
            const QRect command = menu->actionGeometry(program.control<QAction>(name));
            QVERIFY2(!command.isEmpty() && menu->rect().contains(command), name);
        }
        // A click on "О программе", as the user makes it, opens About: once the window stands
        // where it stays, framed and centred (the window manager may tell its frame late).
        WM_TRY_VERIFY(program.main.isActiveWindow());
        WM_TRY_VERIFY([&] {
            const QRect frame = program.main.windowHandle()->frameGeometry();
            const QPoint offset
                    = frame.center() - program.main.screen()->availableGeometry().center();
            return frame != program.main.geometry() && offset.manhattanLength() <= 2;
        }());
        const QPoint about
                = menu->mapToGlobal(menu->actionGeometry(program.control<QAction>("N6")).center());
        QProcess::execute(QStringLiteral("xdotool"),
                          {"mousemove", "--sync", QString::number(about.x()),
                           QString::number(about.y()), "click", "1"});
        WM_TRY_VERIFY(program.about.isVisible());
        QVERIFY(program.about.blocksMainWindow());
    }
};

LESOMER_TEST_MAIN(GlobalMenuTest)
#include "tst_globalmenu.moc"
