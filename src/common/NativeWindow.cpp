#include "common/NativeWindow.h"

#include <QWidget>

#ifdef Q_OS_WIN
#    include <qt_windows.h>
#endif

void setWindowEnabled(QWidget *window, bool enabled)
{
    window->setEnabled(enabled);
#ifdef Q_OS_WIN
    // Qt keeps a disabled widget's window handle enabled and filters its input itself.
    if (window->isWindow() && window->testAttribute(Qt::WA_WState_Created))
        EnableWindow(reinterpret_cast<HWND>(window->winId()), enabled);
#endif
}
