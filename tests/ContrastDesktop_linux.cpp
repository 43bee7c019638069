#include "ContrastDesktop.h"

#include <QDir>
#include <QFile>

namespace {

// The environment that chose a desktop before, cleared: the test's own choice alone counts.
void clearDesktop()
{
    for (const char *name :
         {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
          "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
}

} // namespace

QString useDesktop(const QString &name, const QString &folder)
{
    clearDesktop();
    const QDir home(folder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    if (name == u"light")
        return {};
    const QString fixtures = qEnvironmentVariable("LESOMER_TEST_DESKTOPS");
    if (name == u"breeze_dark") {
        // Qt's own KDE theme reads the scheme from kdeglobals in the configuration folders.
        if (!QFile::exists(fixtures + QStringLiteral("/breeze-dark/kdeglobals")))
            return QStringLiteral("no kdeglobals under LESOMER_TEST_DESKTOPS");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(fixtures + QStringLiteral("/breeze-dark")));
        return {};
    }
    if (name == u"qt6ct_dark") {
        // qt6ct's "darker" scheme, through its own platform theme and its configuration file.
        if (!QFile::exists(QStringLiteral("/usr/share/qt6ct/colors/darker.conf")))
            return QStringLiteral("qt6ct is not installed");
        qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixtures + QStringLiteral("/qt6ct-dark")));
        return {};
    }
    return QStringLiteral("no desktop named ") + name;
}
