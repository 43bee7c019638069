#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What a screen reader gets of the application, on every platform: its windows, and the popup
// windows open now (the date picker's calendar), which Qt's own leaves out. Installed by the
// program's accessibility factories; returns nothing for any other object.
QAccessibleInterface *applicationAccessible(const QString &className, QObject *object);
