#pragma once

#include <functional>

class QWidget;

// Calls `known` once, soon after the window manager has told the frame it puts around the window,
// where that can come after the window was shown, moved and painted (X11's _NET_FRAME_EXTENTS,
// which Qt takes in without an event; until then Qt guesses the frame from the windows around
// the window, which a window manager still framing it gives wrong). Called before the window is
// first shown. False where nothing is watched: the frame is known by the window's first paint.
bool watchFrameExtents(QWidget *window, std::function<void()> known);
