#include "About_Pr.h"
#include "Application.h"
#include "Main_Un.h"
#include "Report.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.loadQtTranslation(QLocale::system());

    // The first window created is the main one; the other two wait hidden.
    TForm1 mainWindow;
    TForm2 about(&mainWindow);
    TForm3 report;
    mainWindow.setCompanions(&about, &report);

    mainWindow.show();
    return application.exec();
}
