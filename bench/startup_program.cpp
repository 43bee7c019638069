// The program's own start-up, exactly as main() does it, ended at the main window's first paint.
#include "FirstPaint.h"
#include "app/Application.h"
#include "app/Startup.h"

#include <QWidget>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    QuitOnFirstPaint quit;
    return runProgram(application,
                      [&quit](QWidget *mainWindow) { mainWindow->installEventFilter(&quit); });
}
