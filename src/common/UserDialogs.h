#pragma once

#include "common/SaveFileRequest.h"

#include <QString>

class QWidget;

// Every blocking dialog of the program goes through here, so that tests can answer it without a
// nested event loop. The real implementation shows Qt's message box and the desktop's save
// dialog (Windows' own on Windows).
class UserDialogs
{
public:
    virtual ~UserDialogs();
    // A message box with a stop icon and one OK button.
    virtual void stopBox(const QString &caption, const QString &text) = 0;
    // The chosen full path, or an empty string when the user cancelled.
    virtual QString saveFileName(const SaveFileRequest &request) = 0;
    // Called once the window a save dialog will open over has painted: the real dialogs make the
    // next save dialog ahead, so that it opens at once. Answers given by a test need nothing.
    virtual void prepareSaveFileName(QWidget *parent);
};

UserDialogs &userDialogs();
// Replaces the dialogs (for tests); nullptr restores the real ones.
void setUserDialogs(UserDialogs *dialogs);
