/*
 * Gathers the options of all the indicators on one page and runs the assessment pages together. A
 * pick goes to optionPicked(), which chooses the same category on the matching assessment page;
 * process() hands each of those pages the survey date, lets it process, then reads its result into
 * the two lists. The pages, frames, option lists and the kFrames table share one index,
 * indexOf(key), so their order must agree. setResultsInView() signals whether the results are in
 * view and opens or closes the lists to the keyboard.
 */
#include "assessment/GeneralPage.h"

#include "assessment/AssessmentPage.h"
#include "assessment/CommandRow.h"
#include "common/ControlInput.h"
#include "common/DatePicker.h"
#include "common/TextStyle.h"
#include "common/Widgets.h"
#include "common/WrappingRadioButton.h"
#include "core/Clock.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <tuple>

namespace {

// One radio button. Its geometry is relative to the frame it sits in, and its caption comes from
// the catalogue.
struct GeneralOption
{
    const char *name;
    QRect geometry;
    bool wraps = false;
};

// One group of options. The span only points at its array, so that array needs static storage, as
// the tables below have.
struct GeneralFrame
{
    const char *name;
    QStringView caption;
    QRect geometry;
    bool infoStyle;
    std::span<const GeneralOption> options; // categories 1, 2, ... top to bottom
};

// The place in the array, not the number in the name, sets the category: RadioButton20 is category
// 1 and RadioButton18 is category 3.
constexpr GeneralOption kCampOptions[] = {
        {.name = "RadioButton20", .geometry = {7, 24, 113, 17}},
        {.name = "RadioButton19", .geometry = {7, 48, 143, 25}, .wraps = true},
        {.name = "RadioButton18", .geometry = {7, 80, 121, 17}},
};

constexpr GeneralOption kSoilOptions[] = {
        {.name = "RadioButton17", .geometry = {8, 32, 81, 17}},
        {.name = "RadioButton16", .geometry = {8, 64, 89, 17}},
};

// The names do not run in order here: RadioButton22 comes before RadioButton21, and sorting by
// name would swap categories 1 and 2.
constexpr GeneralOption kHerbOptions[] = {
        {.name = "RadioButton22", .geometry = {11, 17, 380, 17}, .wraps = true},
        {.name = "RadioButton21", .geometry = {11, 35, 380, 17}, .wraps = true},
        {.name = "RadioButton23", .geometry = {11, 54, 380, 17}, .wraps = true},
        {.name = "RadioButton24", .geometry = {11, 73, 380, 17}, .wraps = true},
        {.name = "RadioButton25", .geometry = {11, 93, 380, 14}, .wraps = true},
};

constexpr GeneralOption kUndergrowthOptions[] = {
        {.name = "RadioButton26", .geometry = {12, 14, 377, 17}},
        {.name = "RadioButton27", .geometry = {12, 30, 377, 17}},
        {.name = "RadioButton28", .geometry = {12, 46, 377, 17}},
        {.name = "RadioButton29", .geometry = {12, 63, 401, 17}, .wraps = true},
        {.name = "RadioButton30", .geometry = {12, 82, 401, 17}, .wraps = true},
};

constexpr GeneralOption kTreeStandOptions[] = {
        {.name = "RadioButton36", .geometry = {11, 19, 633, 17}, .wraps = true},
        {.name = "RadioButton37", .geometry = {11, 37, 649, 17}, .wraps = true},
        {.name = "RadioButton38", .geometry = {11, 55, 657, 17}, .wraps = true},
        {.name = "RadioButton39", .geometry = {11, 72, 657, 17}, .wraps = true},
        {.name = "RadioButton40", .geometry = {11, 89, 657, 17}, .wraps = true},
};

// In catalogue order, like the assessment pages.
constexpr GeneralFrame kFrames[] = {
        {.name = "GroupBox6",
         .caption = u"Количество стоянок "_qsv,
         .geometry = {8, 44, 161, 115},
         .infoStyle = false,
         .options = kCampOptions},
        {.name = "GroupBox5",
         .caption = u"Плотность почвы"_qsv,
         .geometry = {176, 45, 105, 114},
         .infoStyle = false,
         .options = kSoilOptions},
        {.name = "GroupBox7",
         .caption = u"Изменение травянистого покрова"_qsv,
         .geometry = {288, 44, 433, 115},
         .infoStyle = false,
         .options = kHerbOptions},
        {.name = "GroupBox8",
         .caption = u"Определение стадии дегрессии подлеска "_qsv,
         .geometry = {8, 161, 713, 105},
         .infoStyle = true,
         .options = kUndergrowthOptions},
        {.name = "GroupBox10",
         .caption = u"Определение стадии дегрессии древостоя "_qsv,
         .geometry = {8, 266, 713, 113},
         .infoStyle = false,
         .options = kTreeStandOptions},
};

QPlainTextEdit *makeList(QWidget *parent, const char *objectName, const QRect &geometry)
{
    QPlainTextEdit *list = makeWhiteMemo(parent, objectName, geometry);
    applyTextStyle(list, TextStyle::List);
    return list;
}

} // namespace

