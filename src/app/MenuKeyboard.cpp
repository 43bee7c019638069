#include "app/MenuKeyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

MenuKeyboard::MenuKeyboard(QMenuBar *menuBar) : QObject(menuBar), m_menuBar(menuBar)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == m_menuBar && old && old->window() == m_menuBar->window())
            m_left = old;
    });
    // Connected before the window's own handlers: the focus is back before a command runs.
    for (QAction *command : m_menuBar->actions())
        connect(command, &QAction::triggered, this, &MenuKeyboard::giveFocusBack);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), m_menuBar->window());
    connect(f10, &QShortcut::activated, this, &MenuKeyboard::enter);
    m_menuBar->installEventFilter(this);
}

void MenuKeyboard::enter()
{
    if (m_menuBar->hasFocus()) {
        // F10 again leaves the menu as Escape does.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_menuBar, &escape);
        return;
    }
    // Qt's own keyboard mode of the menu bar, which a tap of Alt enters (its press seen as a
    // shortcut's, its release alone): the same mode whichever key the user took, so that Alt,
    // Escape and F10 leave it alike.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_menuBar->window())
        return;
    // As the window system's come: the state before the key (Qt adds Alt itself), and not taken
    // yet, so that it goes on up to the window, where the menu bar sees it.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    press.ignore();
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

void MenuKeyboard::giveFocusBack()
{
    if (m_menuBar->hasFocus() && m_left && m_left->isEnabled() && m_left->isVisible())
        m_left->setFocus(Qt::MenuBarFocusReason);
    m_menuBar->setActiveAction(nullptr);
}

// Escape on the menu bar: the focus goes back first, then Qt leaves its own keyboard mode.
bool MenuKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBar && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        giveFocusBack();
    return QObject::eventFilter(watched, event);
}
