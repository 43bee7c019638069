#pragma once

// The save dialog of the system's own, where there is one (Windows'): Qt neither paints it nor
// tells of it, so a first use that brings it up ends when it is seen shown. Each platform has its
// own file (SystemDialog_qt.cpp, SystemDialog_win.cpp).

// Whether a save through Qt's file dialog shows the system's dialog.
bool saveDialogIsTheSystems();
// A dialog of the system's own is shown by this thread (and, seen from a timer, painted: the
// system paints a window before it delivers a timer).
bool systemDialogShown();
void closeSystemDialog();
