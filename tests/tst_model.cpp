// Random sequences of user events, applied to the real widgets and to the reference model; after
// every step everything the user can see must agree with the model. A failure shrinks to a
// minimal sequence and prints it.
//
// The run is fixed (seed and count) so that CI repeats it; LESOMER_MODEL_PARAMS takes RapidCheck's
// parameters for a longer run, e.g. LESOMER_MODEL_PARAMS="max_success=5000 max_size=200".
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/ClickableLabel.h"
#include "model/ReferenceModel.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <sstream>

namespace {

using Model = model::Program;

// One run's widgets, the counterpart of the Model that RapidCheck carries beside it. The property
// builds one for every sequence, shrunk ones included, so that a run starts with fresh widgets.
struct Sut
{
    Program program;
};

long long g_steps = 0;
long long g_sequences = 0;

std::string text(const QString &value)
{
    return value.toStdString();
}

// Takes the zero-based index used for pages and frames; callers must rule out the General tab
// first. The count is also the highest position, since positions start at 1.
int categoryCount(int page)
{
    return Catalogue::indicator(kIndicatorKeys.at(page)).categoryCount();
}

// Tells where a category can also be chosen by clicking its text. On Undergrowth position 3 gives
// false and position 4 true; on TreeStand every position gives true.
bool hasOptionText(int page, int position)
{
    const IndicatorKey key = kIndicatorKeys.at(page);
    return (key == IndicatorKey::Undergrowth && position >= 4) || key == IndicatorKey::TreeStand;
}

// Everything the user can see, compared with the model; the first difference, or nothing.
std::string difference(const Model &m, Sut &sut)
{
    std::ostringstream out;
    // Only the first mismatch is kept: once something is written, tellp() is no longer 0 and later
    // calls add nothing. An empty result therefore means agreement, so the text passed must not be
    // empty.
    auto expect = [&out](bool same, const std::string &what) {
        if (!same && out.tellp() == 0)
            out << what;
    };
    TForm1 &main = sut.program.main;
    auto *tabs = main.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    expect(tabs->currentIndex() == m.tab, "current page");
    expect(main.outerHeight() == m.outerHeight,
           "window height " + std::to_string(main.outerHeight()) + " instead of "
                   + std::to_string(m.outerHeight));
    for (int i = 0; i < 5; ++i) {
        AssessmentPage *page = main.page(kIndicatorKeys.at(i));
        const model::Page &p = m.pages.at(i);
        const std::string name = "page " + std::to_string(i + 1) + ": ";
        // Before a page is built there are no widgets to read. The model's page must then still
        // have no choice, empty date and value fields and all three buttons disabled.
        if (!page->isBuilt()) {
            expect(p.chosen == 0 && p.dateText.isEmpty() && p.value.isEmpty() && !p.process
                           && !p.report && !p.reset,
                   name + "not made yet, but the model has it changed");
            continue;
        }
        expect(page->datePicker()->date() == p.date, name + "survey date");
        // Checks each button, not just the chosen one, so a second checked button shows up too.
        // With chosen at 2, only button 2 may be checked; with 0, none.
        for (int k = 1; k <= categoryCount(i); ++k)
            expect(page->categoryButton(k)->isChecked() == (p.chosen == k),
                   name + "category " + std::to_string(k) + " checked state");
        expect(page->dateField()->text() == p.dateText,
               name + "date field '" + text(page->dateField()->text()) + "' instead of '"
                       + text(p.dateText) + "'");
        expect(page->valueField()->text() == p.value, name + "value field");
        expect(page->conclusionLabel()->text() == p.conclusion, name + "conclusion");
        expect(page->recommendationLabel()->text() == p.recommendation, name + "recommendation");
        expect(page->processButton()->isEnabled() == p.process, name + "Process enabled");
        expect(page->reportButton()->isEnabled() == p.report, name + "Report enabled");
        expect(page->resetButton()->isEnabled() == p.reset, name + "Reset enabled");
    }
    GeneralPage *general = main.generalPage();
    const model::General &g = m.general;
    if (!general->isBuilt()) {
        // Unlike the indicator pages, the General page starts with Process enabled, so its
        // untouched state is no picks, Process on, Report and Reset off.
        expect(g.picks == std::array<int, 5> {} && g.process && !g.report && !g.reset
                       && g.conclusions.isEmpty(),
               "General page not made yet, but the model has it changed");
    } else {
        expect(general->datePicker()->date() == g.date, "General date");
        for (int f = 0; f < 5; ++f) {
            for (int k = 1; k <= categoryCount(f); ++k)
                expect(general->option(kIndicatorKeys.at(f), k)->isChecked()
                               == (g.picks.at(f) == k),
                       "General option " + std::to_string(f + 1) + "." + std::to_string(k));
        }
        // The model keeps a list, the widget one text. Joining with newlines makes the order and
        // any blank entries part of the comparison.
        expect(general->conclusionsList()->toPlainText() == g.conclusions.join(QLatin1Char('\n')),
               "conclusions list");
        expect(general->recommendationsList()->toPlainText()
                       == g.recommendations.join(QLatin1Char('\n')),
               "recommendations list");
        expect(general->processButton()->isEnabled() == g.process, "General Process enabled");
        expect(general->reportButton()->isEnabled() == g.report, "General Report enabled");
        expect(general->resetButton()->isEnabled() == g.reset, "General Reset enabled");
        // isHidden() tells of the line's own flag; isVisible() would also be false while another
        // tab covers the General page, and a correct model would seem wrong.
        auto *line = general->findChild<QFrame *>(QStringLiteral("Bevel12"));
        expect(!line->isHidden() == g.resultsLine, "Bevel12 shown");
    }
    TForm3 &report = sut.program.report;
    expect(report.isVisible() == m.reportShown, "report window shown");
    expect(report.reportLines() == m.reportLines, "report lines");
    expect(report.proposedFileName() == m.proposedFileName, "proposed file name");
    return out.str();
}

// A step the user takes: it acts on the widgets, then the whole screen must match the model.
struct Step : rc::state::Command<Model, Sut>
{
    // RapidCheck passes the model as it was before the step and advances its own by calling apply
    // itself, so the comparison works on a copy. RC_FAIL throws: the sequence ends at the first
    // step that differs, and shrinking starts from there.
    void run(const Model &before, Sut &sut) const override
    {
        act(sut);
        Model after = before;
        apply(after);
        ++g_steps;
        const std::string different = difference(after, sut);
        if (!different.empty())
            RC_FAIL(different);
    }
    // act and apply must carry out the same user action with the same drawn values, one on the
    // widgets, the other on the model.
    virtual void act(Sut &sut) const = 0;
};

struct ChooseCategory final : Step
{
    int page, position;
    bool byText;
    explicit ChooseCategory(const Model &m) : page(m.tab)
    {
        // Must come before the draws: categoryCount(page) is meant for the indicator pages only. A
        // failed RC_PRE discards the step; it does not fail the test.
        RC_PRE(page < model::kGeneralTab);
        // The upper bound of inRange is excluded, hence the + 1: with 4 categories it draws from 1
        // to 4.
        position = *rc::gen::inRange(1, categoryCount(page) + 1);
        byText = hasOptionText(page, position) && *rc::gen::arbitrary<bool>();
    }
    // Shrinking removes steps. If the SwitchTab that led to this page goes, the step would click
    // on a page that is not shown; the shorter sequence is then rejected instead of reported as a
    // failure.
    void checkPreconditions(const Model &m) const override { RC_PRE(m.tab == page); }
    void apply(Model &m) const override { m.chooseCategory(page, position); }
    void act(Sut &sut) const override
    {
        AssessmentPage *p = sut.program.main.page(kIndicatorKeys.at(page));
        if (byText)
            click(p->optionText(position));
        else
            click(p->categoryButton(position));
    }
    void show(std::ostream &os) const override
    {
        os << "page " << page + 1 << ": choose category " << position
           << (byText ? " by its text" : " by its button");
    }
};

struct PageCommand final : Step
{
    // Drawn as a number from 0 to 2 and cast, so the values must stay consecutive from 0 and match
    // the range in the constructor.
    enum Which { Process, Report, Reset };
    int page;
    Which which;
    explicit PageCommand(const Model &m) : page(m.tab)
    {
        RC_PRE(page < model::kGeneralTab);
        which = Which(*rc::gen::inRange(0, 3));
    }
    void checkPreconditions(const Model &m) const override { RC_PRE(m.tab == page); }
    void apply(Model &m) const override
    {
        if (which == Process)
            m.clickProcess(page);
        else if (which == Report)
            m.clickReport(page);
        else
            m.clickReset(page);
    }
    void act(Sut &sut) const override
    {
        // Nothing asks whether the button is enabled, so clicks on disabled buttons are drawn too,
        // and the model has to agree about their effect.
        AssessmentPage *p = sut.program.main.page(kIndicatorKeys.at(page));
        click(which == Process          ? p->processButton()
                      : which == Report ? p->reportButton()
                                        : p->resetButton());
    }
    void show(std::ostream &os) const override
    {
        os << "page " << page + 1 << ": click "
           << (which == Process          ? "Process"
                       : which == Report ? "Report"
                                         : "Reset");
    }
};

struct SwitchTab final : Step
{
    // Covers the five indicator tabs and General, and may draw the tab already shown. The step
    // needs no precondition, whatever tab is current.
    int index = *rc::gen::inRange(0, 6);
    explicit SwitchTab(const Model &) { }
    void apply(Model &m) const override { m.switchTab(index); }
    void act(Sut &sut) const override
    {
        QTabBar *bar = sut.program.main.findChild<QTabWidget *>(QStringLiteral("PageControl1"))
                               ->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    void show(std::ostream &os) const override { os << "switch to tab " << index + 1; }
};

struct SetDate final : Step
{
    int page;
    // From 400 days back to 399 ahead, more than a year either way.
    int days = *rc::gen::inRange(-400, 400);
    explicit SetDate(const Model &m) : page(m.tab) { }
    void checkPreconditions(const Model &m) const override { RC_PRE(m.tab == page); }
    // Counts from the model's own today, which the property takes from Clock::today(). act adds
    // the same days to Clock::today(), so both reach the same date.
    void apply(Model &m) const override { m.setDate(page, m.today.addDays(days)); }
    void act(Sut &sut) const override
    {
        QDateEdit *picker = page == model::kGeneralTab
                ? sut.program.main.generalPage()->datePicker()
                : sut.program.main.page(kIndicatorKeys.at(page))->datePicker();
        picker->setDate(Clock::today().addDays(days));
    }
    void show(std::ostream &os) const override
    {
        os << "page " << page + 1 << ": set the date " << days << " days from today";
    }
};

struct GeneralPick final : Step
{
    int frame, position;
    explicit GeneralPick(const Model &m)
    {
        RC_PRE(m.tab == model::kGeneralTab);
        frame = *rc::gen::inRange(0, 5);
        position = *rc::gen::inRange(1, categoryCount(frame) + 1);
    }
    void checkPreconditions(const Model &m) const override { RC_PRE(m.tab == model::kGeneralTab); }
    void apply(Model &m) const override { m.generalPick(frame, position); }
    void act(Sut &sut) const override
    {
        click(sut.program.main.generalPage()->option(kIndicatorKeys.at(frame), position));
    }
    void show(std::ostream &os) const override
    {
        os << "General: pick " << position << " in frame " << frame + 1;
    }
};

struct GeneralCommand final : Step
{
    enum Which { Process, Report, Reset };
    Which which;
    explicit GeneralCommand(const Model &m)
    {
        RC_PRE(m.tab == model::kGeneralTab);
        which = Which(*rc::gen::inRange(0, 3));
    }
    void checkPreconditions(const Model &m) const override { RC_PRE(m.tab == model::kGeneralTab); }
    void apply(Model &m) const override
    {
        if (which == Process)
            m.clickGeneralProcess();
        else if (which == Report)
            m.clickGeneralReport();
        else
            m.clickGeneralReset();
    }
    void act(Sut &sut) const override
    {
        GeneralPage *general = sut.program.main.generalPage();
        click(which == Process          ? general->processButton()
                      : which == Report ? general->reportButton()
                                        : general->resetButton());
    }
    void show(std::ostream &os) const override
    {
        os << "General: click "
           << (which == Process          ? "Process"
                       : which == Report ? "Report"
                                         : "Reset");
    }
};

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray params = qgetenv("LESOMER_MODEL_PARAMS");
        // RapidCheck reads RC_PARAMS when it first needs its configuration, so it is set here,
        // before the first check. Parameters from LESOMER_MODEL_PARAMS replace the whole default
        // string: without a seed among them RapidCheck picks its own, and the run differs each
        // time.
        qputenv("RC_PARAMS",
                params.isEmpty() ? "seed=20261231 max_success=400 max_size=120" : params);
    }

    void everySequenceMatchesTheModel()
    {
        const bool passed = rc::check("the screen follows the reference model", [] {
            ++g_sequences;
            Sut sut;
            const Model start(Clock::today());
            // Compared before the first step, because a difference present from the start would
            // otherwise be blamed on whichever step ran first.
            const std::string different = difference(start, sut);
            RC_ASSERT(different.empty());
            // Each new step is built from the model as the earlier steps left it, which is how the
            // constructors learn the current tab.
            rc::state::check(
                    start, sut,
                    rc::state::gen::execOneOfWithArgs<ChooseCategory, PageCommand, SwitchTab,
                                                      SetDate, GeneralPick, GeneralCommand>());
        });
        // Printed before the verdict, because QVERIFY leaves the method on failure. rc::check only
        // returns false when the property fails, so its result has to be handed to QtTest.
        qInfo("%lld sequences, %lld steps (shrinking included)", g_sequences, g_steps);
        QVERIFY(passed);
    }
};

LESOMER_TEST_MAIN(ModelTest)
#include "tst_model.moc"
