#include "UserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

UserDialogs::~UserDialogs() = default;

namespace {

class QtDialogs final : public UserDialogs
{
public:
    void stopBox(const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

    QString saveFileName(const SaveFileRequest &request) override
    {
        QFileDialog dialog(request.parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(request.filter);
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // an existing file is simply replaced
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        // The desktop portals' dialogs do not apply the default suffix; Qt's own dialog does.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
        dialog.setWindowModality(Qt::ApplicationModal);
        // A path is given to the dialog as its folder and a name: Windows' dialog takes a path
        // in the name field as a name in the folder it opened in.
        const QFileInfo proposed(request.proposedName);
        if (proposed.isAbsolute()) {
            dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        } else {
            dialog.selectFile(request.proposedName);
        }
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }
};

UserDialogs *g_override = nullptr;

} // namespace

UserDialogs &userDialogs()
{
    static QtDialogs qtDialogs;
    return g_override ? *g_override : qtDialogs;
}

void setUserDialogs(UserDialogs *dialogs)
{
    g_override = dialogs;
}
