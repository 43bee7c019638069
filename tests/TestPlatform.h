#pragma once

#include "TestSupport.h"

// The pieces of the test support that each platform has its own of: TestPlatform_win.cpp for
// Windows, with Windows' own save dialog; TestPlatform_linux.cpp elsewhere, with Qt's.

// Answers the save dialog that is up, as a user does (see answerNextSaveDialog); false while
// none is up.
bool answerShownSaveDialog(const QString &typed, SaveDialogSeen *seen);
// Cancels the save dialog where one is up.
void closeShownSaveDialog();
// Whether a save dialog is up.
bool saveDialogShown();
// What a question that the save dialog asks over itself says (it is answered Yes), or an empty
// string while none is up.
QString answerSaveDialogQuestion();
