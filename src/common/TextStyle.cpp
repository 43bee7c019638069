#include "TextStyle.h"

#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace {

bool hasDesignedFont()
{
    static const bool found = [] {
        QFont font(QStringLiteral("MS Sans Serif"));
        const QString family = QFontInfo(font).family();
        return family.startsWith(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive)
                || family.startsWith(QLatin1String("Microsoft Sans Serif"), Qt::CaseInsensitive);
    }();
    return found;
}

} // namespace

QFont programFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The Arial-like fallbacks run about 8 % wider than the designed font; closing up the letters
    // keeps every fixed-size text whole.
    if (!hasDesignedFont())
        font.setLetterSpacing(QFont::PercentageSpacing, 92);
    return font;
}

namespace {

struct StyleSpec
{
    int pixelSize;
    bool bold;
    QPalette::ColorRole colour; // taken from the application palette
};

constexpr StyleSpec specFor(TextStyle style)
{
    switch (style) {
    case TextStyle::Default:
        return {11, false, QPalette::WindowText};
    case TextStyle::Heading:
        return {12, true, QPalette::Highlight};
    case TextStyle::ResultHeading:
        return {15, true, QPalette::Highlight};
    case TextStyle::Body:
        return {12, false, QPalette::WindowText};
    case TextStyle::Title:
        return {15, false, QPalette::WindowText};
    case TextStyle::Output:
        return {12, true, QPalette::WindowText};
    case TextStyle::Exponent:
        return {9, true, QPalette::Highlight};
    case TextStyle::List:
        return {11, true, QPalette::WindowText};
    case TextStyle::Info:
        return {11, false, QPalette::ToolTipText};
    }
    return {11, false, QPalette::WindowText};
}

} // namespace

void applyTextStyle(QWidget *widget, TextStyle style)
{
    const StyleSpec spec = specFor(style);
    widget->setFont(programFont(spec.pixelSize, spec.bold));
    if (spec.colour != QPalette::WindowText) {
        QPalette palette = widget->palette();
        const QColor colour = palette.color(spec.colour);
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        palette.setColor(QPalette::Text, colour);
        widget->setPalette(palette);
    }
}
