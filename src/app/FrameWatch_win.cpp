#include "app/FrameWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <qt_windows.h>

// Windows knows a window's frame from the moment the window exists.
bool watchFrameExtents(QWidget *, std::function<void()>)
{
    return false;
}

// The frame of a titled top-level window as Qt counts it once the window exists: the frame that
// Windows gives the window's style (a thin dialog frame where the size is fixed, a sizing frame
// elsewhere, and the caption), less the resize borders that Windows 10 draws invisible and Qt
// leaves out of the frame. Other kinds of window are measured once they exist; where this
// differs from what Qt finds then, the window is only moved after all.
std::optional<QMargins> frameBeforeCreation(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (QGuiApplication::platformName() != QLatin1String("windows")
        || window->windowType() != Qt::Window || !(flags & Qt::WindowTitleHint)
        || (flags & Qt::FramelessWindowHint))
        return std::nullopt;
    const DWORD style = WS_POPUP | WS_CAPTION
            | (flags & Qt::MSWindowsFixedSizeDialogHint ? WS_DLGFRAME : WS_THICKFRAME);
    const QScreen *screen = window->screen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const UINT dpi = UINT(qRound(96 * ratio));
    RECT frame {0, 0, 0, 0};
    if (!AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi))
        return std::nullopt;
    const int hidden = GetSystemMetricsForDpi(SM_CXSIZEFRAME, dpi)
            + GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    return QMargins(qRound((-frame.left - hidden) / ratio), qRound(-frame.top / ratio),
                    qRound((frame.right - hidden) / ratio),
                    qRound((frame.bottom - hidden) / ratio));
}
