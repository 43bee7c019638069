/*
 * Runs the program from start-up to exit, with the windows living on this function's stack
 * throughout.
 */
#include "app/Startup.h"

#include "app/Application.h"
#include "app/ProgramWindows.h"
#include "app/RunningMark.h"

int runProgram(Application &application, const std::function<void(QWidget *)> &shown)
{
    markRunning();
    application.loadQtTranslation(QLocale::system());

    // The other two windows wait hidden.
    ProgramWindows windows;
    windows.main.show();
    // Calling an empty std::function would throw.
    if (shown)
        shown(&windows.main);
    return application.exec();
}
