#include "TestSupport.h"

#include "AssessmentPage.h"
#include "GeneralPage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#ifdef Q_OS_WIN
#    include <qt_windows.h>

#    include <dlgs.h>
#else
#    include <QStringDecoder>
#endif

void click(QWidget *widget)
{
    QVERIFY(widget);
    // A radio button answers on its indicator and caption only: aim at the indicator.
    const QPoint where = qobject_cast<QRadioButton *>(widget)
            ? QPoint(qMin(7, widget->width() / 2), widget->height() / 2)
            : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
}

void showPage(const Program &program, int index)
{
    auto *tabs = program.control<QTabWidget>("PageControl1");
    QVERIFY(tabs);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

PageCommands pageCommands(Program &program, int page)
{
    if (page == 5) {
        GeneralPage *general = program.main.generalPage();
        return {general->processButton(), general->reportButton(), general->resetButton()};
    }
    AssessmentPage *assessment = program.main.page(kIndicatorKeys[page]);
    return {assessment->processButton(), assessment->reportButton(), assessment->resetButton()};
}

void addPageRows()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page <= 5; ++page)
        QTest::addRow("page %d", page + 1) << page;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool activateMainWindow(Program &program)
{
    program.main.activateWindow();
    return QTest::qWaitForWindowActive(&program.main);
}

QString cupsFolder()
{
    const QString folder = qEnvironmentVariable("LESOMER_TEST_CUPS");
    if (folder.isEmpty() || QFile::exists(folder + QLatin1String("/unavailable"))
        || !QFile::exists(folder + QLatin1String("/cups.sock")))
        return {};
    return folder;
}

#ifdef Q_OS_WIN
namespace {

// Windows' own save dialog, which Qt shows on the Windows platform in place of its widget; it
// runs a message loop of its own, in which Qt's timers still fire.
HWND nativeSaveDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM result) -> BOOL {
                wchar_t className[8] = {};
                if (!IsWindowVisible(window) || !GetClassNameW(window, className, 8)
                    || wcscmp(className, L"#32770") != 0)
                    return TRUE;
                *reinterpret_cast<HWND *>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
    return found;
}

// The descendant of a window with the given control identifier.
HWND descendant(HWND window, int id)
{
    struct Search
    {
        int id;
        HWND found;
    } search {id, nullptr};
    EnumChildWindows(
            window,
            [](HWND child, LPARAM data) -> BOOL {
                auto *search = reinterpret_cast<Search *>(data);
                if (GetDlgCtrlID(child) != search->id)
                    return TRUE;
                search->found = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
    return search.found;
}

QString windowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return QString::fromWCharArray(text);
}

// The file name field: an edit of its own (edt1) in Wine's dialog, the edit inside the file
// name combo box (cmb13) in Windows'.
HWND fileNameField(HWND dialog)
{
    if (HWND edit = descendant(dialog, edt1))
        return edit;
    HWND combo = descendant(dialog, cmb13);
    return combo ? FindWindowExW(combo, nullptr, L"Edit", nullptr) : nullptr;
}

// The file type shown (cmb1).
QString fileType(HWND dialog)
{
    HWND combo = descendant(dialog, cmb1);
    if (!combo)
        return {};
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    wchar_t text[256] = {};
    if (index == CB_ERR || SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) >= 256)
        return {};
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return QString::fromWCharArray(text);
}

// Application-modal as the user meets it: no other window of the program takes input.
bool othersDisabled(HWND dialog)
{
    struct Check
    {
        HWND dialog;
        bool othersDisabled;
    } check {dialog, true};
    EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM data) -> BOOL {
                auto *check = reinterpret_cast<Check *>(data);
                if (window != check->dialog && IsWindowVisible(window) && IsWindowEnabled(window))
                    check->othersDisabled = false;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&check));
    return check.othersDisabled;
}

// Answers Windows' dialog; false while it is not up.
bool answerNativeSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    HWND dialog = nativeSaveDialog();
    HWND name = dialog ? fileNameField(dialog) : nullptr;
    if (!name)
        return false;
    if (seen)
        *seen = {windowText(name), fileType(dialog), othersDisabled(dialog), true};
    if (typed.isEmpty()) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    SetWindowTextW(name, reinterpret_cast<const wchar_t *>(typed.utf16()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    return true;
}

} // namespace
#endif

void answerNextSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    // The dialog comes up once its own event loop runs: look for it until it is there, and
    // never wait forever for one that does not come. Qt's own dialog is a widget; on the
    // Windows platform it is Windows' dialog.
    auto *poll = new QTimer;
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, elapsed, typed, seen] {
        const auto finish = [poll, elapsed] {
            poll->stop();
            poll->deleteLater();
            delete elapsed;
        };
#ifdef Q_OS_WIN
        if (answerNativeSaveDialog(typed, seen)) {
            finish();
            return;
        }
#endif
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (elapsed->elapsed() < 10000)
                return;
            qWarning("no save dialog came up within 10 s");
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
#ifdef Q_OS_WIN
            if (HWND native = nativeSaveDialog())
                PostMessageW(native, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
#endif
        }
        finish();
        if (!dialog)
            return;
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (seen && name) {
            *seen = {name->text(), dialog->selectedNameFilter(),
                     dialog->windowModality() == Qt::ApplicationModal};
        }
        if (typed.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        name->setText(typed);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    poll->start();
}

QString fromWindows1251(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // Qt's converter needs ICU, which the Windows Qt lacks: the system's own, as the user's
    // other programs read the file.
    if (bytes.isEmpty())
        return {};
    const int length
            = MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()),
                        reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
#else
    return QStringDecoder("windows-1251").decode(bytes);
#endif
}
