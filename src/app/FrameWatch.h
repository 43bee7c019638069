#pragma once

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

// Calls `told` each time the window manager tells the frame it puts around the window, soon
// after: on X11 its _NET_FRAME_EXTENTS, which can come before the window is shown or long after
// its first paint, and which Qt takes in without an event (until then Qt guesses the frame from
// the windows around the window, which a window manager still framing it gives wrong). For the
// life of the window, watched from before its native window exists. False where nothing is
// watched: the frame is known by the window's first paint.
bool watchFrameExtents(QWidget *window, std::function<void()> told);

// The frame margins that Qt will give the window, where they are known before the native window
// exists: on Windows, from the frame Windows gives a window of the window's kind. Nothing where a
// window manager frames the window once it is shown.
std::optional<QMargins> frameBeforeCreation(const QWidget *window);
