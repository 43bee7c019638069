// Prints what a window of another program shows, as a user reads it: the text of every visible
// control in the window, one a line, in UTF-8 ("[x] " before a box that is checked, "[ ] "
// before one that is not, "(disabled) " before a control that takes no input). With --press ID
// it then presses the window's button of that control id, as a click on it does; with --type ID
// TEXT it puts the text into the entry field of that id (in the window or a page inside it), as
// typing it over the old text does. It waits up to 30 s for an enabled window of exactly that
// title (a message box over its owner is the one that takes the input).
// Usage: windowtexts TITLE [--press ID | --type ID TEXT]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

// The window's own text, asked of it as a control of another process must be.
std::wstring textOf(HWND window)
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

struct Search
{
    const std::wstring *title;
    HWND found = nullptr;
};

BOOL CALLBACK findWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    if (IsWindowVisible(window) && IsWindowEnabled(window) && textOf(window) == *search->title) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    const std::wstring text = textOf(control);
    if (text.empty())
        return TRUE;
    wchar_t kind[64] = {};
    GetClassNameW(control, kind, 64);
    std::string line;
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    if (lstrcmpiW(kind, L"Button") == 0
        && (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_RADIOBUTTON
            || style == BS_AUTORADIOBUTTON)) {
        DWORD_PTR checked = 0;
        SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &checked);
        line = checked == BST_CHECKED ? "[x] " : "[ ] ";
    }
    if (!IsWindowEnabled(control))
        line.insert(0, "(disabled) ");
    line += utf8(text);
    std::printf("%s\n", line.c_str());
    return TRUE;
}

struct ControlSearch
{
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK findControl(HWND control, LPARAM data)
{
    auto *search = reinterpret_cast<ControlSearch *>(data);
    if (GetDlgCtrlID(control) == search->id) {
        search->found = control;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const bool press = argc == 4 && std::wstring(argv[2]) == L"--press";
    const bool type = argc == 5 && std::wstring(argv[2]) == L"--type";
    if (argc != 2 && !press && !type) {
        std::fputs("usage: windowtexts TITLE [--press ID | --type ID TEXT]\n", stderr);
        return 2;
    }
    const std::wstring title = argv[1];
    Search search {&title};
    for (int attempt = 0; attempt < 150 && !search.found; ++attempt) {
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(200);
    }
    if (!search.found) {
        std::fprintf(stderr, "no window \"%s\"\n", utf8(title).c_str());
        return 1;
    }
    EnumChildWindows(search.found, printControl, 0);
    std::fflush(stdout);
    if (type) {
        ControlSearch field {_wtoi(argv[3])};
        EnumChildWindows(search.found, findControl, reinterpret_cast<LPARAM>(&field));
        if (!field.found) {
            std::fprintf(stderr, "no control %d in the window\n", field.id);
            return 1;
        }
        DWORD_PTR done = 0;
        SendMessageTimeoutW(field.found, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]),
                            SMTO_ABORTIFHUNG, 5000, &done);
    }
    if (press) {
        const int id = _wtoi(argv[3]);
        HWND button = GetDlgItem(search.found, id);
        if (!button) {
            std::fprintf(stderr, "no control %d in the window\n", id);
            return 1;
        }
        PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }
    return 0;
}
