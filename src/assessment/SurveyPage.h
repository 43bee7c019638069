#pragma once

#include "assessment/CommandRow.h"
#include "common/LazyWidget.h"
#include "core/Clock.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QPushButton;

// What an assessment page and the General page have alike: the survey date (kept until the page
// is built), its date picker, the row of commands and what the commands send, and the shown
// result given to a screen reader with the commands that take the focus after Process.
class SurveyPage : public LazyWidget
{
    Q_OBJECT
public:
    using LazyWidget::LazyWidget;

    // The survey date the picker shows (or will show once built).
    void setSurveyDate(QDate date);

    QDateEdit *datePicker() { return builtControl(m_datePicker); }
    QPushButton *processButton() { return builtControl(m_commands.process); }
    QPushButton *reportButton() { return builtControl(m_commands.report); }
    QPushButton *resetButton() { return builtControl(m_commands.reset); }

Q_SIGNALS:
    // What the commands do, for the main window's handlers: sent once they exist.
    void processClicked();
    void reportClicked();
    void resetClicked();

protected:
    // The page's date picker, as its build makes it: it shows the survey date set so far.
    void adoptDatePicker(QDateEdit *picker);
    // Makes the row of commands under the given names (Report and Reset disabled).
    void makeCommands(const char *processName, const char *reportName, const char *resetName);
    const CommandRow &commands() const { return m_commands; }
    // Report and Reset carry the shown result as their description, so that a screen reader
    // speaks it as they take the focus.
    void describeResult(const QString &spoken);

private:
    QDate m_initialDate = Clock::today(); // for the picker, until it exists
    QDateEdit *m_datePicker = nullptr;
    CommandRow m_commands {};
};
