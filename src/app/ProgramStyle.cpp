#include "app/ProgramStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

ProgramStyle::ProgramStyle() : QProxyStyle() { }

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    const auto *groupBox = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !groupBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const int textHeight = groupBox->fontMetrics.height();
    const QRect frame = groupBox->rect.adjusted(0, textHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel:
        if (groupBox->text.isEmpty())
            return {};
        return {8, 0, groupBox->fontMetrics.horizontalAdvance(groupBox->text) + 4, textHeight};
    case SC_GroupBoxContents:
        return frame.adjusted(2, textHeight / 2 + 2, -2, -2);
    default:
        return {};
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *groupBox = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !groupBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (groupBox->subControls & SC_GroupBoxFrame) {
        // An etched frame drawn here: some base styles add their own margin above the frame.
        painter->save();
        painter->setClipRegion(QRegion(groupBox->rect).subtracted(label));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       groupBox->palette, true, 1, 0);
        painter->restore();
    }
    if ((groupBox->subControls & SC_GroupBoxLabel) && !groupBox->text.isEmpty()) {
        drawItemText(painter, label.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     groupBox->palette, groupBox->state & State_Enabled, groupBox->text,
                     QPalette::WindowText);
    }
}
