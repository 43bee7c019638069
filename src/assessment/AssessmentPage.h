#pragma once

#include "Catalogue.h"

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

// The four result texts as a page displays them.
struct PageResult
{
    QString date;
    QString value;
    QString conclusion;
    QString recommendation;
};

// One assessment page: the methodology, the survey date, the category options, the three
// commands and the result panel. Its state lives in its controls; nothing is kept beside them.
class AssessmentPage final : public QWidget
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
    PageResult result() const;
    int chosenCategory() const; // 0 when none

    QDateEdit *datePicker() const { return m_datePicker; }
    QGroupBox *categoryFrame() const { return m_frame; }
    QRadioButton *categoryButton(int position) const { return m_radios.at(position - 1); }
    ClickableLabel *optionText(int position) const { return m_optionTexts.at(position - 1); }
    QPushButton *processButton() const { return m_process; }
    QPushButton *reportButton() const { return m_report; }
    QPushButton *resetButton() const { return m_reset; }
    QLabel *dateField() const { return m_dateField; }
    QLabel *valueField() const { return m_valueField; }
    QLabel *conclusionLabel() const { return m_conclusion; }
    QLabel *recommendationLabel() const { return m_recommendation; }

private:
    void buildLeftColumn(const AssessmentLayout &layout);
    void buildResultPanel(const AssessmentLayout &layout);
    void buildButtons(const AssessmentLayout &layout);
    void setResultText(QLabel *label, const QString &text);
    QString optionTextOf(int position) const;

    const Indicator &m_indicator;
    const AssessmentLayout &m_layout;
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
