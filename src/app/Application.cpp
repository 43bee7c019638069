#include "Application.h"

#include "ErrorBox.h"
#include "ProgramStyle.h"

#include <functional>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(new ProgramStyle); // the application takes ownership
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
