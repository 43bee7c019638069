#include "app/FrameWatch.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace {

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    static const char name[] = "_NET_FRAME_EXTENTS";
    const xcb_intern_atom_cookie_t cookie
            = xcb_intern_atom(connection, false, std::strlen(name), name);
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Watches the X events for the frame extents of one window, for as long as the window lives.
class FrameExtentsFilter final : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsFilter(QWidget *window, xcb_atom_t atom, std::function<void()> told)
        : QObject(window), m_window(window), m_atom(atom), m_told(std::move(told))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameExtentsFilter() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        const WId id = m_window->internalWinId();
        if (id == 0 || change->window != id || change->atom != m_atom)
            return false;
        // Qt takes the extents in after this filter: the window is told on the next turn of the
        // event loop.
        QMetaObject::invokeMethod(
                this, [this] { m_told(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *m_window; // the filter's parent
    xcb_atom_t m_atom;
    std::function<void()> m_told;
};

} // namespace

bool watchFrameExtents(QWidget *window, std::function<void()> told)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false; // not on X11
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return false;
    new FrameExtentsFilter(window, atom, std::move(told));
    return true;
}

std::optional<QMargins> frameBeforeCreation(const QWidget *)
{
    return std::nullopt; // the window manager's own, told after the window is mapped
}
