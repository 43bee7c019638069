/*
 * Wraps the text with a layout of its own and paints it at a fixed pitch, so that measuring and
 * painting share the same line breaks.
 */
#include "common/ParagraphLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kParagraphLinePitch = 13;

} // namespace

ParagraphLabel::ParagraphLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // before the text, which is then not scanned for markup
    setText(text);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QStringList ParagraphLabel::lines() const
{
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, as it decides where
        // the line breaks.
        line.setLineWidth(width());
        lines.append(text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

int ParagraphLabel::paragraphHeight() const
{
    // Three lines need 3 * 13 = 39 pixels, whatever the font's own line height.
    return int(lines().size()) * kParagraphLinePitch;
}

void ParagraphLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    const int ascent = fontMetrics().ascent();
    int top = 0;
    for (const QString &line : lines()) {
        // drawText() takes the baseline: with an ascent of 11, lines sit at 11, 24 and 37.
        painter.drawText(0, top + ascent, line);
        top += kParagraphLinePitch;
    }
}
