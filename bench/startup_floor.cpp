// The floor: a bare Qt main window with a menu bar and six empty tabs, ended at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Выход"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    auto *tabs = new QTabWidget;
    for (int i = 1; i <= 6; ++i)
        tabs->addTab(new QWidget, QStringLiteral("Страница %1").arg(i));
    window.setCentralWidget(tabs);
    tabs->setFixedSize(742, 446);
    QuitOnFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
