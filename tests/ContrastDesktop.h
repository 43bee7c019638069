#pragma once

#include <QString>

// The desktop colours a contrast test runs on, set up before the application starts: on Linux a
// colour scheme of KDE or of qt6ct, on Windows the system colours of a High Contrast theme.
// "light" is the platform's own default everywhere. Returns why not where the desktop cannot be
// had here (an empty string when it is set up); `folder` is the test's to write in.
QString useDesktop(const QString &name, const QString &folder);
