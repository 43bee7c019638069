/*
 * Finds the shown dialog afresh at each call and closes it by posting its Cancel command.
 */
#include "SystemDialog.h"

#include "ShownDialog_win.h"

bool saveDialogIsTheSystems()
{
    return true;
}

bool systemDialogShown()
{
    return shownDialogOfThisThread() != nullptr;
}

void closeSystemDialog()
{
    if (HWND dialog = shownDialogOfThisThread())
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}
