// The test support's pieces for the platforms other than Windows: Qt's own save dialog, Qt's
// code page converter, the libraries loaded, and the home and temporary folders a run is given.
#include "TestPlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

#include <link.h>

namespace {

// Every file and folder under the folder, by its path from there.
QStringList everythingUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    return found;
}

} // namespace

bool answerShownSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return false;
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (seen && name) {
        *seen = SaveDialogSeen {};
        seen->name = name->text();
        seen->filter = dialog->selectedNameFilter();
        seen->applicationModal = dialog->windowModality() == Qt::ApplicationModal;
    }
    if (typed.isEmpty() || !name) {
        dialog->reject();
        return true;
    }
    name->setText(typed);
    static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    return true;
}

void closeShownSaveDialog() { }

bool saveDialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && qobject_cast<const QFileDialog *>(window);
    });
}

QString answerSaveDialogQuestion()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !qobject_cast<QFileDialog *>(box->parentWidget()))
        return {};
    const QString text = box->text();
    box->done(QMessageBox::Yes);
    return text;
}

bool saveDialogIsWindowsOwn()
{
    return false;
}

namespace {

// Whether a loaded library's path has the part in it.
bool libraryLoaded(const QByteArray &part)
{
    struct Search
    {
        QByteArray part;
        bool found = false;
    } search {part};
    dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *data) {
                auto *search = static_cast<Search *>(data);
                search->found = std::strstr(info->dlpi_name, search->part.constData()) != nullptr;
                return int(search->found);
            },
            &search);
    return search.found;
}

} // namespace

bool qtLibraryLoaded(const char *module)
{
    return libraryLoaded(QByteArray("/libQt6") + module + ".so");
}

bool imagePluginLoaded()
{
    return libraryLoaded("/imageformats/");
}

QString fromWindows1251(const QByteArray &bytes)
{
    return QStringDecoder("windows-1251").decode(bytes);
}

LeftBehind::LeftBehind()
{
    for (const char *folder : {"home", "cache", "tmp"})
        QDir(m_folder.path()).mkdir(QLatin1String(folder));
}

// The home's own .config is where Qt keeps its settings; the font cache goes elsewhere, and so
// does the desktop session's folder for the running program, which is no setting.
QProcessEnvironment LeftBehind::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder.filePath("home"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_folder.filePath("cache"));
    environment.insert(QStringLiteral("TMPDIR"), m_folder.filePath("tmp"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    return environment;
}

QStringList LeftBehind::found() const
{
    QStringList left;
    for (const char *folder : {"home", "tmp"}) {
        for (const QString &path : everythingUnder(m_folder.filePath(QLatin1String(folder))))
            left.append(QLatin1String(folder) + QLatin1Char('/') + path);
    }
    return left;
}

QString systemShortDate(QDate date)
{
    // The locale the test runs in is the C library's: the process's environment, as it is now.
    // Each answer is kept for the environment it was given in.
    static QHash<QString, QString> answers;
    QString key = date.toString(Qt::ISODate);
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG", "LOCPATH"})
        key += u'\n' + qEnvironmentVariable(variable);
    if (const auto known = answers.constFind(key); known != answers.cend())
        return *known;
    QProcess tool;
    tool.start(QStringLiteral("date"),
               {QStringLiteral("-d"), date.toString(Qt::ISODate), QStringLiteral("+%x")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QStringLiteral("<date did not answer>");
    return answers[key] = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
