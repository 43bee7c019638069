#include "app/RunningMark.h"

#include <QCoreApplication>
#include <QString>

#include <qt_windows.h>

void markRunning()
{
    const QString name
            = QStringLiteral("Global\\Lesomer ") + QCoreApplication::applicationDirPath().toLower();
    // Held until the process ends: the handle is never closed.
    CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
}
