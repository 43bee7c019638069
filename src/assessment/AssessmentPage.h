#pragma once

#include "assessment/SurveyPage.h"
#include "core/Catalogue.h"
#include "core/PageResult.h"

#include <QList>
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QRadioButton;
class ClickableLabel;
struct AssessmentLayout;

// One assessment page: the methodology, the survey date, the category options, the three
// commands and the result panel. Its state lives in its controls; nothing is kept beside them.
// A page not built yet is in its initial state, which its readers report without building it.
class AssessmentPage final : public SurveyPage
{
    Q_OBJECT
public:
    explicit AssessmentPage(IndicatorKey key, QWidget *parent = nullptr);

    const Indicator &indicator() const { return m_indicator; }

    // What a click on a category's radio button or option text does (position is 1-based).
    void chooseCategory(int position);
    // Called when a category's radio button becomes checked, by whatever means.
    void categoryChecked();
    void process();
    void reset();
    // Takes the chosen category away and nothing else: no signal, no change to the results.
    void uncheckCategory();
    PageResult result() const;
    int chosenCategory() const; // 0 when none

    QGroupBox *categoryFrame() { return builtControl(m_frame); }
    QRadioButton *categoryButton(int position)
    {
        ensureBuilt();
        return m_radios.at(position - 1);
    }
    ClickableLabel *optionText(int position)
    {
        ensureBuilt();
        return m_optionTexts.at(position - 1);
    }
    QLabel *dateField() { return builtControl(m_dateField); }
    QLabel *valueField() { return builtControl(m_valueField); }
    QLabel *conclusionLabel() { return builtControl(m_conclusion); }
    QLabel *recommendationLabel() { return builtControl(m_recommendation); }

Q_SIGNALS:
    // What the page's controls do, for the main window's handlers; only the controls send them,
    // and only once they exist.
    void categoryToggled(bool checked);   // a category's radio button
    void optionTextClicked(int position); // a category's option text (1-based)

protected:
    void build() override;

private:
    void buildLeftColumn(const AssessmentLayout &layout);
    void buildMethodology(const AssessmentLayout &layout);
    void buildCategories(const AssessmentLayout &layout);
    void buildResultPanel(const AssessmentLayout &layout);
    void buildButtons(const AssessmentLayout &layout);
    void setResultText(QLabel *label, const QString &text);
    QString optionTextOf(int position) const;
    QString spokenResult() const;

    const Indicator &m_indicator;
    const AssessmentLayout &m_layout;
    QGroupBox *m_frame = nullptr;
    QList<QRadioButton *> m_radios;
    QList<ClickableLabel *> m_optionTexts; // null where the button carries its own caption
    QLabel *m_dateField = nullptr;
    QLabel *m_valueField = nullptr;
    QLabel *m_conclusion = nullptr;
    QLabel *m_recommendation = nullptr;
};
