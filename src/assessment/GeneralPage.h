#pragma once

#include "assessment/SurveyPage.h"
#include "core/Catalogue.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>

class AssessmentPage;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

// The General page: all five indicators at once. It owns no result of its own; its picks choose
// categories on the five assessment pages, and its lists are read back from them.
class GeneralPage final : public SurveyPage
{
    Q_OBJECT
public:
    using Pages = std::array<AssessmentPage *, kIndicatorKeys.size()>;

    explicit GeneralPage(const Pages &pages, QWidget *parent = nullptr);

    void shown();
    void hidden();
    // What picking a General option that was not picked does (position is 1-based).
    void optionPicked(IndicatorKey key, int position);
    void process();
    void reset();

    QGroupBox *frame(IndicatorKey key)
    {
        ensureBuilt();
        return m_frames.at(indexOf(key));
    }
    QRadioButton *option(IndicatorKey key, int position);
    QPlainTextEdit *conclusionsList() { return builtControl(m_conclusions); }
    QPlainTextEdit *recommendationsList() { return builtControl(m_recommendations); }

Q_SIGNALS:
    // The results area below the frames comes into view (after Process) or leaves it (Reset,
    // another page): the main window takes the height that shows it, or its designed height.
    void resultsInViewChanged(bool inView);
    // What the options do, for the main window's handlers: sent once they exist.
    void optionToggled(IndicatorKey key, int position, bool checked); // position is 1-based

protected:
    void build() override;

private:
    void buildFrames();
    void buildResultsArea();
    void setResultsInView(bool inView);
    static QString spokenResults(const QStringList &conclusions,
                                 const QStringList &recommendations);

    Pages m_pages;
    std::array<QGroupBox *, kIndicatorKeys.size()> m_frames {};
    std::array<QList<QRadioButton *>, kIndicatorKeys.size()> m_options;
    QFrame *m_resultsLine = nullptr;
    QPlainTextEdit *m_conclusions = nullptr;
    QPlainTextEdit *m_recommendations = nullptr;
};
