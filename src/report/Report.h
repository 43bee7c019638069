#pragma once

#include "common/LazyWidget.h"

class QFrame;
class QToolButton;
class ReportText;

// The report window: shows the current report, prints it and saves it. Not modal; closing it
// hides it and keeps the report until the next one replaces it. Its controls are made when the
// first report arrives.
class TForm3 final : public LazyWidget
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    void clearReport();
    void appendLine(const QString &line);
    void appendLines(const QStringList &lines);
    // Makes the window visible if it is hidden, and brings it to the front.
    void showReport();
    void setProposedFileName(const QString &name);
    QString proposedFileName() const { return m_fileName; }
    QStringList reportLines() const;

protected:
    void build() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();

    QFrame *Panel1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    ReportText *Memo1 = nullptr;
    QString m_fileName; // what the save dialog proposes: a name, or the last chosen full path
};
