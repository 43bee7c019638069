#pragma once

class QPushButton;
class QWidget;

// The page area below the tabs at the main window's designed size.
inline constexpr int kPageAreaHeight = 420;

// The row of commands along the bottom of every page: Process, Report and Reset.
struct CommandRow
{
    QPushButton *process;
    QPushButton *report;
    QPushButton *reset;
};

// Creates the row with the given control names; Report and Reset start disabled.
CommandRow makeCommandRow(QWidget *page, const char *processName, const char *reportName,
                          const char *resetName);
