#pragma once

class QWidget;

// Makes the window system itself refuse a top-level window's input, or take it again, while the
// window keeps its look: on Windows its window handle is disabled, so that Windows refuses its
// input and, at a click on it, beeps and flashes the window that it owns (as it does for a window
// behind a modal dialog). The other window systems have no such state of a window; there the
// program's own blocking (About's) is all.
void setNativeInputEnabled(QWidget *window, bool enabled);
