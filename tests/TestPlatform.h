#pragma once

#include "TestSupport.h"

// The pieces of the test support that each platform has its own of: TestPlatform_win.cpp for
// Windows, with Windows' own save dialog; TestPlatform.cpp elsewhere, with Qt's.

// Answers the save dialog that is up, as a user does (see answerNextSaveDialog); false while
// none is up.
bool answerShownSaveDialog(const QString &typed, SaveDialogSeen *seen);
// Cancels the save dialog where one is up.
void closeShownSaveDialog();
