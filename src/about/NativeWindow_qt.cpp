#include "about/NativeWindow.h"

// The X11 and Wayland window systems keep no enabled state for a window: nothing to set.
void setNativeInputEnabled(QWidget *, bool) { }
