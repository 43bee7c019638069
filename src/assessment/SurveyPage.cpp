/*
 * Holds what the survey pages share: the date, the command row and the spoken result.
 */
#include "assessment/SurveyPage.h"

#include <QDateEdit>
#include <QPushButton>

// Before the picker exists the date waits in m_initialDate, and adoptDatePicker() applies it.
void SurveyPage::setSurveyDate(QDate date)
{
    if (m_datePicker)
        m_datePicker->setDate(date);
    else
        m_initialDate = date;
}

void SurveyPage::adoptDatePicker(QDateEdit *picker)
{
    m_datePicker = picker;
    m_datePicker->setDate(m_initialDate);
}

void SurveyPage::makeCommands(const char *processName, const char *reportName,
                              const char *resetName)
{
    m_commands = makeCommandRow(this, processName, reportName, resetName);
    connect(m_commands.process, &QPushButton::clicked, this, &SurveyPage::processClicked);
    connect(m_commands.report, &QPushButton::clicked, this, &SurveyPage::reportClicked);
    connect(m_commands.reset, &QPushButton::clicked, this, &SurveyPage::resetClicked);
}

// Needs makeCommands() to have run. Process is left out because the focus moves on from it once a
// result is shown.
void SurveyPage::describeResult(const QString &spoken)
{
    for (QPushButton *command : {m_commands.report, m_commands.reset})
        command->setAccessibleDescription(spoken);
}
