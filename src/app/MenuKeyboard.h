#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// The main menu from the keyboard, as on Windows and GNOME: Alt (Qt's own) or F10 highlights its
// first command, the arrows move along it, Enter chooses, and Escape (or F10 again) leaves it.
// The focus goes back to the control the user left, on leaving and before a chosen command runs,
// so that a window the command opens (About) gives the focus back there when it closes.
class MenuKeyboard final : public QObject
{
public:
    // For the menu bar's commands as it holds them now.
    explicit MenuKeyboard(QMenuBar *menuBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();
    void giveFocusBack();

    QMenuBar *m_menuBar;
    QPointer<QWidget> m_left; // the control that had the focus before the menu bar
};
