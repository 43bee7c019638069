#pragma once

class QEvent;
class QWidget;

// Where the main window stands: in the middle of its screen's available area, made there where
// the frame is known before the window exists, centred when first shown (not every window
// manager places a new window so), and centred once more, framed, as soon as the window
// manager's frame is known. The window forwards its showing and its events.
class WindowPlacement
{
public:
    explicit WindowPlacement(QWidget *window) : m_window(window) { }
    WindowPlacement(const WindowPlacement &) = delete;
    WindowPlacement &operator=(const WindowPlacement &) = delete;

    // Watches the window manager's frame: called once the window is built, before its native
    // window exists.
    void watchFrame();
    // From the window's setVisible, before Qt shows it.
    void aboutToShow(bool visible);
    // From the window's showEvent.
    void shown();
    // From the window's event(), before Qt handles it.
    void windowEvent(const QEvent *event);

private:
    void placeBeforeCreation();
    void centreOnScreen();
    void centreWithFrame();

    QWidget *m_window;
    bool m_centred = false;      // centred once, when first shown
    bool m_frameCentred = false; // and again with the window manager's frame, once it is known
    bool m_frameWatched = false; // the window manager tells the frame's extents when known
};
