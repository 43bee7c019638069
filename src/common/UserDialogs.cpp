/*
 * Holds one process-wide set of dialogs: callers ask userDialogs() each time, and it hands out the
 * replacement if one is set, else a built-in object made on first use.
 */
#include "common/UserDialogs.h"

#include "common/SaveDialog.h"

#include <QApplication>
#include <QMessageBox>

UserDialogs::~UserDialogs() = default;

void UserDialogs::prepareSaveFileName(QWidget *) { }

namespace {

class DesktopDialogs final : public UserDialogs
{
public:
    void stopBox(const QString &caption, const QString &text) override
    {
        // Parented to the active window; exec() returns only once the user has closed the box.
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

    QString saveFileName(const SaveFileRequest &request) override { return runSaveDialog(request); }
    void prepareSaveFileName(QWidget *parent) override { prepareSaveDialog(parent); }
};

UserDialogs *g_override = nullptr;

} // namespace

UserDialogs &userDialogs()
{
    static DesktopDialogs desktopDialogs;
    return g_override ? *g_override : desktopDialogs;
}

void setUserDialogs(UserDialogs *dialogs)
{
    // The pointer is kept, not owned: the object must outlive its use here, or be reset with
    // nullptr first.
    g_override = dialogs;
}
