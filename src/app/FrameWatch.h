#pragma once

#include <functional>

class QWidget;

// Calls `known` once, soon after the window manager has told the frame it puts around the window,
// where that can come after the window was shown, moved and painted (X11's _NET_FRAME_EXTENTS,
// which Qt takes in without an event). Where the frame is known by the first paint, or no
// window manager tells it, nothing is watched. Called before the window is first shown.
void watchFrameExtents(QWidget *window, std::function<void()> known);
