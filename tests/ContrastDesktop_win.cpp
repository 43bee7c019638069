#include "ContrastDesktop.h"

#include <QtDebug>

#include <windows.h>

#include <uxtheme.h> // after windows.h, which it needs

#include <iterator>

namespace {

struct SystemColour
{
    int element;
    COLORREF colour;
};

// Windows' two High Contrast themes as its colour settings show them: text, hyperlink, disabled
// text, selected text on its background, button text on its face, background; the frames in
// the text's colour.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr SystemColour kHighContrastBlack[] = {
        {COLOR_WINDOW, kBlack},
        {COLOR_WINDOWTEXT, kWhite},
        {COLOR_BTNFACE, kBlack},
        {COLOR_BTNTEXT, kWhite},
        {COLOR_HIGHLIGHT, RGB(26, 235, 255)},
        {COLOR_HIGHLIGHTTEXT, kBlack},
        {COLOR_GRAYTEXT, RGB(63, 242, 63)},
        {COLOR_HOTLIGHT, RGB(255, 255, 0)},
        {COLOR_INFOBK, kBlack},
        {COLOR_INFOTEXT, kWhite},
        {COLOR_MENU, kBlack},
        {COLOR_MENUTEXT, kWhite},
        {COLOR_MENUBAR, kBlack},
        {COLOR_MENUHILIGHT, RGB(26, 235, 255)},
        {COLOR_BTNHIGHLIGHT, kWhite},
        {COLOR_BTNSHADOW, kWhite},
        {COLOR_3DLIGHT, kWhite},
        {COLOR_3DDKSHADOW, kWhite},
        {COLOR_WINDOWFRAME, kWhite},
        {COLOR_ACTIVECAPTION, kBlack},
        {COLOR_CAPTIONTEXT, kWhite},
        {COLOR_INACTIVECAPTION, kBlack},
        {COLOR_INACTIVECAPTIONTEXT, RGB(63, 242, 63)},
};
constexpr SystemColour kHighContrastWhite[] = {
        {COLOR_WINDOW, kWhite},
        {COLOR_WINDOWTEXT, kBlack},
        {COLOR_BTNFACE, kWhite},
        {COLOR_BTNTEXT, kBlack},
        {COLOR_HIGHLIGHT, RGB(55, 0, 110)},
        {COLOR_HIGHLIGHTTEXT, kWhite},
        {COLOR_GRAYTEXT, RGB(96, 0, 0)},
        {COLOR_HOTLIGHT, RGB(0, 0, 159)},
        {COLOR_INFOBK, kWhite},
        {COLOR_INFOTEXT, kBlack},
        {COLOR_MENU, kWhite},
        {COLOR_MENUTEXT, kBlack},
        {COLOR_MENUBAR, kWhite},
        {COLOR_MENUHILIGHT, RGB(55, 0, 110)},
        {COLOR_BTNHIGHLIGHT, kBlack},
        {COLOR_BTNSHADOW, kBlack},
        {COLOR_3DLIGHT, kBlack},
        {COLOR_3DDKSHADOW, kBlack},
        {COLOR_WINDOWFRAME, kBlack},
        {COLOR_ACTIVECAPTION, kWhite},
        {COLOR_CAPTIONTEXT, kBlack},
        {COLOR_INACTIVECAPTION, kWhite},
        {COLOR_INACTIVECAPTIONTEXT, RGB(96, 0, 0)},
};

template<std::size_t N>
bool setColours(const SystemColour (&theme)[N])
{
    int elements[N];
    COLORREF colours[N];
    for (std::size_t i = 0; i < N; ++i) {
        elements[i] = theme[i].element;
        colours[i] = theme[i].colour;
    }
    if (!SetSysColors(int(N), elements, colours))
        return false;
    for (const SystemColour &entry : theme) {
        if (GetSysColor(entry.element) != entry.colour)
            return false;
    }
    return true;
}

// The high-contrast flag, as Windows sets it with a High Contrast theme; says whether it is on
// afterwards (Wine keeps no flag of its own).
bool setHighContrastFlag(const wchar_t *scheme)
{
    HIGHCONTRASTW flag {};
    flag.cbSize = sizeof flag;
    flag.dwFlags = HCF_HIGHCONTRASTON;
    flag.lpszDefaultScheme = const_cast<wchar_t *>(scheme);
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof flag, &flag, SPIF_SENDCHANGE);
    HIGHCONTRASTW now {};
    now.cbSize = sizeof now;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof now, &now, 0)
            && (now.dwFlags & HCF_HIGHCONTRASTON);
}

} // namespace

QString useDesktop(const QString &name, const QString &)
{
    if (name == u"light")
        return {};
    const bool black = name == u"hc_black";
    if (!black && name != u"hc_white")
        return QStringLiteral("no desktop named ") + name;
    const bool set = black ? setColours(kHighContrastBlack) : setColours(kHighContrastWhite);
    if (!set)
        return QStringLiteral("the system colours could not be set");
    // Windows draws the controls of a High Contrast theme in the system colours (a high-contrast
    // variant of its visual style); Wine has no such style, and its light one would go on
    // drawing light faces under the dark colours. Its classic look, with no visual style, draws
    // them in the system colours, as Windows 7 and before did under High Contrast.
    if (FAILED(EnableTheming(FALSE)) || IsThemeActive())
        return QStringLiteral("the visual style could not be turned off");
    const bool flag = setHighContrastFlag(black ? L"High Contrast Black" : L"High Contrast White");
    qInfo("The high-contrast flag is %s", flag ? "on" : "off (not kept by this system)");
    return {};
}
