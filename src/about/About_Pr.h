#pragma once

#include "common/LazyWidget.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The About window. While it is shown the main window takes no input, so it behaves as a modal
// dialog without running a modal loop of its own: the main window keeps its look, refuses to
// close and, when clicked, sends the user to About. Its controls are made when it is first
// shown. It is no child widget of the main window, but its window is transient for the main
// window's, so that the window manager keeps it above.
class TForm2 final : public LazyWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *mainWindow);

    // Shows About in front; the main window takes no input until About closes.
    void showOverMainWindow();
    // Whether About is shown and the main window takes no input.
    bool blocksMainWindow() const;

protected:
    void build() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BitBtn1Click();
    void FormClose();
    void bringToFront();

    QWidget *m_mainWindow;
    bool m_blocking = false;
    QPointer<QWidget> m_returnFocus; // the main window's control that had the focus

    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};
