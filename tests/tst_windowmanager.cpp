// The windows under a real window manager (Openbox on a private X server, see wm-session.sh):
// what it stacks above what, which window it activates, where it puts the frame, and what a
// close request does. Read back from the X server with the X tools, not from Qt's own view.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>

namespace {

QString hex(WId id)
{
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

// The window ids an xprop line names ("... window id # 0x400007, 0x600003").
QList<WId> windowIds(const QString &xprop)
{
    QList<WId> ids;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-f]+"));
    const qsizetype hash = xprop.indexOf('#');
    for (const auto &match : number.globalMatch(xprop.mid(hash < 0 ? 0 : hash)))
        ids.append(match.captured().toULongLong(nullptr, 16));
    return ids;
}

QList<WId> stacking() // bottom to top
{
    return windowIds(runTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).output);
}

WId activeWindow()
{
    return windowIds(runTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).output).value(0);
}

WId transientFor(WId window)
{
    return windowIds(runTool("xprop", {"-id", hex(window), "WM_TRANSIENT_FOR"}).output).value(0);
}

bool isAbove(WId upper, WId lower)
{
    const QList<WId> order = stacking();
    return order.contains(upper) && order.contains(lower)
            && order.indexOf(upper) > order.indexOf(lower);
}

// The window with the frame the window manager put round it: the client's place on the screen
// (xwininfo) grown by the frame's extents (_NET_FRAME_EXTENTS: left, right, top, bottom).
QRect framedGeometry(WId window)
{
    const QString info = runTool("xwininfo", {"-id", hex(window)}).output;
    const auto field = [&info](const char *name) {
        const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                       field("Width"), field("Height"));
    const QString extents = runTool("xprop", {"-id", hex(window), "_NET_FRAME_EXTENTS"}).output;
    const QStringList values = extents.section('=', 1).split(',');
    if (values.size() != 4)
        return {};
    return client.adjusted(-values.at(0).trimmed().toInt(), -values.at(2).trimmed().toInt(),
                           values.at(1).trimmed().toInt(), values.at(3).trimmed().toInt());
}

void clickAt(QPoint global)
{
    runTool("xdotool",
            {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
             "click", "1"});
}

// Shows About from the menu, as the user does, and waits until the window manager shows it.
void showAbout(Program &program)
{
    program.control<QAction>("N6")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&program.about, windowManagerWait()));
    WM_TRY_COMPARE(activeWindow(), program.about.winId());
}

QString netWmState(WId window)
{
    return runTool("xprop", {"-id", hex(window), "_NET_WM_STATE"}).output;
}

bool isViewable(WId window)
{
    return runTool("xwininfo", {"-id", hex(window)}).output.contains("IsViewable");
}

// Makes a page report, as "Отчет" does, and waits until the window manager has framed its window.
void showReport(Program &program)
{
    AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
    page->process();
    page->reportButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(&program.report, windowManagerWait()));
    WM_TRY_VERIFY(!framedGeometry(program.report.winId()).isEmpty());
}

