#pragma once

#include "report/Printing.h"

#include <QPlainTextEdit>

// The report window's text box, which is the only store of the report. It tells an empty report
// from one empty line, which a text document alone cannot.
class ReportText final : public QPlainTextEdit, public PrintSource
{
    Q_OBJECT
public:
    explicit ReportText(QWidget *parent = nullptr);

    void clearLines();
    void appendLine(const QString &line);
    void appendLines(const QStringList &lines);
    QStringList lines() const; // the report's own lines

    // The lines as the box displays them, a wrapped report line giving several.
    QStringList screenLines() const;
    int lineCount() const override;
    QString line(int index) const override;

private:
    bool m_empty = true;
};
