#include "LazyPage.h"

void LazyPage::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    build();
    // Children made under a page that is already on screen must be shown; those the page hid
    // on purpose stay hidden.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    Q_EMIT built();
}

void LazyPage::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
}
