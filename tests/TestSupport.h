#pragma once

#include "IndicatorKeyType.h"
#include "app/Application.h"
#include "app/ProgramWindows.h"
#include "common/UserDialogs.h"
#include "core/Clock.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

class QDateEdit;
class QPushButton;

// Answers the program's blocking dialogs and records what they were asked.
class RecordingDialogs final : public UserDialogs
{
public:
    RecordingDialogs() { setUserDialogs(this); }
    ~RecordingDialogs() override { setUserDialogs(nullptr); }

    void stopBox(const QString &caption, const QString &text) override
    {
        boxes.append({caption, text});
        if (onBox)
            onBox();
    }
    QString saveFileName(const SaveFileRequest &request) override
    {
        saveRequests.append(request);
        const QString answer = saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
        if (afterSaveDialog)
            afterSaveDialog();
        return answer;
    }

    QList<std::pair<QString, QString>> boxes; // caption, text
    QList<SaveFileRequest> saveRequests;
    QStringList saveAnswers; // the next paths chosen; none left means cancel
    std::function<void()> onBox;
    std::function<void()> afterSaveDialog; // runs as the dialog closes, before the program writes
};

// The three windows, created as the program creates them, with the main window shown.
struct Program : ProgramWindows
{
    Program()
    {
        main.show();
        (void)QTest::qWaitForWindowExposed(&main);
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return main.findChild<T *>(QString::fromLatin1(name));
    }
};

// Calls f with a page of the main window (0 to 4 the assessment pages, 5 the General page), for
// what both kinds of page have alike: the command row and the date picker.
template<typename F>
auto onPage(Program &program, int page, F f)
{
    if (page == 5)
        return f(program.main.generalPage());
    return f(program.main.page(kIndicatorKeys[page]));
}
// The three commands of a page of the main window.
CommandRow pageCommands(Program &program, int page);
// The date picker of a page of the main window.
QDateEdit *pickerOf(Program &program, int page);
// Which of a page's three commands are enabled.
struct CommandFlags
{
    bool process, report, reset;
};
CommandFlags flagsOf(SurveyPage *page);
// A test's rows, one per page of the main window, in an int column "page" (0 to 5).
void addPageRows();
// A test's rows, one per category of every indicator: an IndicatorKey column "key" and an int
// column "position" (1-based).
void addCategoryRows();
// Makes the main window the active one, as the keyboard tests need; false if it never became so.
[[nodiscard]] bool activateMainWindow(Program &program);

// Clicks a control the way a user does: the mouse, in its middle.
void click(QWidget *widget);
// Makes a page of the main window the visible one through its tab, as a user does.
void showPage(const Program &program, int index);

// Per indicator in catalogue order: the category to pick on the General page, or 0 for none.
using Picks = QList<int>;
// Clicks the General page's options as picked, as a user does.
void pickOnGeneralPage(Program &program, const Picks &picks);
// The report window's Save button.
QToolButton *saveButton(const Program &program);
// A date as the system writes it short, asked by another way than the program's: on Linux of
// `date +%x` in the test's locale, on Windows of Qt's system locale, which reads the user's
// short-date setting.
QString systemShortDate(QDate date);
// How long a test waits for what a window manager does (activation, frames, stacking), in
// milliseconds: on a busy machine it answers much later than Qt's five seconds. One wait takes a
// minute at most, and all the waits of a program that are not met at once 150 s together:
// a program whose every wait fails still ends, saying what it waited for, well inside CTest's 300 s
// (Qt 6.4's own retrying macros wait three times their timeout before they fail).
inline constexpr int kWindowManagerWait = 60000;
// Waits until done() holds, as long as windowManagerWait() allows; whether it holds.
bool waitForWindowManager(const std::function<bool()> &done);
// What is left for the next wait: at most kWindowManagerWait.
int windowManagerWait();
// Waits for the expression, then checks it (evaluated again), naming what was waited for.
#define WM_TRY_VERIFY2(expression, message) \
    do { \
        waitForWindowManager([&]() -> bool { return bool(expression); }); \
        QVERIFY2(expression, message); \
    } while (false)
#define WM_TRY_VERIFY(expression) WM_TRY_VERIFY2(expression, "waited for " #expression)
#define WM_TRY_COMPARE(actual, expected) \
    do { \
        waitForWindowManager([&]() -> bool { return bool((actual) == (expected)); }); \
        QCOMPARE(actual, expected); \
    } while (false)

// The least contrast a text must read at, the tests' own bar (WCAG's AA for normal text): not the
// program's, which a change to the program could lower.
inline constexpr double kReadableText = 4.5;

// The day every test program takes for today: the last of a year, a 31st, so that a date typed
// over it meets every length of month. No test reads the machine's clock.
inline const QDate kTestDay(2026, 12, 31);
// Today's date as the result fields show it.
QString shortToday();

// A tool run to its end (a minute at the most), in English whatever the test's locale: what it
// printed, "<tool did not finish>" for one that did not, and whether it finished with success.
struct ToolRun
{
    QString output;
    bool succeeded = false;
};
ToolRun runTool(const QString &program, const QStringList &arguments);

// A file's bytes (none when it cannot be read), and the files of a folder, hidden ones too.
QByteArray readAll(const QString &path);
QStringList filesIn(const QString &folder);

// Windows-1251 bytes as text, read as another program reads the saved file.
QString fromWindows1251(const QByteArray &bytes);

// The folder of the private CUPS scheduler that the test fixture started (its socket is
// cups.sock there), or an empty string when it could not start one.
QString cupsFolder();

// While it lives, a message box that the program shows is closed as soon as it comes up and its
// text is kept: a test that meets a box it did not expect fails at once and says what the box
// said, where it would otherwise wait for an answer that never comes.
class UnexpectedBoxes final : public QObject
{
public:
    UnexpectedBoxes();
    ~UnexpectedBoxes() override;

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// What the real save dialog showed when it was answered.
struct SaveDialogSeen
{
    QString name;
    QString filter;
    bool applicationModal = false;
    bool windowsOwn = false; // Windows' own dialog rather than Qt's
    QString question;        // what it asked once the name was given (answered Yes), if anything
};

// Answers the next real save dialog as a user does: an empty name cancels it, any other name is
// typed into it and saved. What it showed goes to *seen when given.
void answerNextSaveDialog(const QString &typed, SaveDialogSeen *seen = nullptr);
// Whether the real save dialog is Windows' own (on Windows, whatever the platform plugin)
// rather than Qt's.
bool saveDialogIsWindowsOwn();

// Whether the process has the Qt library of the name ("PrintSupport") loaded.
bool qtLibraryLoaded(const char *module);
// Whether the process has one of Qt's image-format plugins (GIF, ICO, JPEG) loaded.
bool imagePluginLoaded();

// What a run of the program in a child process could keep for good (its settings), for a test
// to look at after the run: on Windows the keys under HKEY_CURRENT_USER\Software (the key Qt's
// dialogs kept their settings in is deleted first); elsewhere what the run leaves in the fresh
// home and temporary folder it is given.
class LeftBehind
{
public:
    LeftBehind();
    // The environment to start the run in.
    QProcessEnvironment environment() const;
    // What is there now that was not there before the run.
    QStringList found() const;

private:
    QTemporaryDir m_folder;
    QStringList m_before;
};

// Every test runs on the real application object, with the offscreen platform and a known locale.
#define LESOMER_TEST_MAIN(TestClass) \
    int main(int argc, char *argv[]) \
    { \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen"); \
        Application application(argc, argv); \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); \
        Clock::setToday(kTestDay); \
        TestClass test; \
        return QTest::qExec(&test, argc, argv); \
    }