class CloseCounter final : public QObject
{
public:
    int requests = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        requests += event->type() == QEvent::Close;
        return false;
    }
};

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("this test needs an X server with a window manager (wm-session.sh)");
    }

    void aboutCannotBeBuried()
    {
        Program program;
        WM_TRY_VERIFY(!framedGeometry(program.main.winId()).isEmpty());
        showAbout(program);
        QCOMPARE(hex(transientFor(program.about.winId())), hex(program.main.winId()));
        QVERIFY(isAbove(program.about.winId(), program.main.winId()));
        QVERIFY(program.about.isEnabled());

        // A click on the blocked main window, away from About, brings About to the front.
        const QPoint onMain = program.main.mapToGlobal(QPoint(20, program.main.height() - 20));
        QVERIFY(!program.about.frameGeometry().contains(onMain));
        clickAt(onMain);
        WM_TRY_VERIFY(isAbove(program.about.winId(), program.main.winId()));
        WM_TRY_COMPARE(hex(activeWindow()), hex(program.about.winId()));
        QVERIFY(program.about.blocksMainWindow());

        // About itself answers the mouse.
        auto *ok = program.about.findChild<QPushButton *>("BitBtn1");
        clickAt(ok->mapToGlobal(ok->rect().center()));
        WM_TRY_VERIFY(!program.about.isVisible());
        QVERIFY(!program.about.blocksMainWindow());
    }

    // A close request to the blocked main window (the window manager's close box, the task
    // bar) does not end the program while About is shown: About comes to the front instead.
    void closeRequestWhileAboutIsShown()
    {
        Program program;
        WM_TRY_VERIFY(!framedGeometry(program.main.winId()).isEmpty());
        showAbout(program);
        CloseCounter counter;
        program.main.installEventFilter(&counter);
        runTool("wmctrl", {"-i", "-c", hex(program.main.winId())});
        WM_TRY_COMPARE(counter.requests, 1);
        QCoreApplication::processEvents();
        QVERIFY(program.main.isVisible());
        QVERIFY(program.about.isVisible());
        WM_TRY_COMPARE(hex(activeWindow()), hex(program.about.winId()));
        QVERIFY(isAbove(program.about.winId(), program.main.winId()));

        // Once About is closed, the same request ends the program's windows.
        program.about.close();
        QVERIFY(!program.about.blocksMainWindow());
        runTool("wmctrl", {"-i", "-c", hex(program.main.winId())});
        WM_TRY_VERIFY(!program.main.isVisible());
    }

    // A refused close brings About to the front over any window of the program, the report
    // window too.
    void closeRequestWhileAboutIsCovered()
    {
        Program program;
        WM_TRY_VERIFY(!framedGeometry(program.main.winId()).isEmpty());
        showReport(program);
        showAbout(program);
        const WId about = program.about.winId();
        const WId report = program.report.winId();
        runTool("wmctrl", {"-i", "-a", hex(report)}); // as a click on the report window does
        WM_TRY_VERIFY(isAbove(report, about));
        WM_TRY_COMPARE(hex(activeWindow()), hex(report));
        runTool("wmctrl", {"-i", "-c", hex(program.main.winId())});
        WM_TRY_VERIFY(isAbove(about, report));
        WM_TRY_COMPARE(hex(activeWindow()), hex(about));
        QVERIFY(program.main.isVisible());
    }

    // Minimizing the main window takes the report window off the screen, and restoring it brings
    // the report window back where it was.
    void reportGoesWithTheMainWindow()
    {
        Program program;
        const WId main = program.main.winId();
        WM_TRY_VERIFY(!framedGeometry(main).isEmpty());
        showReport(program);
        const WId report = program.report.winId();
        const QRect placed = framedGeometry(report);
        runTool("xdotool", {"windowminimize", "--sync", QString::number(main)});
        WM_TRY_VERIFY(netWmState(main).contains("_NET_WM_STATE_HIDDEN"));
        WM_TRY_VERIFY(!isViewable(report));

        runTool("wmctrl", {"-i", "-a", hex(main)}); // as the task bar restores it
        WM_TRY_VERIFY(isViewable(main));
        WM_TRY_VERIFY(isViewable(report));
        WM_TRY_COMPARE(framedGeometry(report), placed);
        QVERIFY(!program.report.reportLines().isEmpty());
    }

    // Closed after it went and came back with the main window once, the report window stays
    // closed when the main window is minimized and restored again.
    void closedReportStaysClosed()
    {
        Program program;
        const WId main = program.main.winId();
        WM_TRY_VERIFY(!framedGeometry(main).isEmpty());
        showReport(program);
        const WId report = program.report.winId();
        runTool("xdotool", {"windowminimize", "--sync", QString::number(main)});
        WM_TRY_VERIFY(!isViewable(report));
        runTool("wmctrl", {"-i", "-a", hex(main)});
        WM_TRY_VERIFY(isViewable(report));
        runTool("wmctrl", {"-i", "-c", hex(report)}); // its close box
        WM_TRY_VERIFY(!program.report.isVisible());

        runTool("xdotool", {"windowminimize", "--sync", QString::number(main)});
        WM_TRY_VERIFY(program.main.isMinimized());
        runTool("wmctrl", {"-i", "-a", hex(main)});
        WM_TRY_VERIFY(isViewable(main));
        WM_TRY_VERIFY(!program.main.isMinimized()); // the program has seen it come back
        QVERIFY(!program.report.isVisible());
        QVERIFY(!isViewable(report));
    }

    // A report window the user minimized by itself keeps its task-bar entry while the main window
    // is minimized too, and stays minimized when the main window comes back.
    void minimizedReportKeepsItsEntry()
    {
        Program program;
        const WId main = program.main.winId();
        WM_TRY_VERIFY(!framedGeometry(main).isEmpty());
        showReport(program);
        const WId report = program.report.winId();
        runTool("xdotool", {"windowminimize", "--sync", QString::number(report)});
        WM_TRY_VERIFY(netWmState(report).contains("_NET_WM_STATE_HIDDEN"));
        WM_TRY_VERIFY(program.report.isMinimized());
        runTool("xdotool", {"windowminimize", "--sync", QString::number(main)});
        WM_TRY_VERIFY(netWmState(main).contains("_NET_WM_STATE_HIDDEN"));
        WM_TRY_VERIFY(program.main.isMinimized());
        // The task bar lists the managed windows that do not ask to be left out.
        const auto listed = [report] {
            return windowIds(runTool("xprop", {"-root", "_NET_CLIENT_LIST"}).output)
                           .contains(report)
                    && !netWmState(report).contains("_NET_WM_STATE_SKIP_TASKBAR");
        };
        QVERIFY(listed());
        QVERIFY(program.report.isVisible());

        runTool("wmctrl", {"-i", "-a", hex(main)});
        WM_TRY_VERIFY(isViewable(main));
        WM_TRY_VERIFY(!program.main.isMinimized());
        QVERIFY(listed());
        QVERIFY(netWmState(report).contains("_NET_WM_STATE_HIDDEN"));
        QVERIFY(program.report.isMinimized());
    }

    // "Отчет" brings back a report window that the user minimized, with its new report.
    void reportComesBackFromMinimized()
    {
        Program program;
        WM_TRY_VERIFY(!framedGeometry(program.main.winId()).isEmpty());
        showReport(program);
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        const WId report = program.report.winId();
        runTool("xdotool", {"windowminimize", "--sync", QString::number(report)});
        WM_TRY_VERIFY(netWmState(report).contains("_NET_WM_STATE_HIDDEN"));
        WM_TRY_VERIFY(program.report.isMinimized()); // as it is long before the user's next click

        program.report.clearReport();
        page->reportButton()->click();
        WM_TRY_VERIFY2(!netWmState(report).contains("_NET_WM_STATE_HIDDEN"),
                       qPrintable(netWmState(report)));
        WM_TRY_VERIFY(isViewable(report));
        WM_TRY_VERIFY(isAbove(report, program.main.winId()));
        QVERIFY(!program.report.reportLines().isEmpty());
    }

    // A date half typed, a switch to another program and back (as Alt+Tab does, through the
    // window manager), and the rest of the date typed: the date is the one typed.
    void typingSurvivesAWindowSwitch()
    {
        Program program;
        const WId main = program.main.winId();
        WM_TRY_VERIFY(!framedGeometry(main).isEmpty());
        runTool("xdotool", {"windowactivate", hex(main)});
        WM_TRY_COMPARE(hex(activeWindow()), hex(main));
        QDateEdit *picker = program.main.page(IndicatorKey::CampDensity)->datePicker();
        auto *field = picker->findChild<QLineEdit *>();
        clickAt(field->mapToGlobal(QPoint(6, field->height() / 2))); // the day
        WM_TRY_VERIFY(picker->hasFocus());
        runTool("xdotool", {"type", "--delay", "30", "15.0"});
        WM_TRY_VERIFY(field->text().startsWith(QStringLiteral("15 0")));
        const QString typed = field->text();

        QProcess other;
        other.start(QStringLiteral("xmessage"), {"-name", "another-program", "another program"});
        QVERIFY(other.waitForStarted());
        const auto guard = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });
        WId otherWindow = 0; // xdotool names windows in decimal
        WM_TRY_VERIFY(
                (otherWindow = runTool("xdotool", {"search", "--classname", "another-program"})
                                       .output.section('\n', 0, 0)
                                       .toULongLong())
                != 0);
        runTool("xdotool", {"windowactivate", hex(otherWindow)});
        WM_TRY_VERIFY(!program.main.isActiveWindow());
        QCOMPARE(field->text(), typed);
        runTool("xdotool", {"windowactivate", hex(main)});
        WM_TRY_VERIFY(program.main.isActiveWindow());
        QCOMPARE(field->text(), typed);

        runTool("xdotool", {"type", "--delay", "30", "3.2024"});
        runTool("xdotool", {"key", "Tab"});
        WM_TRY_VERIFY(!picker->hasFocus());
        QCOMPARE(picker->date(), QDate(2024, 3, 15));
    }

    // The main window is centred on the screen with its frame, not without it.
    void centredWithItsFrame()
    {
        Program program;
        QRect framed;
        WM_TRY_VERIFY((framed = framedGeometry(program.main.winId())).height()
                      > program.main.height());
        const QRect screen = program.main.screen()->availableGeometry();
        // The window manager's own placement may settle after the program's move.
        WM_TRY_VERIFY2(qAbs((framed = framedGeometry(program.main.winId())).center().y()
                            - screen.center().y())
                                       <= 1
                               && qAbs(framed.center().x() - screen.center().x()) <= 1,
                       qPrintable(QStringLiteral("framed %1,%2 %3x%4 on %5x%6")
                                          .arg(framed.x())
                                          .arg(framed.y())
                                          .arg(framed.width())
                                          .arg(framed.height())
                                          .arg(screen.width())
                                          .arg(screen.height())));
    }
};

LESOMER_TEST_MAIN(WindowManagerTest)
#include "tst_windowmanager.moc"
