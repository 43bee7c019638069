/*
 * Paints the radio button in three steps, indicator, wrapped caption and focus frame, with the
 * current style doing the drawing. The caption's place is derived from the indicator's rectangle,
 * and the focus frame's from the caption's, so the steps depend on this order.
 */
#include "common/WrappingRadioButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

WrappingRadioButton::WrappingRadioButton(QWidget *parent) : QRadioButton(parent) { }

void WrappingRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    // The caption is taken out of the option because it is drawn separately below, with word wrap.
    option.text.clear();

    // The indicator stands at the top of the first line, as on a one-line button.
    const int lineHeight = fontMetrics().height();
    QStyleOptionButton indicator = option;
    const QRect indicatorRect
            = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // Centred on the first line only: a 13 px indicator in a 17 px line starts at y = 2, and one
    // taller than the line starts at 0.
    indicator.rect = QRect(indicatorRect.left(), qMax(0, (lineHeight - indicatorRect.height()) / 2),
                           indicatorRect.width(), indicatorRect.height());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const int textLeft = indicatorRect.right() + 1
            + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const QRect textRect(textLeft, 0, width() - textLeft, height());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          palette(), isEnabled(), text, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same flags as the drawing, so the frame encloses the wrapped lines; it
        // is a pixel wider on both sides but is kept inside the widget.
        focus.rect = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                          text)
                             .adjusted(-1, 0, 1, 0)
                             .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    // The whole widget takes the click, including the lower lines of the caption.
    return rect().contains(pos);
}
