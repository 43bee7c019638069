#pragma once

#include "assessment/CommandRow.h"
#include "catalogue/Catalogue.h"
#include "catalogue/PageResult.h"
#include "common/LazyWidget.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ClickableLabel;
struct AssessmentLayout;

// One assessment page: the methodology, the survey date, the category options, the three
// commands and the result panel. Its state lives in its controls; nothing is kept beside them.
// A page not built yet is in its initial state, which its readers report without building it.
class AssessmentPage final : public LazyWidget
{
    Q_OBJECT
public:
    explicit AssessmentPage(IndicatorKey key, QWidget *parent = nullptr);

    const Indicator &indicator() const { return m_indicator; }
    // The survey date the picker shows (or will show once built).
    void setSurveyDate(QDate date);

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

    QDateEdit *datePicker() { return builtControl(m_datePicker); }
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
    // Process, Report and Reset, as the General page has them too.
    CommandRow commandRow()
    {
        ensureBuilt();
        return {m_process, m_report, m_reset};
    }
    QPushButton *processButton() { return builtControl(m_process); }
    QPushButton *reportButton() { return builtControl(m_report); }
    QPushButton *resetButton() { return builtControl(m_reset); }
    QLabel *dateField() { return builtControl(m_dateField); }
    QLabel *valueField() { return builtControl(m_valueField); }
    QLabel *conclusionLabel() { return builtControl(m_conclusion); }
    QLabel *recommendationLabel() { return builtControl(m_recommendation); }

Q_SIGNALS:
    // What the page's controls do, for the main window's handlers; only the controls send them,
    // and only once they exist.
    void categoryToggled(bool checked);   // a category's radio button
    void optionTextClicked(int position); // a category's option text (1-based)
    void processClicked();
    void reportClicked();
    void resetClicked();

protected:
    void build() override;

private:
    void buildLeftColumn(const AssessmentLayout &layout);
    void buildResultPanel(const AssessmentLayout &layout);
    void buildButtons(const AssessmentLayout &layout);
    void setResultText(QLabel *label, const QString &text);
    QString optionTextOf(int position) const;
    void describeResult();

    const Indicator &m_indicator;
    const AssessmentLayout &m_layout;
    QDate m_initialDate = QDate::currentDate(); // for the picker, until it exists
    QDateEdit *m_datePicker = nullptr;
    QGroupBox *m_frame = nullptr;
    QVector<QRadioButton *> m_radios;
    QVector<ClickableLabel *> m_optionTexts; // null where the button carries its own caption
    QPushButton *m_process = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_reset = nullptr;
    QLabel *m_dateField = nullptr;
    QLabel *m_valueField = nullptr;
    QLabel *m_conclusion = nullptr;
    QLabel *m_recommendation = nullptr;
};
