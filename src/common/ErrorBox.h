#pragma once

#include "core/ErrorMessage.h"

#include <QString>

// Shows a failure that escaped an event handler and returns when the user has closed the box.
// A failure raised while a box is open waits for it and is shown next, never on top of it.
void showDefaultErrorBox(const QString &failure);

#include <functional>

// Runs a command and shows whatever it throws in the default error box. Commands connected to
// signals use this, so that no exception unwinds through Qt's signal emission.
void runGuarded(const std::function<void()> &command);
