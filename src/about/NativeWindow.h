#pragma once

class QWidget;

// Enables or disables a top-level window as its user meets it: its widgets, and on Windows its
// window handle too, so that Windows itself refuses the window's input and, at a click on it,
// beeps and flashes the window that it owns (as it does for a window behind a modal dialog).
void setWindowEnabled(QWidget *window, bool enabled);
