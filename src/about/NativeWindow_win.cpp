#include "about/NativeWindow.h"

#include <QWidget>

#include <qt_windows.h>

void setWindowEnabled(QWidget *window, bool enabled)
{
    window->setEnabled(enabled);
    // Qt keeps a disabled widget's window handle enabled and filters its input itself.
    if (window->isWindow() && window->testAttribute(Qt::WA_WState_Created))
        EnableWindow(reinterpret_cast<HWND>(window->winId()), enabled);
}