// Copies the array of pointers, not the pages, which must stay alive as long as this page uses
// them. Entry indexOf(key) must be the page for that key.
GeneralPage::GeneralPage(const Pages &pages, QWidget *parent) : SurveyPage(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("TabSheet6"));
}

void GeneralPage::build()
{
    QLabel *prompt = makeLabel(this, QStringLiteral("Label51"),
                               QStringLiteral("Укажите дату проведения исследования:"), {136, 9});
    applyTextStyle(prompt, TextStyle::Heading);
    prompt->resize(394 - 136, prompt->fontMetrics().height() + 1); // up to the date picker
    adoptDatePicker(
            makeDatePicker(this, QStringLiteral("DateTimePicker5"), {398, 6, 169, 21}, prompt));
    makeBevel(this, QStringLiteral("Bevel11"), {8, 33, 713, 2});

    buildFrames();

    // Made between the frames and the lists, which gives the commands the same place in the
    // default Tab order. Process stays enabled, unlike on an assessment page, because no pick is
    // required here.
    makeCommands("Button14", "Button15", "Button16");

    buildResultsArea();

    for (IndicatorKey key : kIndicatorKeys) {
        const QList<QRadioButton *> &options = m_options.at(indexOf(key));
        for (int i = 0; i < options.size(); ++i) {
            // The key and i are copied into the lambda, since the loop variables are gone by the
            // time it runs; i = 0 is sent as position 1.
            connect(options.at(i), &QAbstractButton::toggled, this,
                    [this, key, i](bool checked) { Q_EMIT optionToggled(key, i + 1, checked); });
        }
    }
}

void GeneralPage::buildFrames()
{
    for (IndicatorKey key : kIndicatorKeys) {
        const GeneralFrame &layout = kFrames[indexOf(key)];
        const Indicator &indicator = Catalogue::indicator(key);
        auto *frame = new QGroupBox(layout.caption.toString(), this);
        frame->setObjectName(layout.name);
        frame->setGeometry(layout.geometry);
        if (layout.infoStyle)
            applyTextStyle(frame, TextStyle::Info);
        // The layout sets the number of buttons and the catalogue their captions, so each option
        // listed needs a category: i = 0 asks for category(1).
        for (int i = 0; i < std::ssize(layout.options); ++i) {
            const GeneralOption &place = layout.options[i];
            QRadioButton *option
                    = place.wraps ? new WrappingRadioButton(frame) : new QRadioButton(frame);
            option->setObjectName(place.name);
            option->setText(indicator.category(i + 1).option.toString());
            option->setGeometry(place.geometry);
            // Appended in layout order, so option() finds position 3 at index 2.
            m_options[indexOf(key)].append(option);
        }
        letArrowsCheck(frame);
        m_frames[indexOf(key)] = frame;
    }
}

void GeneralPage::buildResultsArea()
{
    // Everything here lies below the page's area at the designed window height and comes into
    // view when the window grows.
    m_resultsLine = makeBevel(this, QStringLiteral("Bevel12"), {8, 425, 713, 2});
    // An explicit hide survives LazyPage::ensureBuilt(), which shows the children made on a
    // visible page unless they were hidden this way.
    m_resultsLine->hide();
    for (auto [objectName, caption, pos] :
         {std::tuple {"Label68", QStringLiteral("ВЫВОДЫ:"), QPoint(144, 434)},
          std::tuple {"Label69", QStringLiteral("РЕКОМЕНДАЦИИ:"), QPoint(488, 434)}}) {
        QLabel *label = makeLabel(this, objectName, caption, pos);
        applyTextStyle(label, TextStyle::Heading);
        label->adjustSize();
    }
    makeBevel(this, QStringLiteral("Bevel13"), {339, 434, 7, 169});
    m_conclusions = makeList(this, "Memo3", {16, 450, 313, 135});
    m_conclusions->setAccessibleName(QStringLiteral("Выводы"));
    m_conclusions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_recommendations = makeList(this, "Memo4", {360, 450, 361, 135});
    m_recommendations->setAccessibleName(QStringLiteral("Рекомендации"));
    m_recommendations->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPlainTextEdit *list : {m_conclusions, m_recommendations})
        list->setFocusPolicy(Qt::NoFocus); // out of view until the window grows
}

