/*
 * Switches a top-level widget's native input state; without a created handle it does nothing.
 */
#include "about/NativeWindow.h"

#include <QWidget>

#include <qt_windows.h>

void setNativeInputEnabled(QWidget *window, bool enabled)
{
    if (window->isWindow() && window->testAttribute(Qt::WA_WState_Created))
        EnableWindow(reinterpret_cast<HWND>(window->winId()), enabled);
}
