// The Windows pieces of the test support: Windows' own save dialog, its code page, the DLLs
// loaded, and its registry.
#include "TestPlatform.h"

#include "ShownDialog_win.h"

#include <QDir>
#include <QLocale>

#include <qt_windows.h>

#include <dlgs.h>

namespace {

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

// The keys under HKEY_CURRENT_USER\Software, where every program keeps its settings.
QStringList softwareKeys()
{
    HKEY software = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software) != ERROR_SUCCESS)
        return {QStringLiteral("(HKEY_CURRENT_USER\\Software cannot be read)")};
    QStringList keys;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD size = 256;
        if (RegEnumKeyExW(software, index, name, &size, nullptr, nullptr, nullptr, nullptr)
            != ERROR_SUCCESS) {
            break;
        }
        keys.append(QString::fromWCharArray(name, int(size)));
    }
    RegCloseKey(software);
    return keys;
}

} // namespace

bool answerShownSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    HWND dialog = shownDialogOfThisThread();
    HWND name = dialog ? fileNameField(dialog) : nullptr;
    if (!name)
        return false;
    if (seen)
        *seen = {windowText(name), fileType(dialog), othersDisabled(dialog), true, {}};
    if (typed.isEmpty()) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    SetWindowTextW(name, reinterpret_cast<const wchar_t *>(typed.utf16()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    return true;
}

void closeShownSaveDialog()
{
    if (HWND native = shownDialogOfThisThread())
        PostMessageW(native, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

bool saveDialogShown()
{
    return shownDialogOfThisThread() != nullptr;
}

QString answerSaveDialogQuestion()
{
    // A window of its own, owned by the dialog (Windows' "replace it?"), holding the question.
    struct Search
    {
        HWND dialog;
        HWND question;
    } search {nullptr, nullptr};
    EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM data) -> BOOL {
                auto *search = reinterpret_cast<Search *>(data);
                HWND owner = GetWindow(window, GW_OWNER);
                if (IsWindowVisible(window) && owner && IsWindowVisible(owner)
                    && GetWindow(owner, GW_OWNER)) {
                    search->question = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    if (!search.question)
        return {};
    QStringList texts;
    EnumChildWindows(
            search.question,
            [](HWND child, LPARAM data) -> BOOL {
                wchar_t kind[16] = {};
                GetClassNameW(child, kind, 16);
                if (wcscmp(kind, L"Static") == 0 && IsWindowVisible(child)
                    && !windowText(child).isEmpty())
                    reinterpret_cast<QStringList *>(data)->append(windowText(child));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
    PostMessageW(search.question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    return texts.isEmpty() ? QStringLiteral("(a window without text)") : texts.join(u' ');
}

bool saveDialogIsWindowsOwn()
{
    return true; // on every platform plugin
}

QString fromWindows1251(const QByteArray &bytes)
{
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
}

// Qt's dialogs of earlier builds kept their settings in HKEY_CURRENT_USER\Software\QtProject:
// gone first, so that a key made by the run shows.
LeftBehind::LeftBehind()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QtProject");
    m_before = softwareKeys();
}

QProcessEnvironment LeftBehind::environment() const
{
    return QProcessEnvironment::systemEnvironment();
}

QStringList LeftBehind::found() const
{
    QStringList added;
    for (const QString &key : softwareKeys()) {
        if (!m_before.contains(key, Qt::CaseInsensitive))
            added.append(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + key);
    }
    return added;
}

namespace {

bool dllLoaded(const QString &name)
{
    return GetModuleHandleW(reinterpret_cast<const wchar_t *>(name.utf16())) != nullptr;
}

} // namespace

bool qtLibraryLoaded(const char *module)
{
    return dllLoaded(QStringLiteral("Qt6%1.dll").arg(QLatin1StringView(module)));
}

bool imagePluginLoaded()
{
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/imageformats"));
        for (const QString &name : plugins.entryList({QStringLiteral("*.dll")}, QDir::Files)) {
            if (dllLoaded(name))
                return true;
        }
    }
    return false;
}

QString systemShortDate(QDate date)
{
    // Qt's system locale reads the user's short-date setting itself, and Qt writes the date.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}
