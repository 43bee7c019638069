#pragma once

#include <qt_windows.h>

#include <cwchar>

// The dialog box (class #32770) that this thread shows, or none: Windows' own save dialog and
// message boxes, which Qt neither paints nor tells of. Shared by the tests and the bench.
inline HWND shownDialogOfThisThread()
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
