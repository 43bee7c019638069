/*
 * Predicts, in plain values, what the program under test shows after each user action. Selecting a
 * category marks a page for Process, Process copies the catalogue's texts into the page, and a
 * report is built from those copies, so a later choice stays out of it until Process runs again.
 * The click methods act only while their button's flag is on, then hand over to the private steps.
 * The General page works on the same five pages through its frames, so its actions and theirs
 * share one state.
 */
#include "ReferenceModel.h"

#include "TestSupport.h"

#include <QLocale>

namespace model {

namespace {

const Indicator &indicatorOf(int page)
{
    return Catalogue::indicator(kIndicatorKeys.at(page));
}

const QString kIndent = QStringLiteral("      ");

} // namespace

Program::Program(QDate today_) : today(today_)
{
    for (Page &page : pages)
        page.date = today;
    general.date = today;
}

QStringList header()
{
    return {QString(), QStringLiteral("                    ЛЕСОМЕР: ОТЧЕТ"), QString()};
}

void Program::choose(int page, int position)
{
    Page &p = pages.at(page);
    // The same position again is no change: after category 2 is processed, choosing 2 once more
    // leaves Process off, while choosing 1 turns it on.
    if (p.chosen == position)
        return;
    p.chosen = position;
    p.process = true;
}

void Program::process(int page)
{
    Page &p = pages.at(page);
    p.report = true;
    p.reset = true;
    p.dateText = systemShortDate(p.date);
    // With nothing chosen only the date and the flags change; the other texts stay as they were,
    // which is empty after a reset.
    if (p.chosen) {
        const Category &category = indicatorOf(page).category(p.chosen);
        p.value = category.option.toString();
        p.conclusion = category.conclusion.toString();
        p.recommendation = category.recommendation.toString();
    }
    p.process = false;
}

void Program::reset(int page)
{
    // Process is left alone on purpose of the rule: choose 1, Process, choose 2, Reset ends with
    // no choice but Process still on.
    Page &p = pages.at(page);
    p.report = false;
    p.reset = false;
    p.date = today;
    p.chosen = 0;
    p.dateText.clear();
    p.value.clear();
    p.conclusion.clear();
    p.recommendation.clear();
}

QStringList Program::block(int page) const
{
    const Indicator &indicator = indicatorOf(page);
    const Page &p = pages.at(page);
    QStringList lines = {indicator.reportTitle.toString(),
                         QStringLiteral("Указанная дата проведения исследования:"),
                         kIndent + p.dateText,
                         indicator.valueCaption.toString(),
                         kIndent + p.value,
                         QStringLiteral("Вывод: "),
                         kIndent + p.conclusion};
    // Herb cover's report has no recommendations heading, yet its recommendation line still
    // follows.
    if (kIndicatorKeys.at(page) != IndicatorKey::HerbCover)
        lines.append(QStringLiteral("Рекомендации: "));
    lines << kIndent + p.recommendation << QString();
    return lines;
}

void Program::chooseCategory(int page, int position)
{
    choose(page, position);
}

void Program::clickProcess(int page)
{
    if (pages.at(page).process)
        process(page);
}

void Program::clickReset(int page)
{
    if (pages.at(page).reset)
        reset(page);
}

void Program::clickReport(int page)
{
    if (!pages.at(page).report)
        return;
    reportLines = header() + block(page);
    reportShown = true;
    proposedFileName = indicatorOf(page).suggestedFileName.toString();
}

void Program::setDate(int page, QDate date)
{
    // The General tab is 5, one past the last index of pages, so it must be told apart before
    // pages.at is reached.
    if (page == kGeneralTab)
        general.date = date;
    else
        pages.at(page).date = date;
}

void Program::switchTab(int index)
{
    if (index == tab)
        return;
    const int previous = tab;
    tab = index;
    // Arriving at the General tab empties all five pages; the General page's own picks and results
    // are not touched here.
    if (index == kGeneralTab) {
        for (int page = 0; page < 5; ++page)
            reset(page);
    }
    if (previous == kGeneralTab)
        outerHeight = 500;
}

void Program::generalPick(int frame, int position)
{
    // The frame's pick is compared, not the page's choice, which choose then checks for itself.
    if (general.picks.at(frame) == position)
        return;
    general.picks.at(frame) = position;
    choose(frame, position);
}

void Program::clickGeneralProcess()
{
    if (!general.process)
        return;
    general.report = true;
    general.process = false;
    general.reset = true;
    outerHeight = 677;
    general.resultsLine = true;
    general.conclusions.clear();
    general.recommendations.clear();
    for (int page = 0; page < 5; ++page) {
        pages.at(page).date = general.date; // the survey's date, given on the General page
        // Called directly, so a page is processed whether or not its own Process is on.
        process(page);
    }
    // Each page adds an entry even when its text is empty, so both lists end with five.
    for (const Page &p : pages) {
        general.conclusions.append(p.conclusion);
        general.recommendations.append(p.recommendation);
    }
}

void Program::clickGeneralReport()
{
    if (!general.report)
        return;
    reportLines = header();
    for (int page = 0; page < 5; ++page)
        reportLines += block(page);
    reportShown = true;
    proposedFileName = QStringLiteral("Общий мониторинг-отчет");
}

void Program::clickGeneralReset()
{
    if (!general.reset)
        return;
    general.date = today;
    general.reset = false;
    general.report = false;
    general.process = true;
    outerHeight = 500;
    general.resultsLine = false;
    general.conclusions.clear();
    general.recommendations.clear();
    general.picks.fill(0);
    // RadioButton16 ... RadioButton40 take in the tree stand's own buttons, 31 ... 35.
    pages.at(indexOf(IndicatorKey::TreeStand)).chosen = 0;
}

} // namespace model
