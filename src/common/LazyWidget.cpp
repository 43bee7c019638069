#include "common/LazyWidget.h"

void LazyWidget::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    // Children made under a widget that is already on screen must be shown; those it hid on
    // purpose stay hidden.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
}

void LazyWidget::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}
