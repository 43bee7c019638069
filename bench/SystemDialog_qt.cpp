#include "SystemDialog.h"

// Qt's own dialog, which Qt paints.
bool saveDialogIsTheSystems()
{
    return false;
}

bool systemDialogShown()
{
    return false;
}

void closeSystemDialog() { }
