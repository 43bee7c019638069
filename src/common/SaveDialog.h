#pragma once

#include "common/UserDialogs.h"

// The desktop's save dialog, application-modal: the chosen full path, or an empty string when
// the user cancelled. Each platform has its own (SaveDialog.cpp, SaveDialog_win.cpp).
QString runSaveDialog(const SaveFileRequest &request);
