#include "common/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Qt's file dialog keeps its history, its last folder and its view in the user's settings
// (QtProject.conf), which would outlive the program and decide where the next run's dialog
// opens. The program keeps no settings: the dialog's go to a private folder that is removed at
// exit (or, where none can be made, to a path where nothing can be written).
void keepDialogSettingsPrivate()
{
    static QTemporaryDir folder;
    static const bool redirected = [] {
        const QString path = folder.isValid() ? folder.path() : QStringLiteral("/dev/null");
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, path);
        return true;
    }();
    Q_UNUSED(redirected);
}

} // namespace

QString runSaveDialog(const SaveFileRequest &request)
{
    keepDialogSettingsPrivate();
    QFileDialog dialog(request.parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // an existing file is simply replaced
#ifndef Q_OS_MACOS
    // The desktop portals' dialogs do not apply the default suffix; Qt's own dialog does.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setWindowModality(Qt::ApplicationModal);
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
