// What Windows itself sees of the program, on the Windows platform under Wine: its windows'
// styles, which window is enabled, the size hints that Wine gives the X window manager for
// them, and the program file's version information.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <qt_windows.h>

#include <string>

namespace {

HWND handleOf(QWidget *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

// A path of this Windows as the Linux machine under Wine names it (Wine's own conversion).
QString unixPath(const QString &path)
{
    using Convert = char *(CDECL *)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void *>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return {};
    char *converted = convert(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    if (!converted)
        return {};
    const QString result = QString::fromUtf8(converted);
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// What a program of the Linux machine writes. Wine starts it but never reports its end to the
// Windows side, so it writes into a file that it renames when done.
QString linuxOutput(const QString &command)
{
    QTemporaryDir folder;
    const QString done = folder.filePath(QStringLiteral("done"));
    const QString shell = QStringLiteral("(%1) > '%2.part' 2>&1; mv '%2.part' '%2'")
                                  .arg(command, unixPath(done));
    if (!QProcess::startDetached(QStringLiteral("Z:\\bin\\sh"), {QStringLiteral("-c"), shell}))
        return {};
    if (!QTest::qWaitFor([&] { return QFile::exists(done); }, 10000))
        return {};
    return QString::fromUtf8(readAll(done));
}

// The size hints of the X window behind a window: minimum and maximum, as xprop prints them.
struct SizeHints
{
    QSize minimum, maximum;
};

SizeHints sizeHintsOf(QWidget *window)
{
    const auto x11Window
            = reinterpret_cast<quintptr>(GetPropW(handleOf(window), L"__wine_x11_whole_window"));
    const QString hints
            = linuxOutput(QStringLiteral("xprop -id %1 WM_NORMAL_HINTS").arg(x11Window));
    const auto size = [&hints](const char *which) {
        const QRegularExpressionMatch match
                = QRegularExpression(QStringLiteral("program specified %1 size: (\\d+) by (\\d+)")
                                             .arg(QLatin1String(which)))
                          .match(hints);
        return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt())
                                : QSize();
    };
    return {size("minimum"), size("maximum")};
}

void showGeneralResults(Program &program)
{
    GeneralPage *general = program.main.generalPage();
    showPage(program, 5);
    for (IndicatorKey key : kIndicatorKeys)
        click(general->option(key, 1));
    click(general->processButton());
    QCOMPARE(program.main.outerHeight(), 677);
}

// A click of the left button where Windows delivers the mouse: to whatever window is there.
void clickAsWindowsDoes(QWidget *widget)
{
    const QPoint where = widget->mapToGlobal(widget->rect().center());
    SetCursorPos(where.x(), where.y());
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

// The program file's version information, as Windows reads it; empty where it has none.
QByteArray programVersionInformation()
{
    const QString program = QStringLiteral("Z:") + qEnvironmentVariable("LESOMER_PROGRAM");
    const auto *path = reinterpret_cast<const wchar_t *>(program.utf16());
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    QByteArray data(int(size), '\0');
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, data.data()))
        return {};
    return data;
}

// A key pressed and let go where Windows delivers the keyboard: to the window with the focus.
void pressAsWindowsDoes(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// The native window's place and size as Windows has them the moment Qt makes the window.
class CreationWatch final : public QObject
{
public:
    explicit CreationWatch(QWidget *window) : m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WinIdChange && !made)
            made = GetWindowRect(handleOf(m_window), &rect);
        return false;
    }

    bool made = false;
    RECT rect {};

private:
    QWidget *m_window;
};

QString text(const RECT &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.left)
            .arg(rect.top)
            .arg(rect.right - rect.left)
            .arg(rect.bottom - rect.top);
}

} // namespace

class WindowsSystemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("this is what the Windows platform shows of the windows");
    }

    void mainWindowHasAFixedFrame_data()
    {
        QTest::addColumn<bool>("resultsShown");
        QTest::newRow("General results hidden") << false;
        QTest::newRow("General results shown") << true;
    }

    // A single fixed border with no maximize box, whatever height the General page asks for;
    // the window manager is told that the window has exactly its size.
    void mainWindowHasAFixedFrame()
    {
        QFETCH(bool, resultsShown);
        Program program;
        if (resultsShown)
            showGeneralResults(program);
        const LONG style = GetWindowLongW(handleOf(&program.main), GWL_STYLE);
        QVERIFY2(!(style & WS_THICKFRAME), qPrintable(QString::number(quint32(style), 16)));
        QVERIFY2(!(style & WS_MAXIMIZEBOX), qPrintable(QString::number(quint32(style), 16)));
        QVERIFY(style & WS_MINIMIZEBOX);
        QVERIFY(style & WS_SYSMENU);

        // Wine tells the window manager (whose frame it leaves out) once the window has its size.
        SizeHints hints;
        const bool told = QTest::qWaitFor([&] {
            hints = sizeHintsOf(&program.main);
            return hints.minimum == program.main.size() && hints.maximum == program.main.size();
        });
        QVERIFY2(told,
                 qPrintable(QStringLiteral("minimum %1 by %2, maximum %3 by %4 for %5 by %6")
                                    .arg(hints.minimum.width())
                                    .arg(hints.minimum.height())
                                    .arg(hints.maximum.width())
                                    .arg(hints.maximum.height())
                                    .arg(program.main.width())
                                    .arg(program.main.height())));
    }

    // The size hints follow the height: 177 pixels more while the General results are shown.
    void sizeHintsFollowTheHeight()
    {
        Program program;
        const SizeHints before = sizeHintsOf(&program.main);
        QVERIFY(before.maximum.isValid());
        showGeneralResults(program);
        SizeHints after;
        QVERIFY(QTest::qWaitFor([&] {
            after = sizeHintsOf(&program.main);
            return after.maximum.height() != before.maximum.height();
        }));
        QCOMPARE(after.maximum.height() - before.maximum.height(), 677 - 500);
        QCOMPARE(after.minimum, after.maximum);
        QCOMPARE(after.maximum.width(), before.maximum.width());
    }

    // The main window is made where it is shown, at its size, centred with the frame as Qt
    // counts it: Windows is not asked to move or resize the new window before it appears.
    void mainWindowIsMadeInItsPlace()
    {
        ProgramWindows windows;
        const CreationWatch watch(&windows.main);
        windows.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.main));
        QVERIFY(watch.made);
        RECT shown {};
        QVERIFY(GetWindowRect(handleOf(&windows.main), &shown));
        QVERIFY2(EqualRect(&watch.rect, &shown),
                 qPrintable(QStringLiteral("made at %1, shown at %2")
                                    .arg(text(watch.rect), text(shown))));
        const QPoint offCentre = windows.main.frameGeometry().center()
                - windows.main.screen()->availableGeometry().center();
        QVERIFY2(offCentre.isNull(),
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // While About is shown, Windows itself refuses the main window (it beeps and flashes About,
    // the window it owns, at a click); About takes its clicks, and closing it gives the main
    // window back.
    void aboutDisablesTheMainWindow()
    {
        Program program;
        program.control<QAction>("N6")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&program.about));
        QVERIFY(!IsWindowEnabled(handleOf(&program.main)));
        QVERIFY(IsWindowEnabled(handleOf(&program.about)));
        QCOMPARE(GetWindow(handleOf(&program.about), GW_OWNER), handleOf(&program.main));

        clickAsWindowsDoes(program.about.findChild<QPushButton *>("BitBtn1"));
        QTRY_VERIFY(!program.about.isVisible());
        QVERIFY(IsWindowEnabled(handleOf(&program.main)));
        QVERIFY(program.main.isEnabled());

        // Shown again and closed by its close box.
        program.control<QAction>("N6")->trigger();
        QVERIFY(!IsWindowEnabled(handleOf(&program.main)));
        PostMessageW(handleOf(&program.about), WM_SYSCOMMAND, SC_CLOSE, 0);
        QTRY_VERIFY(!program.about.isVisible());
        QVERIFY(IsWindowEnabled(handleOf(&program.main)));
    }

    // A date half typed, another program brought to the front (Wine's Notepad) and the main
    // window brought back, as Alt+Tab does, and the rest of the date typed: the date is the one
    // typed.
    void typingSurvivesAWindowSwitch()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = program.main.page(IndicatorKey::CampDensity)->datePicker();
        picker->setFocus(Qt::TabFocusReason); // on the day
        QTest::keyClicks(picker, QStringLiteral("15.0"));
        auto *field = picker->findChild<QLineEdit *>();
        const QString typed = field->text();
        QVERIFY2(typed.startsWith(QStringLiteral("15 0")), qPrintable(typed));

        QProcess notepad;
        notepad.start(QStringLiteral("notepad.exe"), {});
        QVERIFY(notepad.waitForStarted());
        const auto closeNotepad = qScopeGuard([&notepad] {
            notepad.kill();
            notepad.waitForFinished();
        });
        HWND other = nullptr;
        WM_TRY_VERIFY((other = FindWindowW(L"Notepad", nullptr)) != nullptr);
        SetForegroundWindow(other);
        WM_TRY_VERIFY(!program.main.isActiveWindow());
        QCOMPARE(field->text(), typed);
        SetForegroundWindow(handleOf(&program.main));
        WM_TRY_VERIFY(program.main.isActiveWindow());
        QCOMPARE(field->text(), typed);

        QTest::keyClicks(picker, QStringLiteral("3.2024"));
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), QDate(2024, 3, 15));
    }

    void menuByTheKeyboard_data()
    {
        QTest::addColumn<int>("key"); // what highlights the menu bar
        QTest::addRow("F10") << int(VK_F10);
        QTest::addRow("Alt") << int(VK_MENU);
    }

    // The menu bar reached by the keyboard through Windows' own keys: F10 or Alt highlights it,
    // Right and Enter open About, and once About is closed the focus is on the category the user
    // left, where the arrows act at once.
    void menuByTheKeyboard()
    {
        QFETCH(int, key);
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        page->categoryButton(1)->setFocus(Qt::TabFocusReason);
        WM_TRY_COMPARE(QApplication::focusWidget(), page->categoryButton(1));
        WM_TRY_COMPARE(GetForegroundWindow(), handleOf(&program.main)); // where Windows sends keys
        pressAsWindowsDoes(WORD(key));
        WM_TRY_COMPARE(QApplication::focusWidget(), program.control<QWidget>("MainMenu1"));
        pressAsWindowsDoes(VK_RIGHT);
        WM_TRY_COMPARE(program.control<QMenuBar>("MainMenu1")->activeAction(),
                       program.control<QAction>("N6"));
        pressAsWindowsDoes(VK_RETURN);
        WM_TRY_VERIFY(program.about.isActiveWindow());
        WM_TRY_COMPARE(GetForegroundWindow(), handleOf(&program.about));
        pressAsWindowsDoes(VK_ESCAPE);
        WM_TRY_VERIFY(!program.about.isVisible());
        WM_TRY_COMPARE(QApplication::focusWidget(), page->categoryButton(1));
        WM_TRY_COMPARE(GetForegroundWindow(), handleOf(&program.main));
        pressAsWindowsDoes(VK_DOWN); // with none checked yet, an arrow checks the focused one
        WM_TRY_VERIFY(page->categoryButton(1)->isChecked());
    }

    // The program file's version names the build: the project's with the number of commits of
    // the checkout it was built from (asked of git on the Linux side), in its numbers and its
    // texts alike.
    void versionNamesTheBuild()
    {
        const QString commits = linuxOutput(QStringLiteral("git -C '%1' rev-list --count HEAD")
                                                    .arg(qEnvironmentVariable("LESOMER_SOURCE")))
                                        .trimmed();
        QVERIFY2(!commits.isEmpty() && commits.toInt() > 0, qPrintable(commits));
        const QByteArray data = programVersionInformation();
        QVERIFY(!data.isEmpty());
        VS_FIXEDFILEINFO *fixed = nullptr;
        UINT length = 0;
        QVERIFY(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
        const QString numbers = QStringLiteral("%1.%2.%3.%4")
                                        .arg(HIWORD(fixed->dwFileVersionMS))
                                        .arg(LOWORD(fixed->dwFileVersionMS))
                                        .arg(HIWORD(fixed->dwFileVersionLS))
                                        .arg(LOWORD(fixed->dwFileVersionLS));
        QVERIFY2(numbers.endsWith(u'.' + commits), qPrintable(numbers));
        for (const wchar_t *name : {L"FileVersion", L"ProductVersion"}) {
            const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
            wchar_t *text = nullptr;
            QVERIFY(VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void **>(&text),
                                   &length));
            QCOMPARE(QString::fromWCharArray(text), numbers);
        }
    }

    void versionInformationIsRussian_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("company") << "CompanyName"
                                 << "Разработчики Лесомера";
        QTest::newRow("description") << "FileDescription"
                                     << "Лесомер: оценка рекреационной нагрузки на лес";
        QTest::newRow("product") << "ProductName"
                                 << "Лесомер";
        QTest::newRow("file name") << "OriginalFilename"
                                   << "lesomer.exe";
    }

    // The results carry the date as the user's own short-date setting writes it, not as Qt's
    // table for the locale would.
    void shortDateIsTheUsersSetting()
    {
        wchar_t previous[80];
        QVERIFY(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, previous, 80) > 0);
        const auto restore = qScopeGuard(
                [&previous] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, previous); });
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::SoilDensity);
        page->datePicker()->setDate(QDate(2024, 3, 5));
        for (const auto &[setting, shown] :
             {std::pair(L"yyyy-MM-dd", "2024-03-05"), std::pair(L"d/M/yyyy", "5/3/2024")}) {
            QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, setting));
            page->process();
            QCOMPARE(page->dateField()->text(), QString::fromLatin1(shown));
        }
    }

    // What the file's properties and Task Manager show of the program, read as Windows reads
    // it: the Russian block that the program's only translation names.
    void versionInformationIsRussian()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        const QByteArray data = programVersionInformation();
        QVERIFY(!data.isEmpty());

        struct Translation
        {
            WORD language;
            WORD codePage;
        } *translation = nullptr;
        UINT length = 0;
        QVERIFY(VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&translation), &length));
        QCOMPARE(length, UINT(sizeof(Translation)));
        QCOMPARE(translation->language, WORD(0x0419)); // Russian
        QCOMPARE(translation->codePage, WORD(1200));   // Unicode

        const QString key = QStringLiteral("\\StringFileInfo\\041904B0\\") + name;
        wchar_t *text = nullptr;
        QVERIFY(VerQueryValueW(data.data(), reinterpret_cast<const wchar_t *>(key.utf16()),
                               reinterpret_cast<void **>(&text), &length));
        QCOMPARE(QString::fromWCharArray(text), value);
    }
};

LESOMER_TEST_MAIN(WindowsSystemTest)
#include "tst_windowssystem.moc"
