#include "Startup.h"

#include "About_Pr.h"
#include "Application.h"
#include "Main_Un.h"
#include "Report.h"

int runProgram(Application &application, const std::function<void(QWidget *)> &shown)
{
    application.loadQtTranslation(QLocale::system());

    // The first window created is the main one; the other two wait hidden.
    TForm1 mainWindow;
    TForm2 about(&mainWindow);
    TForm3 report;
    mainWindow.setCompanions(&about, &report);

    mainWindow.show();
    if (shown)
        shown(&mainWindow);
    return application.exec();
}
