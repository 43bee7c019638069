#pragma once

#include "app/WindowPlacement.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "core/Catalogue.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QMenuBar;
class QTabWidget;
class TForm2;
class TForm3;

// The main window: the menu, the five assessment pages and the General page. Its handlers are
// thin and forward to the pages; the report routines compose from what the pages display.
class TForm1 final : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The About and report windows are created after the main window.
    void setCompanions(TForm2 *about, TForm3 *report);

    AssessmentPage *page(IndicatorKey key) const;
    GeneralPage *generalPage() const { return TabSheet6; }
    // The outer height as the design counts it: the page control's height plus the caption and
    // the menu bar.
    int outerHeight() const;

    // The report header and the five blocks, from what the pages display now.
    QStringList Memo() const;
    QStringList R1() const;
    QStringList R2() const;
    QStringList R3() const;
    QStringList R4() const;
    QStringList R5() const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setOuterHeight(int height);
    void FormCreate();
    void N4Click();
    void N6Click();
    void PageControl1Change(int index);
    void TabSheet6Show();
    void TabSheet6Hide();

    // The fixed handlers, one block a sheet: what each does. Which control calls which is the
    // route table of connectHandlers().

    // Camp-site density (TabSheet1).
    void RadioButton1Click(bool checked) { categoryToggled(TabSheet1, checked); }
    void Button1Click() { TabSheet1->process(); }
    void Button5Click() { composePageReport(IndicatorKey::CampDensity); }
    void Button10Click() { TabSheet1->reset(); }

    // Soil density (TabSheet2).
    void RadioButton6Clic(bool checked) { categoryToggled(TabSheet2, checked); }
    void Button3Click() { TabSheet2->process(); }
    void Button2Click() { composePageReport(IndicatorKey::SoilDensity); }
    void Button11Click() { TabSheet2->reset(); }

    // The herb layer (TabSheet3).
    void RadioButton7Click(bool checked) { categoryToggled(TabSheet3, checked); }
    void Button6Click() { TabSheet3->process(); }
    void Button7Click() { composePageReport(IndicatorKey::HerbCover); }
    void Button12Click() { TabSheet3->reset(); }

    // The undergrowth (TabSheet4): the texts of categories 4 and 5 choose them too.
    void RadioButton12Clik(bool checked) { categoryToggled(TabSheet4, checked); }
    void Label20Click() { TabSheet4->chooseCategory(4); }
    void Label44Click() { TabSheet4->chooseCategory(5); }
    void Button8Click() { TabSheet4->process(); }
    void Button9Click() { composePageReport(IndicatorKey::Undergrowth); }
    void Button13Click() { TabSheet4->reset(); }

    // The tree stand (TabSheet5): the texts of all five categories choose them too.
    void RadioButton31Click(bool checked) { categoryToggled(TabSheet5, checked); }
    void Label55Click() { TabSheet5->chooseCategory(1); }
    void Label56Click() { TabSheet5->chooseCategory(2); }
    void Label65Click() { TabSheet5->chooseCategory(3); }
    void Label66Click() { TabSheet5->chooseCategory(4); }
    void Label67Click() { TabSheet5->chooseCategory(5); }
    void Button17Click() { TabSheet5->process(); }
    void Button18Click() { composePageReport(IndicatorKey::TreeStand); }
    void Button19Click() { TabSheet5->reset(); }

    // The General page (TabSheet6): each option picks its category on its indicator's page.
    void RadioButton20Click(bool checked) { pagePicked(IndicatorKey::CampDensity, 1, checked); }
    void RadioButton19Click(bool checked) { pagePicked(IndicatorKey::CampDensity, 2, checked); }
    void RadioButton18Click(bool checked) { pagePicked(IndicatorKey::CampDensity, 3, checked); }
    void RadioButton17Click(bool checked) { pagePicked(IndicatorKey::SoilDensity, 1, checked); }
    void RadioButton16Click(bool checked) { pagePicked(IndicatorKey::SoilDensity, 2, checked); }
    void RadioButton22Click(bool checked) { pagePicked(IndicatorKey::HerbCover, 1, checked); }
    void RadioButton21Click(bool checked) { pagePicked(IndicatorKey::HerbCover, 2, checked); }
    void RadioButton23Click(bool checked) { pagePicked(IndicatorKey::HerbCover, 3, checked); }
    void RadioButton24Click(bool checked) { pagePicked(IndicatorKey::HerbCover, 4, checked); }
    void RadioButton25Click(bool checked) { pagePicked(IndicatorKey::HerbCover, 5, checked); }
    void RadioButton26Click(bool checked) { pagePicked(IndicatorKey::Undergrowth, 1, checked); }
    void RadioButton27Click(bool checked) { pagePicked(IndicatorKey::Undergrowth, 2, checked); }
    void RadioButton28Click(bool checked) { pagePicked(IndicatorKey::Undergrowth, 3, checked); }
    void RadioButton29Click(bool checked) { pagePicked(IndicatorKey::Undergrowth, 4, checked); }
    void RadioButton30Click(bool checked) { pagePicked(IndicatorKey::Undergrowth, 5, checked); }
    void RadioButton36Click(bool checked) { pagePicked(IndicatorKey::TreeStand, 1, checked); }
    void RadioButton37Click(bool checked) { pagePicked(IndicatorKey::TreeStand, 2, checked); }
    void RadioButton38Click(bool checked) { pagePicked(IndicatorKey::TreeStand, 3, checked); }
    void RadioButton39Click(bool checked) { pagePicked(IndicatorKey::TreeStand, 4, checked); }
    void RadioButton40Click(bool checked) { pagePicked(IndicatorKey::TreeStand, 5, checked); }
    void Button14Click() { TabSheet6->process(); }
    void Button15Click() { composeCombinedReport(); }
    void Button16Click() { TabSheet6->reset(); }

    void connectHandlers();
    void connectAssessmentPages();
    void connectGeneralPage();
    static void categoryToggled(AssessmentPage *sheet, bool checked);
    void pagePicked(IndicatorKey key, int position, bool checked);
    QStringList block(IndicatorKey key) const; // through R1 to R5
    void composePageReport(IndicatorKey key);
    void composeCombinedReport();

    TForm2 *m_about = nullptr;
    TForm3 *m_report = nullptr;
    int m_shownPage = 0;
    bool m_reportWentWithMe = false; // the report window was hidden as the main window minimized
    WindowPlacement m_placement {this};

    QMenuBar *MainMenu1 = nullptr;
    QAction *N4 = nullptr;
    QAction *N6 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    AssessmentPage *TabSheet1 = nullptr;
    AssessmentPage *TabSheet2 = nullptr;
    AssessmentPage *TabSheet3 = nullptr;
    AssessmentPage *TabSheet4 = nullptr;
    AssessmentPage *TabSheet5 = nullptr;
    GeneralPage *TabSheet6 = nullptr;
};
