// The General page: its picks, its Process, Report and Reset, the shown and hidden events, and
// the window height, through the real widgets.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Keeps empty parts, so a blank line stays at its place and line n belongs to the n-th indicator.
// An empty box therefore gives a list of one empty string, not an empty list, which is why the
// emptiness checks read toPlainText() instead.
QStringList listLines(const QPlainTextEdit *list)
{
    return list->toPlainText().split(QLatin1Char('\n'));
}

// Builds the text the conclusions box should hold, one line per indicator in the order of
// kIndicatorKeys. A pick of 0 means nothing chosen and gives an empty line instead of being left
// out: {2, 0, 4, 0, 1} gives five lines, with those at indexes 1 and 3 empty.
QStringList expectedConclusions(const Picks &picks)
{
    QStringList lines;
    for (IndicatorKey key : kIndicatorKeys) {
        const int position = picks.at(indexOf(key));
        // Category positions count from 1, so 0 is sorted out here before it can reach category().
        lines.append(position ? Catalogue::indicator(key).category(position).conclusion.toString()
                              : QString());
    }
    return lines;
}

// The counterpart of expectedConclusions() for the recommendations box, with the same order and
// the same empty line for a pick of 0, so one index finds an indicator in both lists.
QStringList expectedRecommendations(const Picks &picks)
{
    QStringList lines;
    for (IndicatorKey key : kIndicatorKeys) {
        const int position = picks.at(indexOf(key));
        lines.append(
                position ? Catalogue::indicator(key).category(position).recommendation.toString()
                         : QString());
    }
    return lines;
}

// Flattens the options of all the frames into one list, for checks that must hold whichever frame
// an option is in. Options are numbered from 1, like the catalogue's categories.
QList<QRadioButton *> generalOptions(GeneralPage *general)
{
    QList<QRadioButton *> options;
    for (IndicatorKey key : kIndicatorKeys) {
        for (int i = 1; i <= Catalogue::indicator(key).categoryCount(); ++i)
            options.append(general->option(key, i));
    }
    return options;
}

// Presses a button from the keyboard, as a user who tabbed to it does.
void press(QPushButton *button)
{
    // The button must hold the focus before it acts: a command may disable its own button, and
    // where the focus goes then is what focusStaysInView() looks at. Qt fires the click when Space
    // is released, and keyClick() sends both press and release.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

// Names the main window's focus widget when the user cannot see it; empty when it is in view.
QString focusOutOfView(const Program &program)
{
    // This is the window's own record of its focus child, so it can be read even while another
    // window is active.
    const QWidget *focus = program.main.focusWidget();
    if (!focus)
        return QStringLiteral("no focus widget");
    // isVisible() alone is not enough: a control lying past the lower edge of a shortened page
    // still counts as visible, but its visible region is empty.
    if (!focus->isVisible() || focus->visibleRegion().isEmpty())
        return focus->objectName() + QStringLiteral(" has the focus out of view");
    return {};
}

} // namespace

// Lets Picks travel in a QVariant, as the "picks" test column needs. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Picks)

class GeneralTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        QCOMPARE(general->objectName(), QStringLiteral("TabSheet6"));
        // Listed in the order of kIndicatorKeys, because indexOf(key) picks the name; the numbers
        // in the names do not follow that order.
        const QStringList frames
                = {"GroupBox6", "GroupBox5", "GroupBox7", "GroupBox8", "GroupBox10"};
        for (IndicatorKey key : kIndicatorKeys) {
            QCOMPARE(general->frame(key)->objectName(), frames.at(indexOf(key)));
            for (int i = 1; i <= Catalogue::indicator(key).categoryCount(); ++i)
                QCOMPARE(general->option(key, i)->text(),
                         Catalogue::indicator(key).category(i).option.toString());
        }
        QCOMPARE(general->option(IndicatorKey::SoilDensity, 2)->objectName(),
                 QStringLiteral("RadioButton16"));
        QCOMPARE(general->option(IndicatorKey::TreeStand, 5)->objectName(),
                 QStringLiteral("RadioButton40"));
        // The space at the end belongs to the caption; the comparison is exact and fails without
        // it.
        QCOMPARE(general->frame(IndicatorKey::CampDensity)->title(),
                 QStringLiteral("Количество стоянок "));
        QCOMPARE(general->frame(IndicatorKey::TreeStand)->title(),
                 QStringLiteral("Определение стадии дегрессии древостоя "));
        // Process is on before anything is picked, so an empty page can be processed too;
        // windowHeight() relies on this.
        const CommandFlags flags = flagsOf(general);
        QVERIFY(flags.process && !flags.report && !flags.reset);
        QVERIFY(general->conclusionsList()->toPlainText().isEmpty());
        // The page is not the current tab here, so isVisible() would be false whatever the frame's
        // own state. isVisibleTo() asks whether the frame would show if the page did.
        QVERIFY(!program.control<QFrame>("Bevel12")->isVisibleTo(general));
    }

    // Each row holds one position per indicator, counted from 1, in the order camp density, soil
    // density, herb cover, undergrowth, tree stand. No row has a 0, so every expected line has a
    // text; gaps are left to unpickedFramesGiveEmptyLines().
    void processAllFive_data()
    {
        QTest::addColumn<Picks>("picks");
        QTest::addRow("lightest") << Picks {1, 1, 1, 1, 1};
        QTest::addRow("heaviest") << Picks {3, 2, 5, 5, 5};
        QTest::addRow("mixed") << Picks {2, 2, 3, 4, 2};
    }

    void processAllFive()
    {
        QFETCH(Picks, picks);
        Program program;
        GeneralPage *general = program.main.generalPage();
        // Tabs 0 to 4 are the indicator pages in key order, and 5 is the General page. Showing it
        // resets those pages, so it has to come before the picks.
        showPage(program, 5);
        // The date the user gives here is the survey's: every page carries it.
        const QDate surveyDate(2024, 3, 15);
        general->datePicker()->setDate(surveyDate);
        pickOnGeneralPage(program, picks);
        click(general->processButton());

        // The window grows to make room for the results. The tab widget is 54 pixels lower than
        // the window: 677 - 54 = 623.
        QCOMPARE(program.main.outerHeight(), 677);
        QCOMPARE(program.control<QTabWidget>("PageControl1")->height(), 623);
        QVERIFY(program.control<QFrame>("Bevel12")->isVisible());
        QCOMPARE(listLines(general->conclusionsList()), expectedConclusions(picks));
        QCOMPARE(listLines(general->recommendationsList()), expectedRecommendations(picks));
        const CommandFlags flags = flagsOf(general);
        QVERIFY(!flags.process && flags.report && flags.reset);
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            const PageResult result = page->result();
            // The page's result holds the date as text, so the expected text comes from
            // systemShortDate() and no format is written out here.
            QCOMPARE(result.date, systemShortDate(surveyDate));
            QCOMPARE(page->datePicker()->date(), surveyDate);
            QCOMPARE(result.conclusion, expectedConclusions(picks).at(indexOf(key)));
            QVERIFY(page->reportButton()->isEnabled() && page->resetButton()->isEnabled());
        }
        // The results area is in view now, and only now.
        auto *conclusions = general->conclusionsList();
        // Positions are compared because a box beyond the page's lower edge is cut off without
        // being hidden. After Process its bottom lies within the page; after Reset its top is at
        // or past the page's end.
        QVERIFY(conclusions->geometry().bottom() < general->height());
        click(general->resetButton());
        QVERIFY(conclusions->geometry().top() >= general->height());
    }

    void unpickedFramesGiveEmptyLines()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        // A 0 leaves that frame unpicked. The program is new, so those pages have no earlier
        // result to give and their lines must be empty.
        const Picks picks = {2, 0, 4, 0, 1};
        pickOnGeneralPage(program, picks);
        click(general->processButton());
        const QStringList conclusions = listLines(general->conclusionsList());
        QCOMPARE(conclusions.size(), 5);
        QCOMPARE(conclusions, expectedConclusions(picks));
        QVERIFY(conclusions.at(1).isEmpty() && conclusions.at(3).isEmpty());
        QCOMPARE(listLines(general->recommendationsList()), expectedRecommendations(picks));
    }

    void secondProcessRepeatsEarlierResults()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        pickOnGeneralPage(program, {1, 2, 3, 4, 5});
        click(general->processButton());
        // Reset empties the General lists and picks and turns Process back on, but the indicator
        // pages keep their results. That is why the next Process, with a single pick, still fills
        // five lines: {1, 2, 3, 4, 5} followed by {3, 0, 0, 0, 0} reads as {3, 2, 3, 4, 5}.
        click(general->resetButton());
        QVERIFY(general->conclusionsList()->toPlainText().isEmpty());
        pickOnGeneralPage(program, {3, 0, 0, 0, 0});
        click(general->processButton());
        // The camp sites give their new result; the others repeat what their pages still show.
        QCOMPARE(listLines(general->conclusionsList()), expectedConclusions({3, 2, 3, 4, 5}));
        QCOMPARE(listLines(general->recommendationsList()),
                 expectedRecommendations({3, 2, 3, 4, 5}));
    }

    void showingResetsTheFivePages()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            // Set before process(), so that each page has an old date, a choice and a full result
            // to lose when the General page is shown.
            page->datePicker()->setDate(QDate(2019, 6, 1));
            page->chooseCategory(1);
            page->process();
            page->chooseCategory(2); // Process on again; Reset must leave it so
        }
        // Make earlier General state to see that showing leaves it alone.
        general->option(IndicatorKey::HerbCover, 2)->setChecked(true);
        // Taken before the page is shown, as the baseline for the check that the reset clears the
        // results but leaves each Process button as it was.
        const QList<bool> processBefore = [&] {
            QList<bool> flags;
            for (IndicatorKey key : kIndicatorKeys)
                flags.append(program.main.page(key)->processButton()->isEnabled());
            return flags;
        }();

        showPage(program, 5);
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            QCOMPARE(page->datePicker()->date(), Clock::today());
            QCOMPARE(page->chosenCategory(), 0);
            const PageResult result = page->result();
            QVERIFY(result.date.isEmpty() && result.value.isEmpty() && result.conclusion.isEmpty()
                    && result.recommendation.isEmpty());
            QVERIFY(!page->reportButton()->isEnabled() && !page->resetButton()->isEnabled());
            QCOMPARE(page->processButton()->isEnabled(), processBefore.at(indexOf(key)));
        }
        QVERIFY(general->option(IndicatorKey::HerbCover, 2)->isChecked());
        // Showing the page does not bring out the results area; the window keeps its short height
        // until a Process on this page.
        QCOMPARE(program.main.outerHeight(), 500);
    }

    // Reaches the General page without showPage(), to prove that the reset follows from the change
    // of tab and not from one way of making it.
    void keyboardSwitchAlsoResets()
    {
        Program program;
        auto *tabs = program.control<QTabWidget>("PageControl1");
        AssessmentPage *camp = program.main.page(IndicatorKey::CampDensity);
        camp->chooseCategory(1);
        camp->process();
        tabs->setFocus();
        // The window opens on tab 0, so five steps of Ctrl+Tab end on tab 5.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 5);
        QVERIFY(camp->result().date.isEmpty());
    }

    void nothingAtStart()
    {
        // The window opens on the first page: the General page has been neither shown nor hidden.
        Program program;
        AssessmentPage *camp = program.main.page(IndicatorKey::CampDensity);
        camp->chooseCategory(2);
        camp->process();
        showPage(program, 1);
        showPage(program, 0);
        // The result outlives a change between indicator pages, since the General page took no
        // part in it. The text ends in a space, which the exact comparison expects.
        QCOMPARE(camp->result().value, QStringLiteral("Более одной и не более двух "));
    }

    // Shows how a General pick and its page can drift apart: the page is reset when the General
    // page is shown, while the radio button stays checked.
    void stalePickDoesNothing()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        AssessmentPage *camp = program.main.page(IndicatorKey::CampDensity);
        showPage(program, 5);
        click(general->option(IndicatorKey::CampDensity, 1));
        QCOMPARE(camp->chosenCategory(), 1);
        showPage(program, 0);
        showPage(program, 5); // the shown-reset unchooses page 1; the General pick stays
        QVERIFY(general->option(IndicatorKey::CampDensity, 1)->isChecked());
        QCOMPARE(camp->chosenCategory(), 0);
        // Clicking a radio button that is already checked does not change its state, and the page
        // stays without a category.
        click(general->option(IndicatorKey::CampDensity, 1));
        QCOMPARE(camp->chosenCategory(), 0);
        click(general->processButton()); // Reset is offered only after a Process
        click(general->resetButton());
        // With the option unchecked, the next click is a real change again and reaches the page,
        // as the last two checks show.
        QVERIFY(!general->option(IndicatorKey::CampDensity, 1)->isChecked());
        click(general->option(IndicatorKey::CampDensity, 1));
        QVERIFY(general->option(IndicatorKey::CampDensity, 1)->isChecked());
        QCOMPARE(camp->chosenCategory(), 1);
    }

    void pickEnablesTheMirroredProcess()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        AssessmentPage *soil = program.main.page(IndicatorKey::SoilDensity);
        showPage(program, 5);
        QVERIFY(!soil->isBuilt()); // the pick makes the page, and binds its handlers first
        click(general->option(IndicatorKey::SoilDensity, 2));
        QVERIFY(soil->categoryButton(2)->isChecked());
        QVERIFY(soil->processButton()->isEnabled());
        // A second pick in the same frame moves both sides: the General page drops option 2 and
        // the soil page goes over to category 1.
        click(general->option(IndicatorKey::SoilDensity, 1));
        QVERIFY(!general->option(IndicatorKey::SoilDensity, 2)->isChecked());
        QVERIFY(soil->categoryButton(1)->isChecked());
        // One way only: the page's own choice leaves the General options alone.
        showPage(program, 1);
        click(soil->categoryButton(2));
        QVERIFY(general->option(IndicatorKey::SoilDensity, 1)->isChecked());
    }

    // Separates what the General page's Reset touches from what it leaves. Its own date, picks,
    // lists, buttons and window height go back to the start; on the indicator pages the results
    // and button states stay.
    void resetReach()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        pickOnGeneralPage(program, {2, 1, 4, 3, 5});
        click(general->processButton());
        // Changed after Process, so that Reset has a date other than today's to put back.
        general->datePicker()->setDate(QDate(2020, 2, 2));
        QList<PageResult> before;
        QList<bool> processBefore;
        for (IndicatorKey key : kIndicatorKeys) {
            before.append(program.main.page(key)->result());
            processBefore.append(program.main.page(key)->processButton()->isEnabled());
        }

        click(general->resetButton());
        QCOMPARE(general->datePicker()->date(), Clock::today());
        const CommandFlags flags = flagsOf(general);
        QVERIFY(flags.process && !flags.report && !flags.reset);
        QCOMPARE(program.main.outerHeight(), 500);
        QVERIFY(!program.control<QFrame>("Bevel12")->isVisible());
        QVERIFY(general->conclusionsList()->toPlainText().isEmpty());
        QVERIFY(general->recommendationsList()->toPlainText().isEmpty());
        for (QRadioButton *option : generalOptions(general))
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        const int kept[] = {2, 1, 4, 3, 0}; // only the tree stand loses its category
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            // A page's choice and its shown result are separate: the tree stand ends with category
            // 0, yet the next two checks still find its earlier conclusion and recommendation.
            QCOMPARE(page->chosenCategory(), kept[indexOf(key)]);
            QCOMPARE(page->result().conclusion, before.at(indexOf(key)).conclusion);
            QCOMPARE(page->result().recommendation, before.at(indexOf(key)).recommendation);
            QCOMPARE(page->processButton()->isEnabled(), processBefore.at(indexOf(key)));
            QVERIFY(page->reportButton()->isEnabled());
        }
    }

    void focusStaysInView_data() { addPageRows(); }

    // After every command, from the keyboard, the focus is on a control the user can see.
    void focusStaysInView()
    {
        QFETCH(int, page);
        Program program;
        // Keyboard focus is real only in an active window, so the test stops here if the window
        // cannot be activated.
        QVERIFY(activateMainWindow(program));
        showPage(program, page);
        // Page 5 has to be sorted out first: kIndicatorKeys has entries for pages 0 to 4 only.
        if (page == 5)
            pickOnGeneralPage(program, {1, 2, 3, 4, 5});
        else
            click(program.main.page(kIndicatorKeys[page])->categoryButton(1));
        const auto [process, report, reset] = pageCommands(program, page);
        // Process comes first because Report and Reset come on with it. The second round goes from
        // Process straight to Reset, without the report window in between.
        for (QPushButton *command : {process, report, reset, process, reset}) {
            press(command);
            if (command == report) {
                // Report brings up a window of its own. It is put away and the main window made
                // active again, so that the check below and the next key press concern the main
                // window.
                program.report.hide();
                QVERIFY(activateMainWindow(program));
            }
            const QString outOfView = focusOutOfView(program);
            QVERIFY2(outOfView.isEmpty(),
                     qPrintable(command->text() + QStringLiteral(": ") + outOfView));
        }
        // Nor does Tab ever lead out of view: once round every control of the page.
        for (int step = 0; step < 60; ++step) {
            // The focus widget is read anew at each step because Tab moves it; the check before
            // has already ruled out a null one. The last command was Reset, so on the General page
            // this round runs with the window short and the results area below its edge.
            QTest::keyClick(program.main.focusWidget(), Qt::Key_Tab);
            const QString outOfView = focusOutOfView(program);
            QVERIFY2(outOfView.isEmpty(), qPrintable(outOfView));
        }
    }

    // Each row is a small script of words parted by spaces: "p" for Process, "r" for Reset,
    // "leave" for another tab and "back" for the General page. Leaving shortens the window and
    // coming back does not lengthen it, though Process is still off; the last row therefore needs
    // "r" before its second "p".
    void windowHeight_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("height");
        QTest::addRow("start") << "" << 500;
        QTest::addRow("process") << "p" << 677;
        QTest::addRow("reset") << "p r" << 500;
        QTest::addRow("leave") << "p leave" << 500;
        QTest::addRow("leave and come back") << "p leave back" << 500;
        QTest::addRow("process again after coming back") << "p leave back r p" << 677;
    }

    void windowHeight()
    {
        QFETCH(QString, steps);
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        // The empty script of the "start" row gives no steps at all. A word other than the four
        // below matches no branch and does nothing.
        for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
            if (step == "p")
                click(general->processButton());
            else if (step == "r")
                click(general->resetButton());
            else if (step == "leave")
                showPage(program, 2);
            else if (step == "back")
                showPage(program, 5);
        }
        QTEST(program.main.outerHeight(), "height");
        // The difference holds at both heights: 500 gives 446, and 677 gives 623.
        QCOMPARE(program.control<QTabWidget>("PageControl1")->height(),
                 program.main.outerHeight() - 54);
        QCOMPARE(program.main.width(), 742);
    }

    void combinedReport()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        general->datePicker()->setDate(QDate(2024, 3, 15));
        pickOnGeneralPage(program, {1, 2, 3, 4, 5});
        click(general->processButton());
        click(general->reportButton());
        const QStringList lines = program.report.reportLines();
        QCOMPARE(lines.size(), 52);
        QVERIFY(program.report.isVisible());
        QCOMPARE(program.report.proposedFileName(), QStringLiteral("Общий мониторинг-отчет"));
        const QStringList titles
                = {"ПЛОТНОСТЬ СТОЯНОК ТУРИСТОВ", "ПЛОТНОСТЬ ПОЧВЫ",
                   "ИЗМЕНЕНИЕ ТРАВЯНИСТОГО ПОКРОВА", "ИЗМЕНЕНИЕ ПОДЛЕСКА", "ИЗМЕНЕНИЕ ДРЕВОСТОЯ"};
        // The line at which each indicator's section begins, counted from 0. They are written out
        // because the sections differ in length: the herb cover's runs from 23 to 31, nine lines,
        // and the others have ten.
        const int starts[] = {3, 13, 23, 32, 42};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(lines.at(starts[i]), titles.at(i));
            QCOMPARE(lines.at(starts[i] + 2), QStringLiteral("      15.03.2024"));
        }
        QCOMPARE(lines.at(32 - 2), "      " + expectedRecommendations({1, 2, 3, 4, 5}).at(2));

        // Leaving and coming back resets the pages; the Report command stays, with blank values.
        showPage(program, 0);
        showPage(program, 5);
        QVERIFY(general->reportButton()->isEnabled());
        click(general->reportButton());
        const QStringList blank = program.report.reportLines();
        // Blank values keep their lines, so the length and the section starts are the same as in
        // the filled report; a blank line still carries its indent of six spaces.
        QCOMPARE(blank.size(), 52);
        for (int start : starts) {
            QCOMPARE(blank.at(start + 2), QStringLiteral("      "));
            QCOMPARE(blank.at(start + 4), QStringLiteral("      "));
            QCOMPARE(blank.at(start + 6), QStringLiteral("      "));
        }
    }

    void pageReportMatchesTheLists()
    {
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        pickOnGeneralPage(program, {3, 1, 2, 5, 4});
        click(general->processButton());
        const QStringList conclusions = listLines(general->conclusionsList());
        for (IndicatorKey key : kIndicatorKeys) {
            // The button's own click() is used because these pages are not the current tab, so
            // there is nothing on screen for a mouse to hit. It does nothing on a disabled button,
            // so it relies on the General Process having turned Report on.
            program.main.page(key)->reportButton()->click();
            QCOMPARE(program.report.reportLines().at(9), "      " + conclusions.at(indexOf(key)));
        }
    }
};

// The test class is declared in this source file, so the code moc generates for its Q_OBJECT has
// to be included below, after the class.
LESOMER_TEST_MAIN(GeneralTest)
#include "tst_general.moc"
