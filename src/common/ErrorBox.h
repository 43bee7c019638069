#pragma once

#include <QString>

// The message rule of the default error box: a full stop is added unless the message is empty or
// already ends in a full stop or in a character that sorts before it (a blank, "!", "-", ...).
QString errorBoxMessage(const QString &failure);

// The caption rule: the executable's file name without its folder, cut at its first full stop,
// every letter after the first in lower case.
QString errorBoxCaption(const QString &executablePath);

// Shows a failure that escaped an event handler and returns when the user has closed the box.
// A failure raised while a box is open waits for it and is shown next, never on top of it.
void showDefaultErrorBox(const QString &failure);

#include <functional>

// Runs a command and shows whatever it throws in the default error box. Commands connected to
// signals use this, so that no exception unwinds through Qt's signal emission.
void runGuarded(const std::function<void()> &command);
