#pragma once

#include "common/SaveFileRequest.h"

class QWidget;

// The desktop's save dialog, application-modal: the chosen full path, or an empty string when
// the user cancelled. Each platform has its own (SaveDialog_qt.cpp, SaveDialog_win.cpp).
QString runSaveDialog(const SaveFileRequest &request);
// Makes ahead the dialog the next save over this window shows, so that it opens at once: called
// once the window has painted. Windows' own dialog needs nothing made ahead.
void prepareSaveDialog(QWidget *parent);
