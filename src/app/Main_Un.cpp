#include "app/Main_Un.h"

#include "about/About_Pr.h"
#include "app/PageControl.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/ClickableLabel.h"
#include "common/TextStyle.h"
#include "common/Widgets.h"
#include "report/Report.h"
#include "report/ReportComposer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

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
    MainMenu1->setAccessibleName(QStringLiteral("Главное меню"));
    N4 = MainMenu1->addAction(QStringLiteral("Выход"));
    N4->setObjectName(QStringLiteral("N4"));
    N6 = MainMenu1->addAction(QStringLiteral("О программе"));
    N6->setObjectName(QStringLiteral("N6"));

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
    const QList<LazyWidget *> sheets
            = {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    for (LazyWidget *sheet : sheets)
        connect(sheet, &LazyWidget::built, this, [this, sheet] { connectRoutes(sheet); });
}

// Which fixed handler each control calls, as the form assigns them: all the category buttons
// of a page call the page's one category handler. A page's controls exist once it is built.
void TForm1::connectRoutes(QWidget *sheet)
{
    using Clicked = void (TForm1::*)();
    using Toggled = void (TForm1::*)(bool);
    static const std::pair<const char *, Toggled> toggles[] = {
            // camp-site density, soil density, the herb layer
            {"RadioButton1", &TForm1::RadioButton1Click},
            {"RadioButton2", &TForm1::RadioButton1Click},
            {"RadioButton3", &TForm1::RadioButton1Click},
            {"RadioButton6", &TForm1::RadioButton6Clic},
            {"RadioButton5", &TForm1::RadioButton6Clic},
            {"RadioButton7", &TForm1::RadioButton7Click},
            {"RadioButton4", &TForm1::RadioButton7Click},
            {"RadioButton8", &TForm1::RadioButton7Click},
            {"RadioButton9", &TForm1::RadioButton7Click},
            {"RadioButton10", &TForm1::RadioButton7Click},
            // the undergrowth, the tree stand
            {"RadioButton12", &TForm1::RadioButton12Clik},
            {"RadioButton11", &TForm1::RadioButton12Clik},
            {"RadioButton13", &TForm1::RadioButton12Clik},
            {"RadioButton14", &TForm1::RadioButton12Clik},
            {"RadioButton15", &TForm1::RadioButton12Clik},
            {"RadioButton31", &TForm1::RadioButton31Click},
            {"RadioButton32", &TForm1::RadioButton31Click},
            {"RadioButton33", &TForm1::RadioButton31Click},
            {"RadioButton34", &TForm1::RadioButton31Click},
            {"RadioButton35", &TForm1::RadioButton31Click},
            // the General page's options
            {"RadioButton20", &TForm1::RadioButton20Click},
            {"RadioButton19", &TForm1::RadioButton19Click},
            {"RadioButton18", &TForm1::RadioButton18Click},
            {"RadioButton17", &TForm1::RadioButton17Click},
            {"RadioButton16", &TForm1::RadioButton16Click},
            {"RadioButton22", &TForm1::RadioButton22Click},
            {"RadioButton21", &TForm1::RadioButton21Click},
            {"RadioButton23", &TForm1::RadioButton23Click},
            {"RadioButton24", &TForm1::RadioButton24Click},
            {"RadioButton25", &TForm1::RadioButton25Click},
            {"RadioButton26", &TForm1::RadioButton26Click},
            {"RadioButton27", &TForm1::RadioButton27Click},
            {"RadioButton28", &TForm1::RadioButton28Click},
            {"RadioButton29", &TForm1::RadioButton29Click},
            {"RadioButton30", &TForm1::RadioButton30Click},
            {"RadioButton36", &TForm1::RadioButton36Click},
            {"RadioButton37", &TForm1::RadioButton37Click},
            {"RadioButton38", &TForm1::RadioButton38Click},
            {"RadioButton39", &TForm1::RadioButton39Click},
            {"RadioButton40", &TForm1::RadioButton40Click},
    };
    static const std::pair<const char *, Clicked> clicks[] = {
            // Process, Report and Reset of each page, the General page's last
            {"Button1", &TForm1::Button1Click},
            {"Button5", &TForm1::Button5Click},
            {"Button10", &TForm1::Button10Click},
            {"Button3", &TForm1::Button3Click},
            {"Button2", &TForm1::Button2Click},
            {"Button11", &TForm1::Button11Click},
            {"Button6", &TForm1::Button6Click},
            {"Button7", &TForm1::Button7Click},
            {"Button12", &TForm1::Button12Click},
            {"Button8", &TForm1::Button8Click},
            {"Button9", &TForm1::Button9Click},
            {"Button13", &TForm1::Button13Click},
            {"Button17", &TForm1::Button17Click},
            {"Button18", &TForm1::Button18Click},
            {"Button19", &TForm1::Button19Click},
            {"Button14", &TForm1::Button14Click},
            {"Button15", &TForm1::Button15Click},
            {"Button16", &TForm1::Button16Click},
            // the option texts that choose their categories
            {"Label20", &TForm1::Label20Click},
            {"Label44", &TForm1::Label44Click},
            {"Label55", &TForm1::Label55Click},
            {"Label56", &TForm1::Label56Click},
            {"Label65", &TForm1::Label65Click},
            {"Label66", &TForm1::Label66Click},
            {"Label67", &TForm1::Label67Click},
    };
    for (const auto &[name, handler] : toggles) {
        if (auto *button = sheet->findChild<QAbstractButton *>(QLatin1String(name)))
            connect(button, &QAbstractButton::toggled, this, handler);
    }
    for (const auto &[name, handler] : clicks) {
        QObject *control = sheet->findChild<QObject *>(QLatin1String(name));
        if (auto *label = qobject_cast<ClickableLabel *>(control))
            connect(label, &ClickableLabel::clicked, this, handler);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            connect(button, &QAbstractButton::clicked, this, handler);
    }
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
    // A window manager frames the window after the centring above, and on a busy machine only
    // after the first paint: as soon as the frame is known (the window is moved into it, or
    // painted with it), the framed window is centred, once.
    const bool mayShowTheFrame = event->type() == QEvent::Paint || event->type() == QEvent::Move;
    if (mayShowTheFrame && m_centred && !m_frameCentred && frameGeometry().size() != size()) {
        m_frameCentred = true;
        QMetaObject::invokeMethod(this, &TForm1::centreOnScreen, Qt::QueuedConnection);
    }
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
        m_report->showReport(); // before every block, as each block's own report shows it
        m_report->appendLines(block(key));
    }
    m_report->setProposedFileName(kCombinedReportFileName.toString());
}
