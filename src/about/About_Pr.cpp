#include "about/About_Pr.h"

#include "about/NativeWindow.h"
#include "common/ControlInput.h"
#include "common/ParagraphLabel.h"
#include "common/ProgramIcon.h"
#include "common/TextStyle.h"
#include "common/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

namespace {

QLabel *makeText(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 TextStyle style, bool wraps)
{
    // Wrapped texts keep the designed line pitch, so that they fit their boxes.
    QLabel *label = wraps ? new ParagraphLabel(text, parent)
                          : makeLabel(parent, name, text, geometry.topLeft());
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyTextStyle(label, style);
    label->setGeometry(geometry);
    return label;
}

// What the user does to a window: the mouse, the keys, touch and the pen.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter: // the pointer coming in would light up the control under it
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

} // namespace

TForm2::TForm2(QWidget *mainWindow)
    : LazyWidget(nullptr,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(programFont(11));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(300, 197);
    move(504, 404);
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
}

void TForm2::showOverMainWindow()
{
    show();
    bringToFront();
    if (!m_mainWindow || m_blocking)
        return;
    m_blocking = true;
    // The main window keeps its look and its controls their states; its window takes no input.
    m_returnFocus = m_mainWindow->focusWidget();
    if (QWindow *window = m_mainWindow->windowHandle())
        window->installEventFilter(this);
    setNativeInputEnabled(m_mainWindow, false);
}

bool TForm2::blocksMainWindow() const
{
    return m_blocking && isVisible();
}

void TForm2::bringToFront()
{
    raise();
    activateWindow();
}

// The main window while About blocks it: a click on it brings About to the front, and a close
// request (its close box, the task bar) is refused and brings About to the front as well.
bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (!blocksMainWindow())
        return LazyWidget::eventFilter(watched, event);
    if (m_mainWindow && watched == m_mainWindow->windowHandle()) {
        if (!isInput(event->type()))
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            bringToFront();
        return true;
    }
    if (watched != m_mainWindow)
        return LazyWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        event->ignore();
        bringToFront();
        return true;
    }
    if (event->type() == QEvent::ActivationChange && m_mainWindow->isActiveWindow())
        bringToFront();
    return LazyWidget::eventFilter(watched, event);
}

void TForm2::build()
{
    Label1 = makeText(this, QStringLiteral("Label1"), QStringLiteral("Лесомер"), {24, 8, 258, 16},
                      TextStyle::Title, false);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(programIcon().pixmap(QSize(32, 32), qApp->devicePixelRatio()));
    Image1->setGeometry(24, 40, 32, 32);
    Label2 = makeText(this, QStringLiteral("Label2"),
                      QStringLiteral("Программа предназначена для определения экологического "
                                     "стостояния."),
                      {80, 37, 163, 39}, TextStyle::Body, true);
    Label3 = makeText(this, QStringLiteral("Label3"), QStringLiteral("Разработка:"),
                      {80, 82, 63, 13}, TextStyle::Body, false);
    Label4 = makeText(this, QStringLiteral("Label4"),
                      QStringLiteral("Команда разработчиков программы «Лесомер»"),
                      {80, 97, 168, 26}, TextStyle::Body, true);
    Label5 = makeText(this, QStringLiteral("Label5"), QStringLiteral("2026 г."), {80, 135, 93, 13},
                      TextStyle::Body, false);
    BitBtn1 = new QPushButton(QStringLiteral("ОК"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(104, 164, 105, 25);
    BitBtn1->setDefault(true);
    letEnterPress(BitBtn1);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

void TForm2::showEvent(QShowEvent *event)
{
    // Before the window is mapped: the window manager reads the transient parent then.
    if (QWindow *window = windowHandle(); window && m_mainWindow)
        window->setTransientParent(m_mainWindow->windowHandle());
    LazyWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event); // hides the window; it stays alive to be shown again
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Escape closes it, as it closes a dialog.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    LazyWidget::keyPressEvent(event);
}

void TForm2::BitBtn1Click()
{
    close();
}

void TForm2::FormClose()
{
    if (!m_blocking)
        return;
    m_blocking = false;
    if (QWindow *window = m_mainWindow->windowHandle())
        window->removeEventFilter(this);
    setNativeInputEnabled(m_mainWindow, true);
    // The window's own focus, which the window system's activation of it brings back.
    if (m_returnFocus && m_returnFocus->isEnabled() && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::ActiveWindowFocusReason);
    m_returnFocus = nullptr;
}
