#include "common/TextStyle.h"

#include "common/DesktopColours.h"
#include "common/TextHinting.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

namespace {

// "MS Sans Serif" where the system has it as an outline font, else "Microsoft Sans Serif" (Windows'
// outline successor, drawn to the same metrics), else the narrowest common family with the same
// metrics. Resolved once, and by the installed families' own names: a family that fontconfig
// merely aliases to another font is not the designed one (and resolving each alias costs a
// fontconfig substitution at start).
//
// The bitmap "MS Sans Serif" of Windows and of Wine is passed over: Qt lists its strikes by
// their cell height but asks Windows for them by character height, and so gets the strike one
// size up (13 px letters in 16 px lines for the 11 px style), in which no fixed-size text fits.
struct ProgramFamily
{
    QString name;
    bool designed = false; // the family the layouts were drawn with
};

const ProgramFamily &programFamily()
{
    static const ProgramFamily family = [] {
        const QStringList installed = QFontDatabase::families();
        // Outline fonts only: the bitmap fonts of these names come out at other sizes.
        const auto firstInstalled = [&installed](std::initializer_list<QString> names) {
            for (const QString &name : names) {
                if (installed.contains(name, Qt::CaseInsensitive)
                    && QFontDatabase::isSmoothlyScalable(name))
                    return name;
            }
            return QString();
        };
        const QString designed = firstInstalled(
                {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
        if (!designed.isEmpty())
            return ProgramFamily {designed, true};
        return ProgramFamily {
                firstInstalled({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")}),
                false};
    }();
    return family;
}

} // namespace

QFont programFont(int pixelSize, bool bold)
{
    const ProgramFamily &family = programFamily();
    QFont font;
    if (!family.name.isEmpty())
        font.setFamily(family.name);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(textHinting());
    // The Arial-like fallbacks run about 8 % wider than the designed font; closing up the letters
    // keeps every fixed-size text whole.
    if (!family.designed)
        font.setLetterSpacing(QFont::PercentageSpacing, 92);
    return font;
}

QFont naturalProgramFont(int pixelSize)
{
    QFont font = programFont(pixelSize);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

namespace {

struct StyleLook
{
    int pixelSize;
    bool bold;
    QPalette::ColorRole colour; // taken from the application palette
};

constexpr StyleLook lookOf(TextStyle style)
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
    const StyleLook look = lookOf(style);
    widget->setFont(programFont(look.pixelSize, look.bold));
    if (look.colour == QPalette::WindowText)
        return;
    // Only where the widget is enabled: disabled, it takes the style's disabled colours like every
    // other text of its window. The style's colour where it reads on what the text is drawn on,
    // else one near it that does (on a high-contrast desktop, the desktop's own text colour); the
    // active window's, also while the window is inactive (Windows' inactive palette makes its
    // highlight the window's colour).
    followDesktopColours(widget, [role = look.colour](QPalette &own, const QColor &background) {
        const QColor text = own.color(QPalette::Active, QPalette::WindowText);
        QColor colour = readableOn(own.color(QPalette::Active, role), background, text);
        if (isHighContrast(own) && colour != own.color(QPalette::Active, role))
            colour = text;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (QPalette::ColorRole text :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                own.setColor(group, text, colour);
        }
    });
}
