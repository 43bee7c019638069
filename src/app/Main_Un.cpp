#include "app/Main_Un.h"

#include "about/About_Pr.h"
#include "app/MenuKeyboard.h"
#include "app/PageControl.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/TextStyle.h"
#include "core/Clock.h"
#include "core/ReportComposer.h"
#include "report/Report.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <array>
#include <utility>

namespace {

// The outer heights: the designed one, and the one that brings the General page's results
// area into view.
constexpr int kNormalOuterHeight = 500;
constexpr int kResultsOuterHeight = 677;
constexpr int kClientWidth = 742;
constexpr int kClientHeight = 446;
// The caption and the menu bar, as the designed outer height counts them.
constexpr int kFrameAllowance = kNormalOuterHeight - kClientHeight;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Лесомер"));
    setFont(programFont(11));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // A global menu bar (KDE Plasma's and others') would take the menu out of the window and
    // offers no entry for a command without a drop-down menu, which both of these are.
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->setAccessibleName(QStringLiteral("Главное меню"));
    N4 = MainMenu1->addAction(QStringLiteral("Выход"));
    N4->setObjectName(QStringLiteral("N4"));
    N6 = MainMenu1->addAction(QStringLiteral("О программе"));
    N6->setObjectName(QStringLiteral("N6"));
    new MenuKeyboard(MainMenu1);

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(false);
    // Where a screen reader's object navigation passes on its way to a page's controls.
    PageControl1->setAccessibleName(QStringLiteral("Страницы"));
    PageControl1->findChild<QStackedWidget *>()->setAccessibleName(
            QStringLiteral("Текущая страница"));
    TabSheet1 = new AssessmentPage(IndicatorKey::CampDensity);
    TabSheet2 = new AssessmentPage(IndicatorKey::SoilDensity);
    TabSheet3 = new AssessmentPage(IndicatorKey::HerbCover);
    TabSheet4 = new AssessmentPage(IndicatorKey::Undergrowth);
    TabSheet5 = new AssessmentPage(IndicatorKey::TreeStand);
    TabSheet6 = new GeneralPage({TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5});
    for (AssessmentPage *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        PageControl1->addTab(sheet, sheet->indicator().pageCaption.toString());
    PageControl1->addTab(TabSheet6, QStringLiteral("Общий"));
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->setAccessibleName(PageControl1->tabText(i));
    setCentralWidget(PageControl1);
    // The window takes exactly the size of the page control and the menu bar; nobody resizes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PageControl1->setFixedSize(kClientWidth, kClientHeight);

    connectHandlers();
    FormCreate();
    m_placement.watchFrame();
}

void TForm1::setCompanions(TForm2 *about, TForm3 *report)
{
    m_about = about;
    m_report = report;
}

AssessmentPage *TForm1::page(IndicatorKey key) const
{
    switch (key) {
    case IndicatorKey::CampDensity:
        return TabSheet1;
    case IndicatorKey::SoilDensity:
        return TabSheet2;
    case IndicatorKey::HerbCover:
        return TabSheet3;
    case IndicatorKey::Undergrowth:
        return TabSheet4;
    case IndicatorKey::TreeStand:
        return TabSheet5;
    }
    return nullptr;
}

int TForm1::outerHeight() const
{
    return PageControl1->height() + kFrameAllowance;
}

void TForm1::setOuterHeight(int height)
{
    PageControl1->setFixedSize(kClientWidth, height - kFrameAllowance);
}

void TForm1::connectHandlers()
{
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    connect(TabSheet6, &GeneralPage::resultsInViewChanged, this, [this](bool inView) {
        setOuterHeight(inView ? kResultsOuterHeight : kNormalOuterHeight);
    });
    connectAssessmentPages();
    connectGeneralPage();
}

void TForm1::connectAssessmentPages()
{
    // Which fixed handler each control calls, as the form assigns them, a row a page: all the
    // category buttons of a page call its one category handler; some pages' option texts choose
    // their categories too. The pages send what their controls do once the controls exist.
    using Clicked = void (TForm1::*)();
    using Toggled = void (TForm1::*)(bool);
    struct PageRoutes
    {
        IndicatorKey key;
        Toggled category;
        Clicked process, report, reset;
        std::array<Clicked, 5> optionTexts; // by category; none where a button has its caption
    };
    static const PageRoutes pages[] = {
            {IndicatorKey::CampDensity,
             &TForm1::RadioButton1Click,
             &TForm1::Button1Click,
             &TForm1::Button5Click,
             &TForm1::Button10Click,
             {}},
            {IndicatorKey::SoilDensity,
             &TForm1::RadioButton6Clic,
             &TForm1::Button3Click,
             &TForm1::Button2Click,
             &TForm1::Button11Click,
             {}},
            {IndicatorKey::HerbCover,
             &TForm1::RadioButton7Click,
             &TForm1::Button6Click,
             &TForm1::Button7Click,
             &TForm1::Button12Click,
             {}},
            {IndicatorKey::Undergrowth,
             &TForm1::RadioButton12Clik,
             &TForm1::Button8Click,
             &TForm1::Button9Click,
             &TForm1::Button13Click,
             {nullptr, nullptr, nullptr, &TForm1::Label20Click, &TForm1::Label44Click}},
            {IndicatorKey::TreeStand,
             &TForm1::RadioButton31Click,
             &TForm1::Button17Click,
             &TForm1::Button18Click,
             &TForm1::Button19Click,
             {&TForm1::Label55Click, &TForm1::Label56Click, &TForm1::Label65Click,
              &TForm1::Label66Click, &TForm1::Label67Click}},
    };
    for (const PageRoutes &routes : pages) {
        AssessmentPage *sheet = page(routes.key);
        connect(sheet, &AssessmentPage::categoryToggled, this, routes.category);
        connect(sheet, &SurveyPage::processClicked, this, routes.process);
        connect(sheet, &SurveyPage::reportClicked, this, routes.report);
        connect(sheet, &SurveyPage::resetClicked, this, routes.reset);
        connect(sheet, &AssessmentPage::optionTextClicked, this, [this, &routes](int position) {
            if (const Clicked handler = routes.optionTexts.at(position - 1))
                (this->*handler)();
        });
    }
}

void TForm1::connectGeneralPage()
{
    // Each option has a handler of its own, by indicator and category.
    using Toggled = void (TForm1::*)(bool);
    static const std::array<std::array<Toggled, 5>, kIndicatorKeys.size()> generalOptions = {{
            {&TForm1::RadioButton20Click, &TForm1::RadioButton19Click, &TForm1::RadioButton18Click},
            {&TForm1::RadioButton17Click, &TForm1::RadioButton16Click},
            {&TForm1::RadioButton22Click, &TForm1::RadioButton21Click, &TForm1::RadioButton23Click,
             &TForm1::RadioButton24Click, &TForm1::RadioButton25Click},
            {&TForm1::RadioButton26Click, &TForm1::RadioButton27Click, &TForm1::RadioButton28Click,
             &TForm1::RadioButton29Click, &TForm1::RadioButton30Click},
            {&TForm1::RadioButton36Click, &TForm1::RadioButton37Click, &TForm1::RadioButton38Click,
             &TForm1::RadioButton39Click, &TForm1::RadioButton40Click},
    }};
    connect(TabSheet6, &GeneralPage::optionToggled, this,
            [this](IndicatorKey key, int position, bool checked) {
                (this->*generalOptions.at(indexOf(key)).at(position - 1))(checked);
            });
    connect(TabSheet6, &SurveyPage::processClicked, this, &TForm1::Button14Click);
    connect(TabSheet6, &SurveyPage::reportClicked, this, &TForm1::Button15Click);
    connect(TabSheet6, &SurveyPage::resetClicked, this, &TForm1::Button16Click);
}

void TForm1::FormCreate()
{
    // DateTimePicker1 to 4, DateTimePicker5 (the General page's), then DateTimePicker6.
    const QDate today = Clock::today();
    for (AssessmentPage *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        sheet->setSurveyDate(today);
    TabSheet6->setSurveyDate(today);
    TabSheet5->setSurveyDate(today);
    PageControl1->setCurrentWidget(TabSheet1);
    m_shownPage = PageControl1->currentIndex();
}

void TForm1::setVisible(bool visible)
{
    m_placement.aboutToShow(visible);
    QMainWindow::setVisible(visible);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_placement.shown();
}

bool TForm1::event(QEvent *event)
{
    m_placement.windowEvent(event);
    return QMainWindow::event(event);
}

// The report window is a window of its own, yet it goes with the main window as a program's
// windows do: minimizing the main window takes it off the screen, and restoring the main window
// brings it back where it was. Minimized by itself, it stays as the user left it.
void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && m_report) {
        if (isMinimized()) {
            if (m_report->isVisible() && !m_report->isMinimized()) {
                m_reportWentWithMe = true;
                m_report->hide();
            }
        } else if (std::exchange(m_reportWentWithMe, false)) {
            m_report->show();
        }
    }
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program and takes the other windows with it. (While
    // About is shown, About refuses the close before it comes here.)
    QMainWindow::closeEvent(event);
    for (QWidget *companion : {static_cast<QWidget *>(m_about), static_cast<QWidget *>(m_report)}) {
        if (companion)
            companion->close();
    }
}

void TForm1::N4Click()
{
    close();
}

void TForm1::N6Click()
{
    if (m_about)
        m_about->showOverMainWindow();
}

void TForm1::PageControl1Change(int index)
{
    // The newly shown page's event comes first, then the hidden page's.
    const int previous = m_shownPage;
    m_shownPage = index;
    const int general = PageControl1->indexOf(TabSheet6);
    if (index == general)
        TabSheet6Show();
    if (previous == general && index != general)
        TabSheet6Hide();
}

void TForm1::TabSheet6Show()
{
    TabSheet6->shown();
}

void TForm1::TabSheet6Hide()
{
    TabSheet6->hidden();
}

// A category's button becoming checked, by a click, a key or the General page's pick, is what
// offers Process; one becoming unchecked offers nothing.
void TForm1::categoryToggled(AssessmentPage *sheet, bool checked)
{
    if (checked)
        sheet->categoryChecked();
}

// The mirror works one way and on a pick only: unpicking an option chooses nothing.
void TForm1::pagePicked(IndicatorKey key, int position, bool checked)
{
    if (checked)
        TabSheet6->optionPicked(key, position);
}

// The report routines compose from what the pages display now, never from a copy.
QStringList TForm1::Memo() const
{
    return reportHeader();
}

namespace {

QStringList blockOf(const AssessmentPage *sheet)
{
    return reportBlock(sheet->indicator(), sheet->result());
}

} // namespace

QStringList TForm1::R1() const
{
    return blockOf(TabSheet1);
}
QStringList TForm1::R2() const
{
    return blockOf(TabSheet2);
}
QStringList TForm1::R3() const
{
    return blockOf(TabSheet3);
}
QStringList TForm1::R4() const
{
    return blockOf(TabSheet4);
}
QStringList TForm1::R5() const
{
    return blockOf(TabSheet5);
}

// An indicator's block routine.
QStringList TForm1::block(IndicatorKey key) const
{
    static constexpr std::array<QStringList (TForm1::*)() const, kIndicatorKeys.size()> routines {
            &TForm1::R1, &TForm1::R2, &TForm1::R3, &TForm1::R4, &TForm1::R5};
    return (this->*routines.at(indexOf(key)))();
}

void TForm1::composePageReport(IndicatorKey key)
{
    if (!m_report)
        return;
    m_report->clearReport();
    m_report->appendLines(Memo());
    m_report->showReport();
    m_report->appendLines(block(key));
    m_report->setProposedFileName(Catalogue::indicator(key).suggestedFileName.toString());
}

void TForm1::composeCombinedReport()
{
    if (!m_report)
        return;
    m_report->clearReport();
    m_report->appendLines(Memo());
    for (IndicatorKey key : kIndicatorKeys) {
        m_report->showReport(); // before every block, as each block's own report shows it
        m_report->appendLines(block(key));
    }
    m_report->setProposedFileName(kCombinedReportFileName.toString());
}
