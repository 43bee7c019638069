#include "common/SaveDialog.h"

#include <QAccessible>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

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

// Qt's dialog takes 60 to 100 ms to make (its widgets, and the icon theme searched for every
// standard icon, which a stale system icon cache makes slow): one is made ahead, once the window
// it will open over has painted and after every save, and the next save over that window takes it.
QPointer<QFileDialog> &preparedDialog()
{
    static QPointer<QFileDialog> dialog;
    return dialog;
}

// While a save dialog is open, none is made ahead: the next one is made from the settings this
// one leaves as it goes.
bool g_saveDialogOpen = false;

// The dialog as it is made: Qt's own, for saving, replacing a file without asking, modal;
// what a save asks for (name, folder, filter, suffix) is set as it opens.
std::unique_ptr<QFileDialog> newSaveDialog(QWidget *parent)
{
    keepDialogSettingsPrivate();
    auto dialog = std::make_unique<QFileDialog>(parent);
#ifndef Q_OS_MACOS
    // The desktop portals' dialogs do not apply the default suffix; Qt's own dialog does. Set
    // first, as Qt asks, so that a dialog made ahead is Qt's own whole.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite); // an existing file is simply replaced
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

std::unique_ptr<QFileDialog> takeSaveDialog(QWidget *parent)
{
    QPointer<QFileDialog> &prepared = preparedDialog();
    std::unique_ptr<QFileDialog> dialog(prepared.data());
    prepared.clear();
    if (dialog && dialog->parentWidget() == parent)
        return dialog;
    return newSaveDialog(parent);
}

} // namespace

void prepareSaveDialog(QWidget *parent)
{
    QPointer<QFileDialog> &prepared = preparedDialog();
    if (!parent || g_saveDialogOpen || (prepared && prepared->parentWidget() == parent))
        return;
    delete prepared;
    // Qt's item views announce their current item as focused even in a window not shown: a
    // screen reader would take the dialog made ahead for one that opened. Nothing is announced
    // while it is made; it is announced as it opens, as a dialog made then is.
    const QAccessible::UpdateHandler announce
            = QAccessible::installUpdateHandler([](QAccessibleEvent *) {});
    prepared = newSaveDialog(parent).release(); // owned by its parent until a save takes it
    QAccessible::installUpdateHandler(announce);
}

QString runSaveDialog(const SaveFileRequest &request)
{
    QString chosen;
    {
        const std::unique_ptr<QFileDialog> dialog = takeSaveDialog(request.parent);
        g_saveDialogOpen = true;
        const auto closed = qScopeGuard([] { g_saveDialogOpen = false; });
        dialog->setNameFilter(request.filter);
        dialog->setDefaultSuffix(request.defaultSuffix);
        const QFileInfo proposed(request.proposedName);
        if (proposed.isAbsolute()) {
            dialog->setDirectory(proposed.absolutePath());
            dialog->selectFile(proposed.fileName());
        } else {
            dialog->selectFile(request.proposedName);
        }
        if (dialog->exec() == QDialog::Accepted)
            chosen = dialog->selectedFiles().value(0);
    } // the dialog keeps its history and folder in the settings as it goes
    // The next one, made from those settings as this one was.
    if (QWidget *parent = request.parent)
        QTimer::singleShot(0, parent, [parent] { prepareSaveDialog(parent); });
    return chosen;
}
