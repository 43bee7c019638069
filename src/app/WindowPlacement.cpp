#include "app/WindowPlacement.h"

#include "app/FrameWatch.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// A framed window's place in the middle of the screen's available area.
QRect centredOn(const QScreen &screen, QRect frame)
{
    frame.moveCenter(screen.availableGeometry().center());
    return frame;
}

} // namespace

void WindowPlacement::watchFrame()
{
    m_frameWatched = watchFrameExtents(m_window, [this] { centreWithFrame(); });
}

void WindowPlacement::aboutToShow(bool visible)
{
    if (visible && !m_centred && !m_window->testAttribute(Qt::WA_WState_Created))
        placeBeforeCreation();
}

// Where the frame is known before the window exists, the window is made at its fixed size in its
// centred place: each move or resize of the new window costs a round of window messages.
void WindowPlacement::placeBeforeCreation()
{
    const std::optional<QMargins> frame = frameBeforeCreation(m_window);
    const QScreen *screen = m_window->screen();
    if (!frame || !screen)
        return;
    m_window->ensurePolished();     // the style's metrics, which the menu bar's height comes from
    m_window->layout()->activate(); // the fixed size
    m_window->setGeometry(centredOn(*screen, QRect(QPoint(), m_window->size().grownBy(*frame)))
                                  .marginsRemoved(*frame));
}

void WindowPlacement::shown()
{
    // Centred explicitly the first time: not every window manager places a new window so.
    if (!m_centred) {
        m_centred = true;
        if (!m_frameCentred) // not when the window manager told the frame before
            centreOnScreen();
    }
}

void WindowPlacement::windowEvent(const QEvent *event)
{
    // A window manager frames the window after the centring above: as soon as the frame is
    // known, the framed window is centred, once. Where the window manager tells the frame's
    // extents, that is when they come, however late; elsewhere the window is moved into its
    // frame or painted with it first.
    if (!m_frameWatched && !m_frameCentred
        && (event->type() == QEvent::Paint || event->type() == QEvent::Move))
        QMetaObject::invokeMethod(
                m_window, [this] { centreWithFrame(); }, Qt::QueuedConnection);
}

void WindowPlacement::centreWithFrame()
{
    // The frame as the window system has it now: the widget's own copy of the frame is taken
    // once and not renewed when the window manager frames the window later.
    QWindow *window = m_window->windowHandle();
    if (m_frameCentred || !window || window->frameMargins().isNull())
        return;
    m_frameCentred = true;
    if (const QScreen *screen = m_window->screen())
        window->setFramePosition(centredOn(*screen, window->frameGeometry()).topLeft());
}

void WindowPlacement::centreOnScreen()
{
    if (const QScreen *screen = m_window->screen()) {
        const QPoint centred = centredOn(*screen, m_window->frameGeometry()).topLeft();
        if (centred != m_window->frameGeometry().topLeft())
            m_window->move(centred);
    }
}
