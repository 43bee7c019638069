#include "common/SaveDialog.h"

#include "core/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QWidget>

#include <qt_windows.h>
#include <shobjidl.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

// Windows' own save dialog, driven directly rather than through Qt's file dialog, which keeps
// its history, last folder and view in the registry (HKCU\Software\QtProject) for good.

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

void check(HRESULT result, const char *step)
{
    if (FAILED(result)) {
        throw Failure(QStringLiteral("The save dialog failed (%1: 0x%2)")
                              .arg(QLatin1String(step))
                              .arg(quint32(result), 8, 16, QLatin1Char('0')));
    }
}

// The program's other windows take no input while the dialog is open: Windows disables the
// dialog's owner; the other enabled windows of this thread are disabled here, and only they
// are enabled again.
class OtherWindowsDisabled
{
public:
    explicit OtherWindowsDisabled(HWND owner) : m_owner(owner)
    {
        EnumThreadWindows(GetCurrentThreadId(), &OtherWindowsDisabled::disable,
                          reinterpret_cast<LPARAM>(this));
    }
    ~OtherWindowsDisabled()
    {
        for (HWND window : std::as_const(m_disabled))
            EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled &) = delete;
    OtherWindowsDisabled &operator=(const OtherWindowsDisabled &) = delete;

private:
    static BOOL CALLBACK disable(HWND window, LPARAM data)
    {
        auto *self = reinterpret_cast<OtherWindowsDisabled *>(data);
        if (window != self->m_owner && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            self->m_disabled.append(window);
        }
        return TRUE;
    }

    HWND m_owner;
    QList<HWND> m_disabled;
};

// COM for this thread for as long as the dialog runs (Qt's platform plugin has usually set it
// up already, which this only counts once more).
class ComApartment
{
public:
    ComApartment() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) { }
    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    HRESULT m_result;
};

} // namespace

// Explorer's dialog with the system's own title and starting folder; the one filter entry and
// its default extension; an existing file is replaced without a question (the report window
// says so nowhere else).
QString runSaveDialog(const SaveFileRequest &request)
{
    const ComApartment apartment;
    ComPtr<IFileSaveDialog> dialog;
    check(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&dialog)),
          "CoCreateInstance");
    FILEOPENDIALOGOPTIONS options = 0;
    check(dialog->GetOptions(&options), "GetOptions");
    check(dialog->SetOptions((options | FOS_FORCEFILESYSTEM | FOS_NOREADONLYRETURN)
                             & ~FOS_OVERWRITEPROMPT),
          "SetOptions");

    // "Description (*.ext)": the whole entry is what the dialog lists, the part in brackets
    // what it matches.
    const QString pattern = QRegularExpression(QStringLiteral("\\(([^)]*)\\)\\s*$"))
                                    .match(request.filter)
                                    .captured(1);
    const COMDLG_FILTERSPEC filter {wide(request.filter), wide(pattern)};
    check(dialog->SetFileTypes(1, &filter), "SetFileTypes");
    check(dialog->SetFileTypeIndex(1), "SetFileTypeIndex");
    check(dialog->SetDefaultExtension(wide(request.defaultSuffix)), "SetDefaultExtension");

    // A full path (the one saved to last) opens in its folder; a bare name in the system's.
    const QFileInfo proposed(request.proposedName);
    QString name = request.proposedName;
    if (proposed.isAbsolute()) {
        name = proposed.fileName();
        ComPtr<IShellItem> folder;
        const QString path = QDir::toNativeSeparators(proposed.absolutePath());
        if (SUCCEEDED(SHCreateItemFromParsingName(wide(path), nullptr, IID_PPV_ARGS(&folder))))
            dialog->SetFolder(folder.Get());
    }
    check(dialog->SetFileName(wide(name)), "SetFileName");

    // Only the Windows platform's windows are window handles (not the offscreen platform's).
    const bool handles = QGuiApplication::platformName() == QLatin1String("windows");
    HWND owner = request.parent && handles
            ? reinterpret_cast<HWND>(request.parent->window()->winId())
            : nullptr;
    HRESULT shown;
    {
        const OtherWindowsDisabled blocked(owner);
        shown = dialog->Show(owner);
    }
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return {};
    check(shown, "Show");

    ComPtr<IShellItem> chosen;
    check(dialog->GetResult(&chosen), "GetResult");
    wchar_t *path = nullptr;
    check(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path), "GetDisplayName");
    const QString result = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return result;
}

void prepareSaveDialog(QWidget *)
{
    // Windows' own dialog comes from the system's shell, which has it ready.
}
