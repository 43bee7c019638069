#include "app/PageControl.h"

#include "common/ControlInput.h"

#include <QKeyEvent>
#include <QTabBar>

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    // One notch over the tabs would switch pages, and landing on "Общий" resets every page.
    ignoreMouseWheel(tabBar());
    // A click on a tab puts the focus on the tabs, on every page alike, as on Windows: the arrows
    // then turn the pages, and no key meant for them lands in a page's control.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && count() > 1) {
        const int step = key == Qt::Key_PageDown ? 1 : -1;
        setCurrentIndex((currentIndex() + step + count()) % count());
        return;
    }
    QTabWidget::keyPressEvent(event);
}
