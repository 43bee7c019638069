/*
 * Builds one indicator's page and carries a chosen category through to a shown result. Once a
 * radio button is checked, categoryChecked() enables Process; process() then copies the date,
 * option text, conclusion and recommendation into the result panel, and result() reads them back
 * from those labels. Buttons and option labels sit in two lists that share an index, one less than
 * the 1-based position the methods take. chooseCategory() and process() build the page on demand,
 * whereas reset(), uncheckCategory(), chosenCategory() and result() also work before it has
 * controls and leave it unbuilt.
 */
#include "assessment/AssessmentPage.h"

#include "assessment/AssessmentLayout.h"
#include "assessment/CommandRow.h"
#include "common/ClickableLabel.h"
#include "common/ControlInput.h"
#include "common/DatePicker.h"
#include "common/ParagraphLabel.h"
#include "common/TextStyle.h"
#include "common/Widgets.h"
#include "common/WrappingRadioButton.h"
#include "core/Clock.h"
#include "core/ShortDate.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kDividerX = 399; // the etched line between the two columns
constexpr int kPageRight = 735;

QString text(QStringView view)
{
    return view.toString();
}

QLabel *makeStyledLabel(QWidget *parent, QAnyStringView objectName, const QString &caption,
                        QPoint pos, TextStyle style)
{
    QLabel *label = makeLabel(parent, objectName, caption, pos);
    applyTextStyle(label, style);
    // One line, as wide as its column: sizing each label to its text would lay every text out
    // twice at start.
    const int columnRight = pos.x() < kDividerX ? kDividerX - 4 : kPageRight;
    // A label at x = 416 gets 735 - 416 = 319 pixels; one at x = 8 gets 399 - 4 - 8 = 387 and so
    // stops 4 pixels short of the divider.
    label->resize(columnRight - pos.x(), label->fontMetrics().height() + 1);
    return label;
}

