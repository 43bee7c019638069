#include "app/FrameWatch.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace {

// Watches the X events for the frame extents of one window, and goes once they came.
class FrameExtentsFilter final : public QAbstractNativeEventFilter
{
public:
    FrameExtentsFilter(QWidget *window, xcb_window_t id, xcb_atom_t atom,
                       std::function<void()> known)
        : m_window(window), m_id(id), m_atom(atom), m_known(std::move(known))
    { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != m_id || change->atom != m_atom)
            return false;
        // Qt takes the extents in after this filter: the window is told on the next turn of the
        // event loop, and the filter goes then too.
        QMetaObject::invokeMethod(
                qApp,
                [this] {
                    qApp->removeNativeEventFilter(this);
                    if (m_window)
                        m_known();
                    delete this;
                },
                Qt::QueuedConnection);
        m_id = XCB_WINDOW_NONE; // told once
        return false;
    }

private:
    QPointer<QWidget> m_window;
    xcb_window_t m_id;
    xcb_atom_t m_atom;
    std::function<void()> m_known;
};

xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    static const char name[] = "_NET_FRAME_EXTENTS";
    const xcb_intern_atom_cookie_t cookie
            = xcb_intern_atom(connection, false, std::strlen(name), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

bool watchFrameExtents(QWidget *window, std::function<void()> known)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false; // not on X11
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return false;
    qApp->installNativeEventFilter(new FrameExtentsFilter(
            window, static_cast<xcb_window_t>(window->winId()), atom, std::move(known)));
    return true;
}
