#include "report/PrinterModule.h"

#include "core/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

constexpr QStringView kModuleName = u"lesomer_printer";

} // namespace

PrinterModule &loadPrinterModule(const QStringList &folders)
{
    QString why = QStringLiteral("no folder to look in");
    for (const QString &folder : folders) {
        // A full path: Qt then looks in that folder alone (with the system's prefix and suffix
        // for a library), never in the folders the environment names.
        QPluginLoader loader(QDir(folder).absoluteFilePath(kModuleName.toString()));
        QObject *instance = loader.instance();
        if (auto *module = qobject_cast<PrinterModule *>(instance))
            return *module;
        if (instance)
            why = QStringLiteral("%1 is not a printing module").arg(loader.fileName());
        else
            why = loader.fileName().isEmpty() ? QStringLiteral("not found") : loader.errorString();
    }
    throw Failure(
            QStringLiteral("Printing is not available: the module %1 could not be loaded (%2)")
                    .arg(kModuleName, why));
}

QStringList printerModuleFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders {
            QDir::cleanPath(program.filePath(QString::fromLatin1(LESOMER_MODULE_DIR)))};
    if (!folders.contains(program.path()))
        folders.append(program.path());
    return folders;
}
