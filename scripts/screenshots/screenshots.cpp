// Drives the program to the states worth showing and saves a picture of each window.
// Usage: lesomer_screenshots OUTPUT_FOLDER
#include "app/Application.h"
#include "app/ProgramWindows.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "core/Clock.h"

#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

namespace {

// Ten rounds of event handling and a 30 ms wait, some 300 ms in all, let pending layouts, paints
// and short timers finish before a picture is taken.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

// Settles first, so callers can save right after a click. A picture that cannot be written is
// reported on stderr and the run goes on to the next.
void save(QWidget *window, const QDir &folder, const QString &name)
{
    settle();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path))
        QTextStream(stderr) << "cannot write " << path << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: lesomer_screenshots OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the output folder itself, with any missing parents.
    folder.mkpath(QStringLiteral("."));
    // The pictures show one day, whatever day they are made on.
    Clock::setToday(QDate(2026, 12, 31));

    ProgramWindows windows;
    TForm1 &mainWindow = windows.main;
    TForm2 &about = windows.about;
    TForm3 &report = windows.report;
    mainWindow.show();
    settle();

    auto *tabs = mainWindow.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // One category for each indicator, taken by indexOf(key).
    const int picks[] = {2, 2, 3, 5, 4};
    for (IndicatorKey key : kIndicatorKeys) {
        AssessmentPage *page = mainWindow.page(key);
        tabs->setCurrentWidget(page);
        page->chooseCategory(picks[indexOf(key)]);
        page->processButton()->click();
        // indexOf() counts from 0 and the file names from 1: the first indicator's picture is
        // page1.png.
        save(&mainWindow, folder, QStringLiteral("page%1").arg(indexOf(key) + 1));
    }
    tabs->setCurrentWidget(mainWindow.generalPage());
    // Taken before any option is clicked here, to show the page ahead of its results.
    save(&mainWindow, folder, QStringLiteral("general"));
    const int generalPicks[] = {1, 2, 2, 3, 1};
    for (IndicatorKey key : kIndicatorKeys)
        mainWindow.generalPage()->option(key, generalPicks[indexOf(key)])->click();
    mainWindow.generalPage()->processButton()->click();
    save(&mainWindow, folder, QStringLiteral("general-results"));
    mainWindow.generalPage()->reportButton()->click();
    save(&report, folder, QStringLiteral("report"));
    // trigger() has to return for the next picture to be taken, which works because About is shown
    // without a modal loop of its own.
    mainWindow.findChild<QAction *>(QStringLiteral("N6"))->trigger();
    save(&about, folder, QStringLiteral("about"));
    // The main window as it looks behind About: as it looks without it.
    tabs->setCurrentWidget(mainWindow.page(IndicatorKey::SoilDensity));
    // grab() renders the widget itself, not the screen, so About lying over the window does not
    // appear in the picture. Switching the tab from code works while About blocks the window, as
    // only input is held back.
    save(&mainWindow, folder, QStringLiteral("behind-about"));
    return 0;
}