// Brings the results area into view or out of it. Out of view, its lists are out of the Tab
// chain too, and the focus leaves them for the date picker.
void GeneralPage::setResultsInView(bool inView)
{
    // Sent before the check below, so listeners hear of the change even when the page has no
    // controls yet.
    Q_EMIT resultsInViewChanged(inView);
    if (!isBuilt())
        return;
    for (QPlainTextEdit *list : {m_conclusions, m_recommendations}) {
        // Changing the focus policy does not take the focus from a list that already has it, so
        // the focus is moved first.
        if (!inView && list->hasFocus())
            datePicker()->setFocus(Qt::OtherFocusReason);
        list->setFocusPolicy(inView ? Qt::StrongFocus : Qt::NoFocus);
    }
}

QRadioButton *GeneralPage::option(IndicatorKey key, int position)
{
    ensureBuilt();
    return m_options.at(indexOf(key)).at(position - 1);
}

// Clears the choices and results of the assessment pages; a page not built yet only takes today's
// date and stays unbuilt.
void GeneralPage::shown()
{
    for (AssessmentPage *page : m_pages)
        page->reset();
}

// The lists keep their lines; they only leave the view and the Tab chain.
void GeneralPage::hidden()
{
    setResultsInView(false);
}

// Goes through the assessment page's own radio button, building that page if needed, so the pick
// acts there like a click.
void GeneralPage::optionPicked(IndicatorKey key, int position)
{
    m_pages.at(indexOf(key))->chooseCategory(position);
}

void GeneralPage::process()
{
    ensureBuilt();
    commands().report->setEnabled(true);
    commands().reset->setEnabled(true);
    setResultsInView(true);
    m_resultsLine->show();
    m_conclusions->clear();
    m_recommendations->clear();
    // The date the user gave here is the survey's: every page carries it.
    const QDate surveyDate = datePicker()->date();
    for (AssessmentPage *page : m_pages) {
        // The date goes first because process() copies the page's date into its result. On a page
        // not built yet the date is stored, and the build that process() starts puts it into the
        // new picker.
        page->setSurveyDate(surveyDate);
        page->process();
    }
    QStringList conclusions;
    QStringList recommendations;
    // A page without a result adds empty strings, so entry n of both lists belongs to the same
    // page. If only the second page has a result, the conclusions are an empty entry, its text and
    // three more empty entries.
    for (const AssessmentPage *page : m_pages) {
        const PageResult result = page->result();
        conclusions.append(result.conclusion);
        recommendations.append(result.recommendation);
    }
    m_conclusions->setPlainText(conclusions.join(QLatin1Char('\n')));
    m_recommendations->setPlainText(recommendations.join(QLatin1Char('\n')));
    describeResult(spokenResults(conclusions, recommendations));
    // Last, so that the command the focus moves to already speaks the results.
    commands().process->setEnabled(false);
}

// The two lists as a screen reader speaks them with the commands that take the focus after
// Process.
QString GeneralPage::spokenResults(const QStringList &conclusions,
                                   const QStringList &recommendations)
{
    // Drops the empty entries, which compare equal to QString(): "", "A", "B" is spoken as "A; B".
    const auto spokenList = [](const QStringList &lines) {
        QStringList shown = lines;
        shown.removeAll(QString());
        return shown.join(QStringLiteral("; "));
    };
    QString spoken;
    // Without a conclusion nothing is spoken. Conclusions A and B with recommendations C and D
    // give "Выводы: A; B. Рекомендации: C; D".
    if (!spokenList(conclusions).isEmpty()) {
        spoken = QStringLiteral("Выводы: ") + spokenList(conclusions)
                + QStringLiteral(". Рекомендации: ") + spokenList(recommendations);
    }
    return spoken;
}

void GeneralPage::reset()
{
    ensureBuilt();
    datePicker()->setDate(Clock::today());
    commands().reset->setEnabled(false);
    commands().report->setEnabled(false);
    commands().process->setEnabled(true);
    // Moves the focus to the date picker if a list has it, and takes both lists out of the Tab
    // chain before they are emptied.
    setResultsInView(false);
    m_resultsLine->hide();
    m_conclusions->clear();
    m_recommendations->clear();
    describeResult(QString());
    for (const QList<QRadioButton *> &options : m_options) {
        // Unchecked silently, so that clearing the options is not reported through optionToggled
        // as if the user had changed them.
        for (QRadioButton *option : options)
            uncheckSilently(option);
    }
    // The tree-stand page's own buttons (RadioButton31 ... 35) are numbered among the General
    // page's (RadioButton16 ... 40), and Reset clears that whole range: that page loses its
    // chosen category as well, and keeps its results; no other page does.
    m_pages.at(indexOf(IndicatorKey::TreeStand))->uncheckCategory();
}
