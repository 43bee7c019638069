#pragma once

#include <functional>

class Application;
class QWidget;

// The program's start: Qt's translation, the three windows in their fixed order, the main window
// shown, then the event loop until the main window closes. A caller may look at the shown main
// window before the loop runs (the start-up benchmark does).
int runProgram(Application &application, const std::function<void(QWidget *)> &shown = {});