QLabel *makeOutputLabel(QWidget *parent, const char *objectName, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyTextStyle(label, TextStyle::Output);
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The indicator and the layout are held by reference, so both must outlive the page. No control is
// made here; that waits for build().
AssessmentPage::AssessmentPage(IndicatorKey key, QWidget *parent)
    : SurveyPage(parent), m_indicator(Catalogue::indicator(key)), m_layout(assessmentLayout(key))
{
    setObjectName(m_layout.pageName);
}

void AssessmentPage::build()
{
    // Controls are created in keyboard order: methodology, date, categories top to bottom, then
    // Process, Report and Reset.
    const AssessmentLayout &layout = m_layout;
    buildLeftColumn(layout);
    makeBevel(this, QStringLiteral("divider"), {kDividerX, 0, 2, kPageAreaHeight});
    buildResultPanel(layout);
    buildButtons(layout);

    for (QRadioButton *radio : std::as_const(m_radios))
        connect(radio, &QAbstractButton::toggled, this, &AssessmentPage::categoryToggled);
    for (int i = 0; i < m_optionTexts.size(); ++i) {
        // The entry is null where the button carries its own caption, so there is no separate text
        // to click. The lambda copies i: the third label, i = 2, reports position 3.
        if (ClickableLabel *optionText = m_optionTexts.at(i)) {
            connect(optionText, &ClickableLabel::clicked, this,
                    [this, i] { Q_EMIT optionTextClicked(i + 1); });
        }
    }
}

void AssessmentPage::buildLeftColumn(const AssessmentLayout &layout)
{
    buildMethodology(layout);
    QLabel *datePrompt = makeStyledLabel(this, QStringLiteral("datePrompt"),
                                         QStringLiteral("Укажите дату проведения исследования:"),
                                         layout.datePrompt, TextStyle::Heading);
    // Adopting the picker also gives it the date that was set while the page had no picker.
    adoptDatePicker(
            makeDatePicker(this, layout.pickerName, {layout.picker, QSize(169, 21)}, datePrompt));
    buildCategories(layout);
    QLabel *hint
            = makeStyledLabel(this, QStringLiteral("hint"),
                              QStringLiteral("Для обработки данных нажмите кнопку \"Обработать\""),
                              layout.hint, TextStyle::Heading);
    hint->setWordWrap(true);
    hint->resize(330, 2 * hint->fontMetrics().lineSpacing()); // room for a second line
}

void AssessmentPage::buildMethodology(const AssessmentLayout &layout)
{
    QLabel *heading
            = makeStyledLabel(this, QStringLiteral("methodologyHeading"),
                              QStringLiteral("Методика оценки:"), {8, 16}, TextStyle::Heading);
    heading->resize(241, 17);

    // A screen reader reads the heading, then the methodology: a paragraph by its text (which
    // is its name), a memo, named by the heading, by its lines.
    if (m_indicator.methodologyForm == MethodologyForm::Paragraph) {
        // Only the first entry is shown in this form, so a Paragraph indicator needs its whole
        // text in entry 0.
        auto *label = new ParagraphLabel(text(m_indicator.methodology[0]), this);
        label->setObjectName(layout.methodologyName);
        applyTextStyle(label, TextStyle::Body);
        label->setGeometry(layout.methodology);
    } else {
        QPlainTextEdit *memo = makeWhiteMemo(this, layout.methodologyName, layout.methodology);
        memo->setAccessibleName(heading->text());
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QStringList lines;
        for (QStringView line : m_indicator.methodology)
            lines.append(line.toString());
        memo->setPlainText(lines.join(QLatin1Char('\n')));
    }
}

// The prompt, and the frame of categories with their options.
void AssessmentPage::buildCategories(const AssessmentLayout &layout)
{
    QLabel *prompt
            = makeStyledLabel(this, QStringLiteral("choicePrompt"), text(m_indicator.choicePrompt),
                              layout.choicePrompt, TextStyle::Heading);
    if (layout.hasExponent) {
        // The unit's "3", raised, right after "см" in the blanks the prompt leaves for it: placed
        // by the prompt's measured text, so that it stands there in whatever font is in use.
        const QString promptText = prompt->text();
        // The last "см" counts, and the 2 steps over its letters: found at index 20, it gives
        // unitEnd 22, and left(22) ends right after the unit. A layout with hasExponent therefore
        // needs a prompt that contains "см".
        const qsizetype unitEnd = promptText.lastIndexOf(QStringLiteral("см")) + 2;
        const int x
                = prompt->x() + prompt->fontMetrics().horizontalAdvance(promptText.left(unitEnd));
        QLabel *exponent = makeStyledLabel(this, QStringLiteral("exponent"), QStringLiteral("3"),
                                           {x, layout.choicePrompt.y() - 3}, TextStyle::Exponent);
        exponent->resize(8, 13);
    }

    m_frame = new QGroupBox(text(m_indicator.groupCaption), this);
    m_frame->setObjectName(layout.frameName);
    m_frame->setGeometry(layout.frame);
    // Option i of the layout shows category i + 1 of the catalogue, so both must keep the same
    // order, and the layout may not list more options than there are categories.
    for (int i = 0; i < std::ssize(layout.options); ++i) {
        const OptionPlace &place = layout.options[i];
        const QString option = text(m_indicator.category(i + 1).option);
        QRadioButton *radio
                = place.wraps ? new WrappingRadioButton(m_frame) : new QRadioButton(m_frame);
        radio->setObjectName(place.radioName);
        radio->setGeometry(place.radio);
        ClickableLabel *optionLabel = nullptr;
        if (place.textName) {
            // A screen reader announces the caption-less button by its option text.
            radio->setAccessibleName(option);
            optionLabel = new ClickableLabel(m_frame);
            optionLabel->setObjectName(place.textName);
            optionLabel->setTextFormat(Qt::PlainText);
            optionLabel->setText(option);
            optionLabel->setWordWrap(true);
            optionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            optionLabel->setGeometry(place.text);
            optionLabel->setBuddy(radio);
        } else {
            radio->setText(option);
        }
        // Both lists grow on every pass, with null standing in for a missing label, so one index
        // finds a button and its text.
        m_radios.append(radio);
        m_optionTexts.append(optionLabel);
    }
    letArrowsCheck(m_frame);
}

void AssessmentPage::buildResultPanel(const AssessmentLayout &layout)
{
    makeStyledLabel(this, QStringLiteral("resultHeading"), QStringLiteral("Результат:"), {530, 16},
                    TextStyle::ResultHeading);
    makeStyledLabel(this, QStringLiteral("dateCaption"),
                    QStringLiteral("Указанная дата проведения исследования:"), {416, 48},
                    TextStyle::Heading);
    m_dateField = makeStaticText(this, layout.dateFieldName, layout.dateField);
    makeStyledLabel(this, QStringLiteral("valueCaption"), text(m_indicator.valueCaption),
                    {416, 104}, TextStyle::Heading);
    m_valueField = makeStaticText(this, layout.valueFieldName, layout.valueField);
    makeBevel(this, QStringLiteral("resultLine"), {413, layout.resultLineY, 308, 3});

    makeStyledLabel(this, QStringLiteral("conclusionCaption"), QStringLiteral("Вывод:"),
                    {416, layout.conclusionCaptionY}, TextStyle::Heading)
            ->resize(43, 13);
    m_conclusion = makeOutputLabel(this, layout.conclusionName, layout.conclusion);
    if (m_indicator.hasRecommendationCaption) {
        makeStyledLabel(this, QStringLiteral("recommendationCaption"),
                        QStringLiteral("Рекомендации:"), {416, layout.recommendationCaptionY},
                        TextStyle::Heading)
                ->resize(92, 13);
    }
    // Made even where the caption above is left out, because process(), reset() and result() use
    // this label for every indicator.
    m_recommendation = makeOutputLabel(this, layout.recommendationName, layout.recommendation);
}

void AssessmentPage::buildButtons(const AssessmentLayout &layout)
{
    makeCommands(layout.processName, layout.reportName, layout.resetName);
    // There is nothing to process until a category is chosen; categoryChecked() lifts this.
    commands().process->setEnabled(false);
}

void AssessmentPage::chooseCategory(int position)
{
    ensureBuilt();
    // A button that is already checked emits nothing, so choosing the chosen category does
    // nothing; otherwise the exclusive group unchecks the others and categoryChecked() follows.
    categoryButton(position)->setChecked(true);
}

void AssessmentPage::categoryChecked()
{
    commands().process->setEnabled(true);
}

// The first checked button decides: with the third one checked, i is 2 and the result 3. A page
// not built yet has no choice and gives 0.
int AssessmentPage::chosenCategory() const
{
    if (!isBuilt())
        return 0;
    for (int i = 0; i < m_radios.size(); ++i) {
        if (m_radios.at(i)->isChecked())
            return i + 1;
    }
    return 0;
}

// Reads the text from the control that shows it. The page must be built and the position valid,
// since position 1 reads index 0.
QString AssessmentPage::optionTextOf(int position) const
{
    if (const ClickableLabel *label = m_optionTexts.at(position - 1))
        return label->text();
    return m_radios.at(position - 1)->text();
}

// Runs with or without a choice, as the General page processes all its pages together. Without
// one, the date is still filled in and Report and Reset are enabled, while the value, conclusion
// and recommendation keep the texts they had.
void AssessmentPage::process()
{
    ensureBuilt();
    commands().report->setEnabled(true);
    commands().reset->setEnabled(true);
    m_dateField->setText(shortDate(datePicker()->date()));
    if (const int chosen = chosenCategory()) {
        const Category &category = m_indicator.category(chosen);
        m_valueField->setText(optionTextOf(chosen));
        setResultText(m_conclusion, text(category.conclusion));
        setResultText(m_recommendation, text(category.recommendation));
    }
    // The spoken text is composed from the labels, so this has to follow the texts set above.
    describeResult(spokenResult());
    commands().process->setEnabled(
            false); // the focus moves on, to a command that now speaks the result
}

// Also called for pages that are not built yet; there it stores today's date for the future picker
// and builds nothing.
void AssessmentPage::reset()
{
    if (!isBuilt()) { // nothing to clear: only the date to renew
        setSurveyDate(Clock::today());
        return;
    }
    commands().report->setEnabled(false);
    commands().reset->setEnabled(false);
    datePicker()->setDate(Clock::today());
    uncheckCategory();
    m_dateField->clear();
    m_valueField->clear();
    setResultText(m_conclusion, QString());
    setResultText(m_recommendation, QString());
    // With the conclusion cleared, spokenResult() is empty, which wipes the old result from the
    // descriptions of Report and Reset.
    describeResult(spokenResult());
}

void AssessmentPage::uncheckCategory()
{
    if (!isBuilt()) // nothing is checked on a page not built yet
        return;
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so the
    // buttons go through a helper instead.
    for (QRadioButton *radio : std::as_const(m_radios))
        uncheckSilently(radio);
}

// The shown result as a screen reader speaks it with the commands that take the focus after
// Process.
QString AssessmentPage::spokenResult() const
{
    QString spoken;
    // The conclusion decides whether anything is spoken. Conclusion A and recommendation B give
    // "Вывод: A. Рекомендации: B", or "Вывод: A. B" for an indicator without the recommendation
    // caption.
    if (!m_conclusion->text().isEmpty()) {
        spoken = QStringLiteral("Вывод: ") + m_conclusion->text();
        if (!m_recommendation->text().isEmpty()) {
            spoken += m_indicator.hasRecommendationCaption ? QStringLiteral(". Рекомендации: ")
                                                           : QStringLiteral(". ");
            spoken += m_recommendation->text();
        }
    }
    return spoken;
}

void AssessmentPage::setResultText(QLabel *label, const QString &text)
{
    // Only the conclusion can have a fixed box, and only if its layout height is above 0. With a
    // height of 0 it goes through setGrowingText(), as the recommendation always does.
    const bool fixedBox = label == m_conclusion && m_layout.conclusion.height() > 0;
    if (fixedBox)
        label->setText(text);
    else
        setGrowingText(label, text);
}

// Gives what the panel shows now, in the order date, value, conclusion, recommendation. A category
// chosen since the last process() is not reflected yet.
PageResult AssessmentPage::result() const
{
    if (!isBuilt())
        return {};
    return {m_dateField->text(), m_valueField->text(), m_conclusion->text(),
            m_recommendation->text()};
}
