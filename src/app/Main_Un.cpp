#include "Main_Un.h"

#include "About_Pr.h"
#include "AssessmentPage.h"
#include "GeneralPage.h"
#include "Report.h"
#include "ReportComposer.h"
#include "TextStyle.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <tuple>
#include <utility>

namespace {

constexpr int kClientWidth = 742;
constexpr int kClientHeight = 446;
// The caption and the menu bar, as the designed outer height of 500 counts them.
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
    N4 = MainMenu1->addAction(QStringLiteral("Выход"));
    N4->setObjectName(QStringLiteral("N4"));
    N6 = MainMenu1->addAction(QStringLiteral("О программе"));
    N6->setObjectName(QStringLiteral("N6"));

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(false);
    TabSheet1 = new AssessmentPage(IndicatorKey::CampDensity);
    TabSheet2 = new AssessmentPage(IndicatorKey::SoilDensity);
    TabSheet3 = new AssessmentPage(IndicatorKey::HerbCover);
    TabSheet4 = new AssessmentPage(IndicatorKey::Undergrowth);
    TabSheet5 = new AssessmentPage(IndicatorKey::TreeStand);
    TabSheet6 = new GeneralPage({TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5});
    for (AssessmentPage *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        PageControl1->addTab(sheet, sheet->indicator().pageCaption.toString());
    PageControl1->addTab(TabSheet6, QStringLiteral("Общий"));
    setCentralWidget(PageControl1);
    // The window takes exactly the size of the page control and the menu bar; nobody resizes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PageControl1->setFixedSize(kClientWidth, kClientHeight);

    connectHandlers();
    FormCreate();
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
    connect(TabSheet6, &GeneralPage::outerHeightRequested, this, &TForm1::setOuterHeight);
    // The pages create their controls when first needed; their handlers are bound then.
    for (AssessmentPage *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5})
        connect(sheet, &LazyWidget::built, this, [this, sheet] { connectPage(sheet); });
    connect(TabSheet6, &LazyWidget::built, this, &TForm1::connectGeneralPage);
}

void TForm1::connectPage(AssessmentPage *sheet)
{
    using Handler = void (TForm1::*)();
    struct PageHandlers
    {
        AssessmentPage *sheet;
        void (TForm1::*category)(bool); // shared by all category buttons of the page
        Handler process, report, reset;
    };
    const PageHandlers table[] = {{TabSheet1, &TForm1::RadioButton1Click, &TForm1::Button1Click,
                                   &TForm1::Button5Click, &TForm1::Button10Click},
                                  {TabSheet2, &TForm1::RadioButton6Clic, &TForm1::Button3Click,
                                   &TForm1::Button2Click, &TForm1::Button11Click},
                                  {TabSheet3, &TForm1::RadioButton7Click, &TForm1::Button6Click,
                                   &TForm1::Button7Click, &TForm1::Button12Click},
                                  {TabSheet4, &TForm1::RadioButton12Clik, &TForm1::Button8Click,
                                   &TForm1::Button9Click, &TForm1::Button13Click},
                                  {TabSheet5, &TForm1::RadioButton31Click, &TForm1::Button17Click,
                                   &TForm1::Button18Click, &TForm1::Button19Click}};
    for (const PageHandlers &handlers : table) {
        if (handlers.sheet != sheet)
            continue;
        for (int position = 1; position <= sheet->indicator().categoryCount(); ++position)
            connect(sheet->categoryButton(position), &QRadioButton::toggled, this,
                    handlers.category);
        connect(sheet->processButton(), &QPushButton::clicked, this, handlers.process);
        connect(sheet->reportButton(), &QPushButton::clicked, this, handlers.report);
        connect(sheet->resetButton(), &QPushButton::clicked, this, handlers.reset);
    }

    const std::tuple<AssessmentPage *, int, Handler> optionTextHandlers[]
            = {{TabSheet4, 4, &TForm1::Label20Click}, {TabSheet4, 5, &TForm1::Label44Click},
               {TabSheet5, 1, &TForm1::Label55Click}, {TabSheet5, 2, &TForm1::Label56Click},
               {TabSheet5, 3, &TForm1::Label65Click}, {TabSheet5, 4, &TForm1::Label66Click},
               {TabSheet5, 5, &TForm1::Label67Click}};
    for (const auto &[owner, position, handler] : optionTextHandlers) {
        if (owner == sheet)
            connect(sheet->optionText(position), &ClickableLabel::clicked, this, handler);
    }
}

