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

// The frame of a titled top-level window as Qt asks Windows for it: a thin dialog frame where the
// size is fixed, a sizing frame elsewhere, and the caption. Other kinds of window are left to
// be measured once they exist.
std::optional<QMargins> frameBeforeCreation(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (QGuiApplication::platformName() != QLatin1String("windows")
        || window->windowType() != Qt::Window || !(flags & Qt::WindowTitleHint)
        || (flags & Qt::FramelessWindowHint))
        return std::nullopt;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU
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
