// The program's own start-up, exactly as main() does it, ended at the main window's first paint;
// or, given a first use (about, page, general, general-results, report, save), that use made
// after the start as a user makes it, each of its steps timed from the click.
#include "FirstUse.h"
#include "about/About_Pr.h"
#include "app/Application.h"
#include "app/Main_Un.h"
#include "app/Startup.h"
#include "report/Report.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

// Builds the clicks for a use of the real program, under the same names as the bare Qt ones so
// that the printed times can be set side by side. The tab bar and the pages are looked up once,
// here, so the main window must already have them.
std::vector<FirstUse::Step> stepsOf(const QByteArray &use, TForm1 *main)
{
    const auto mainWindow = [main](QWidget *window) { return window == main; };
    const auto about = [](QWidget *window) { return qobject_cast<TForm2 *>(window) != nullptr; };
    const auto report = [](QWidget *window) { return qobject_cast<TForm3 *>(window) != nullptr; };
    QTabBar *tabs = main->findChild<QTabWidget *>()->tabBar();
    const auto tab = [tabs](int index) { return tabClick(tabs, index); };
    // Takes a function that finds the control, not the control itself, and calls it at the click.
    // A step can so name a button that an earlier step has yet to bring into being.
    const auto button = [](auto control) { return [control] { clickOn(control()); }; };
    // Searches the top-level windows at the click, after the report step has shown the report
    // window.
    const auto saveButton = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<TForm3 *>(window))
                return window->findChild<QToolButton *>(QStringLiteral("SpeedButton2"));
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QToolButton *>(nullptr);
    };
    AssessmentPage *campPage = main->page(IndicatorKey::CampDensity);
    GeneralPage *general = main->generalPage();

    if (use == "about") {
        return {{"about", menuClick(main->menuBar(), 1), about}};
    }
    if (use == "page")
        return {{"page", tab(1), mainWindow}};
    if (use == "general")
        return {{"general", tab(5), mainWindow}};
    if (use == "general-results") {
        // Opening the tab and picking option 1 for each indicator are untimed; every pick waits
        // for the main window to paint before the next. Only the process button's click is
        // printed.
        std::vector<FirstUse::Step> steps {{nullptr, tab(5), mainWindow}};
        for (IndicatorKey key : kIndicatorKeys)
            steps.push_back({nullptr, button([general, key] { return general->option(key, 1); }),
                             mainWindow});
        steps.push_back({"general-results", button([general] { return general->processButton(); }),
                         mainWindow});
        return steps;
    }
    // The way to a report: pick category 1 on the page, process it, press its report button. The
    // last click is timed for "report" and merely leads on to the dialog for "save".
    std::vector<FirstUse::Step> steps {
            {nullptr, button([campPage] { return campPage->categoryButton(1); }), mainWindow},
            {nullptr, button([campPage] { return campPage->processButton(); }), mainWindow},
            {use == "report" ? "report" : nullptr,
             button([campPage] { return campPage->reportButton(); }), report}};
    if (use == "save") {
        for (FirstUse::Step &step : saveDialogTwice(button(saveButton)))
            steps.push_back(std::move(step));
    } else if (use != "report") {
        qFatal("no such first use: %s", use.constData());
    }
    return steps;
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    const QByteArray use = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // Both live in main()'s frame, outside the callback that sets them up, so they last until
    // runProgram() returns.
    QuitOnFirstPaint quit;
    std::unique_ptr<FirstUse> firstUse;
    // The callback receives the main window and hooks in either the filter that ends the run at
    // the first paint or the steps that begin after it.
    return runProgram(application, [&](QWidget *mainWindow) {
        if (use.isEmpty())
            mainWindow->installEventFilter(&quit);
        else
            firstUse = std::make_unique<FirstUse>(mainWindow,
                                                  stepsOf(use, static_cast<TForm1 *>(mainWindow)));
    });
}
