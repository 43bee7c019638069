#pragma once

#include <QString>

// The message rule of the default error box: a full stop is added unless the message is empty or
// already ends in a full stop or in a character that sorts before it (a blank, "!", "-", ...).
QString errorBoxMessage(const QString &failure);

// The caption rule: the executable's file name without its folder, cut at its first full stop,
// every letter after the first in lower case.
QString errorBoxCaption(const QString &executablePath);
