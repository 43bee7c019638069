#pragma once

#include "Catalogue.h"

#include <QMainWindow>
#include <QStringList>

class AssessmentPage;
class ClickableLabel;
class GeneralPage;
class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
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
    void setOuterHeight(int height);

    // The report header and the five blocks, from what the pages display now.
    QStringList Memo() const;
    QStringList R1() const;
    QStringList R2() const;
    QStringList R3() const;
    QStringList R4() const;
    QStringList R5() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();
    void FormCreate();
    void N4Click();
    void N6Click();
    void PageControl1Change(int index);
    void TabSheet6Show();
    void TabSheet6Hide();

    void RadioButton1Click(bool checked);
    void RadioButton6Clic(bool checked);
    void RadioButton7Click(bool checked);
    void RadioButton12Clik(bool checked);
    void RadioButton31Click(bool checked);
    void Label20Click();
    void Label44Click();
    void Label55Click();
    void Label56Click();
    void Label65Click();
    void Label66Click();
    void Label67Click();

    void Button1Click();
    void Button3Click();
    void Button6Click();
    void Button8Click();
    void Button17Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button19Click();
    void Button5Click();
    void Button2Click();
    void Button7Click();
    void Button9Click();
    void Button18Click();

    void RadioButton20Click(bool checked);
    void RadioButton19Click(bool checked);
    void RadioButton18Click(bool checked);
    void RadioButton17Click(bool checked);
    void RadioButton16Click(bool checked);
    void RadioButton22Click(bool checked);
    void RadioButton21Click(bool checked);
    void RadioButton23Click(bool checked);
    void RadioButton24Click(bool checked);
    void RadioButton25Click(bool checked);
    void RadioButton26Click(bool checked);
    void RadioButton27Click(bool checked);
    void RadioButton28Click(bool checked);
    void RadioButton29Click(bool checked);
    void RadioButton30Click(bool checked);
    void RadioButton36Click(bool checked);
    void RadioButton37Click(bool checked);
    void RadioButton38Click(bool checked);
    void RadioButton39Click(bool checked);
    void RadioButton40Click(bool checked);
    void Button14Click();
    void Button15Click();
    void Button16Click();

    void connectHandlers();
    void connectPage(AssessmentPage *sheet);
    void connectGeneralPage();
    void pagePicked(IndicatorKey key, int position, bool checked);
    QStringList block(IndicatorKey key) const;
    void composePageReport(IndicatorKey key);
    void composeCombinedReport();

    TForm2 *m_about = nullptr;
    TForm3 *m_report = nullptr;
    int m_shownPage = 0;
    bool m_centred = false;      // centred once, when first shown
    bool m_frameCentred = false; // and again with the window manager's frame, at the first paint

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
