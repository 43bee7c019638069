#pragma once

#include "assessment/CommandRow.h"
#include "catalogue/Catalogue.h"
#include "common/LazyWidget.h"

#include <QDate>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>

class AssessmentPage;
class QDateEdit;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The outer heights of the main window: the designed one, and the one that brings the General
// page's results area into view.
inline constexpr int kNormalOuterHeight = 500;
inline constexpr int kResultsOuterHeight = 677;

// The General page: all five indicators at once. It owns no result of its own; its picks choose
// categories on the five assessment pages, and its lists are read back from them.
class GeneralPage final : public LazyWidget
{
    Q_OBJECT
public:
    using Pages = std::array<AssessmentPage *, kIndicatorKeys.size()>;

    explicit GeneralPage(const Pages &pages, QWidget *parent = nullptr);

    void setSurveyDate(QDate date);
    void shown();
    void hidden();
    // What picking a General option that was not picked does (position is 1-based).
    void optionPicked(IndicatorKey key, int position);
    void process();
    void reset();

    QDateEdit *datePicker() { return builtControl(m_datePicker); }
    QGroupBox *frame(IndicatorKey key)
    {
        ensureBuilt();
        return m_frames.at(indexOf(key));
    }
    QRadioButton *option(IndicatorKey key, int position);
    // Process, Report and Reset, as the assessment pages have them too.
    CommandRow commandRow()
    {
        ensureBuilt();
        return {m_process, m_report, m_reset};
    }
    QPushButton *processButton() { return builtControl(m_process); }
    QPushButton *reportButton() { return builtControl(m_report); }
    QPushButton *resetButton() { return builtControl(m_reset); }
    QPlainTextEdit *conclusionsList() { return builtControl(m_conclusions); }
    QPlainTextEdit *recommendationsList() { return builtControl(m_recommendations); }

Q_SIGNALS:
    void outerHeightRequested(int height);
    // What the page's controls do, for the main window's handlers; only the controls send them,
    // and only once they exist.
    void optionToggled(IndicatorKey key, int position, bool checked); // position is 1-based
    void processClicked();
    void reportClicked();
    void resetClicked();

protected:
    void build() override;

private:
    void buildFrames();
    void buildResultsArea();
    void setResultsInView(bool inView);
    void describeResults(const QStringList &conclusions, const QStringList &recommendations);

    Pages m_pages;
    QDate m_initialDate = QDate::currentDate(); // for the picker, until it exists
    QDateEdit *m_datePicker = nullptr;
    std::array<QGroupBox *, kIndicatorKeys.size()> m_frames {};
    std::array<QVector<QRadioButton *>, kIndicatorKeys.size()> m_options;
    QPushButton *m_process = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_reset = nullptr;
    QFrame *m_resultsLine = nullptr;
    QPlainTextEdit *m_conclusions = nullptr;
    QPlainTextEdit *m_recommendations = nullptr;
};
