#include "SystemDialog.h"

#include <qt_windows.h>

namespace {

HWND shownDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM result) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (IsWindowVisible(window) && wcscmp(name, L"#32770") == 0) {
                    *reinterpret_cast<HWND *>(result) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

bool saveDialogIsTheSystems()
{
    return true;
}

bool systemDialogShown()
{
    return shownDialog() != nullptr;
}

void closeSystemDialog()
{
    if (HWND dialog = shownDialog())
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}
