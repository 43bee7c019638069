#pragma once

#include <QTabWidget>

// The main window's tabbed pages. Besides Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and
// Ctrl+PageUp turn to the next and the previous page; the mouse wheel turns none. A click on a
// tab leaves the focus on the tabs.
class PageControl final : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