void TForm1::connectGeneralPage()
{
    using PickHandler = void (TForm1::*)(bool);
    const std::tuple<IndicatorKey, int, PickHandler> pickHandlers[]
            = {{IndicatorKey::CampDensity, 1, &TForm1::RadioButton20Click},
               {IndicatorKey::CampDensity, 2, &TForm1::RadioButton19Click},
               {IndicatorKey::CampDensity, 3, &TForm1::RadioButton18Click},
               {IndicatorKey::SoilDensity, 1, &TForm1::RadioButton17Click},
               {IndicatorKey::SoilDensity, 2, &TForm1::RadioButton16Click},
               {IndicatorKey::HerbCover, 1, &TForm1::RadioButton22Click},
               {IndicatorKey::HerbCover, 2, &TForm1::RadioButton21Click},
               {IndicatorKey::HerbCover, 3, &TForm1::RadioButton23Click},
               {IndicatorKey::HerbCover, 4, &TForm1::RadioButton24Click},
               {IndicatorKey::HerbCover, 5, &TForm1::RadioButton25Click},
               {IndicatorKey::Undergrowth, 1, &TForm1::RadioButton26Click},
               {IndicatorKey::Undergrowth, 2, &TForm1::RadioButton27Click},
               {IndicatorKey::Undergrowth, 3, &TForm1::RadioButton28Click},
               {IndicatorKey::Undergrowth, 4, &TForm1::RadioButton29Click},
               {IndicatorKey::Undergrowth, 5, &TForm1::RadioButton30Click},
               {IndicatorKey::TreeStand, 1, &TForm1::RadioButton36Click},
               {IndicatorKey::TreeStand, 2, &TForm1::RadioButton37Click},
               {IndicatorKey::TreeStand, 3, &TForm1::RadioButton38Click},
               {IndicatorKey::TreeStand, 4, &TForm1::RadioButton39Click},
               {IndicatorKey::TreeStand, 5, &TForm1::RadioButton40Click}};
    for (const auto &[key, position, handler] : pickHandlers)
        connect(TabSheet6->option(key, position), &QRadioButton::toggled, this, handler);
    connect(TabSheet6->processButton(), &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(TabSheet6->reportButton(), &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(TabSheet6->resetButton(), &QPushButton::clicked, this, &TForm1::Button16Click);
}

void TForm1::FormCreate()
{
    // DateTimePicker1 to 4, DateTimePicker5 (the General page's), then DateTimePicker6.
    const QDate today = QDate::currentDate();
    for (AssessmentPage *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        sheet->setSurveyDate(today);
    TabSheet6->setSurveyDate(today);
    TabSheet5->setSurveyDate(today);
    PageControl1->setCurrentWidget(TabSheet1);
    m_shownPage = PageControl1->currentIndex();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centred explicitly the first time: not every window manager places a new window so.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen();
    }
}

bool TForm1::event(QEvent *event)
{
    // A window manager frames the window before it first shows it, after the centring above:
    // at the first paint the frame is known, and the framed window is centred.
    if (event->type() == QEvent::Paint && m_centred && !m_frameCentred) {
        m_frameCentred = true;
        if (frameGeometry().size() != size())
            QMetaObject::invokeMethod(this, &TForm1::centreOnScreen, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void TForm1::centreOnScreen()
{
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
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

// The assessment pages.

void TForm1::RadioButton1Click(bool checked)
{
    if (checked)
        TabSheet1->categoryChecked();
}

void TForm1::RadioButton6Clic(bool checked)
{
    if (checked)
        TabSheet2->categoryChecked();
}

void TForm1::RadioButton7Click(bool checked)
{
    if (checked)
        TabSheet3->categoryChecked();
}

void TForm1::RadioButton12Clik(bool checked)
{
    if (checked)
        TabSheet4->categoryChecked();
}

void TForm1::RadioButton31Click(bool checked)
{
    if (checked)
        TabSheet5->categoryChecked();
}

void TForm1::Label20Click()
{
    TabSheet4->chooseCategory(4);
}
void TForm1::Label44Click()
{
    TabSheet4->chooseCategory(5);
}
void TForm1::Label55Click()
{
    TabSheet5->chooseCategory(1);
}
void TForm1::Label56Click()
{
    TabSheet5->chooseCategory(2);
}
void TForm1::Label65Click()
{
    TabSheet5->chooseCategory(3);
}
void TForm1::Label66Click()
{
    TabSheet5->chooseCategory(4);
}
void TForm1::Label67Click()
{
    TabSheet5->chooseCategory(5);
}

void TForm1::Button1Click()
{
    TabSheet1->process();
}
void TForm1::Button3Click()
{
    TabSheet2->process();
}
void TForm1::Button6Click()
{
    TabSheet3->process();
}
void TForm1::Button8Click()
{
    TabSheet4->process();
}
void TForm1::Button17Click()
{
    TabSheet5->process();
}

void TForm1::Button10Click()
{
    TabSheet1->reset();
}
void TForm1::Button11Click()
{
    TabSheet2->reset();
}
void TForm1::Button12Click()
{
    TabSheet3->reset();
}
void TForm1::Button13Click()
{
    TabSheet4->reset();
}
void TForm1::Button19Click()
{
    TabSheet5->reset();
}

void TForm1::Button5Click()
{
    composePageReport(IndicatorKey::CampDensity);
}
void TForm1::Button2Click()
{
    composePageReport(IndicatorKey::SoilDensity);
}
void TForm1::Button7Click()
{
    composePageReport(IndicatorKey::HerbCover);
}
void TForm1::Button9Click()
{
    composePageReport(IndicatorKey::Undergrowth);
}
void TForm1::Button18Click()
{
    composePageReport(IndicatorKey::TreeStand);
}

// The General page.

void TForm1::pagePicked(IndicatorKey key, int position, bool checked)
{
    if (checked)
        TabSheet6->optionPicked(key, position);
}

void TForm1::RadioButton20Click(bool checked)
{
    pagePicked(IndicatorKey::CampDensity, 1, checked);
}
void TForm1::RadioButton19Click(bool checked)
{
    pagePicked(IndicatorKey::CampDensity, 2, checked);
}
void TForm1::RadioButton18Click(bool checked)
{
    pagePicked(IndicatorKey::CampDensity, 3, checked);
}
void TForm1::RadioButton17Click(bool checked)
{
    pagePicked(IndicatorKey::SoilDensity, 1, checked);
}
void TForm1::RadioButton16Click(bool checked)
{
    pagePicked(IndicatorKey::SoilDensity, 2, checked);
}
void TForm1::RadioButton22Click(bool checked)
{
    pagePicked(IndicatorKey::HerbCover, 1, checked);
}
void TForm1::RadioButton21Click(bool checked)
{
    pagePicked(IndicatorKey::HerbCover, 2, checked);
}
void TForm1::RadioButton23Click(bool checked)
{
    pagePicked(IndicatorKey::HerbCover, 3, checked);
}
void TForm1::RadioButton24Click(bool checked)
{
    pagePicked(IndicatorKey::HerbCover, 4, checked);
}
void TForm1::RadioButton25Click(bool checked)
{
    pagePicked(IndicatorKey::HerbCover, 5, checked);
}
void TForm1::RadioButton26Click(bool checked)
{
    pagePicked(IndicatorKey::Undergrowth, 1, checked);
}
void TForm1::RadioButton27Click(bool checked)
{
    pagePicked(IndicatorKey::Undergrowth, 2, checked);
}
void TForm1::RadioButton28Click(bool checked)
{
    pagePicked(IndicatorKey::Undergrowth, 3, checked);
}
void TForm1::RadioButton29Click(bool checked)
{
    pagePicked(IndicatorKey::Undergrowth, 4, checked);
}
void TForm1::RadioButton30Click(bool checked)
{
    pagePicked(IndicatorKey::Undergrowth, 5, checked);
}
void TForm1::RadioButton36Click(bool checked)
{
    pagePicked(IndicatorKey::TreeStand, 1, checked);
}
void TForm1::RadioButton37Click(bool checked)
{
    pagePicked(IndicatorKey::TreeStand, 2, checked);
}
void TForm1::RadioButton38Click(bool checked)
{
    pagePicked(IndicatorKey::TreeStand, 3, checked);
}
void TForm1::RadioButton39Click(bool checked)
{
    pagePicked(IndicatorKey::TreeStand, 4, checked);
}
void TForm1::RadioButton40Click(bool checked)
{
    pagePicked(IndicatorKey::TreeStand, 5, checked);
}

void TForm1::Button14Click()
{
    TabSheet6->process();
}
void TForm1::Button15Click()
{
    composeCombinedReport();
}
void TForm1::Button16Click()
{
    TabSheet6->reset();
}

// Reports.

QStringList TForm1::Memo() const
{
    return reportHeader();
}

QStringList TForm1::block(IndicatorKey key) const
{
    const AssessmentPage *sheet = page(key);
    return reportBlock(sheet->indicator(), sheet->result());
}

QStringList TForm1::R1() const
{
    return block(IndicatorKey::CampDensity);
}
QStringList TForm1::R2() const
{
    return block(IndicatorKey::SoilDensity);
}
QStringList TForm1::R3() const
{
    return block(IndicatorKey::HerbCover);
}
QStringList TForm1::R4() const
{
    return block(IndicatorKey::Undergrowth);
}
QStringList TForm1::R5() const
{
    return block(IndicatorKey::TreeStand);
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
        m_report->showReport(); // keeps the window visible and in front
        m_report->appendLines(block(key));
    }
    m_report->setProposedFileName(kCombinedReportFileName.toString());
}
