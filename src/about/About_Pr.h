#pragma once

#include "LazyWidget.h"

class QLabel;
class QPushButton;

// The About window. While it is shown the main window is disabled, so it behaves as a modal
// dialog without running a modal loop of its own. Its controls are made when it is first shown.
class TForm2 final : public LazyWidget
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *mainWindow);

protected:
    void build() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BitBtn1Click();
    void FormClose();

    QWidget *m_mainWindow;
    QLabel *Label1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};
