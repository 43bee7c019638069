#include "common/DesktopColours.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QTabWidget>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
            + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The colour a tab widget's style fills its pages' frame with: drawn once for each style and
// palette, over the window's colour for a style that leaves the frame unfilled.
QColor pageFrameColour(const QTabWidget *tabs)
{
    static const QStyle *style = nullptr;
    static qint64 paletteKey = 0;
    static QColor colour;
    const QPalette &palette = tabs->palette();
    if (style == tabs->style() && paletteKey == palette.cacheKey())
        return colour;
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(0, 0, 32, 32);
    QImage frame(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(palette.color(QPalette::Window));
    QPainter painter(&frame);
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
    painter.end();
    style = tabs->style();
    paletteKey = palette.cacheKey();
    colour = frame.pixelColor(option.rect.center());
    return colour;
}

// Recomputes a widget's own colours when the desktop's palette changes (a colour scheme chosen
// while the program runs).
class DesktopColourFollower final : public QObject
{
public:
    DesktopColourFollower(QWidget *widget, std::function<void(QPalette &, const QColor &)> colours)
        : QObject(widget), m_colours(std::move(colours))
    {
        widget->installEventFilter(this);
        apply(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new desktop palette reaches a widget inside a window as a change of the palette it
        // inherits (its own setting of one, below, is not followed again).
        switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case QEvent::Polish:
            if (!m_applying)
                apply(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(QWidget *widget)
    {
        const QScopedValueRollback applying(m_applying, true);
        // The desktop's palette with no role marked as the widget's own: what the colours
        // function leaves alone, the widget goes on inheriting.
        QPalette own = QApplication::palette(widget);
        own.setResolveMask(0);
        m_colours(own, drawnBackground(widget));
        widget->setPalette(own);
    }

    std::function<void(QPalette &, const QColor &)> m_colours;
    bool m_applying = false;
};

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background, const QColor &text)
{
    if (contrastRatio(wanted, background) >= kReadableContrast)
        return wanted;
    if (contrastRatio(text, background) < kReadableContrast)
        return text; // a desktop whose own text does not read: nothing reads better
    // The least share of the text colour that reads, to the nearest of 64 steps.
    int low = 0;
    int high = 64;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (contrastRatio(mixed(wanted, text, middle / 64.0), background) >= kReadableContrast)
            high = middle;
        else
            low = middle;
    }
    return mixed(wanted, text, high / 64.0);
}

bool isHighContrast(const QPalette &desktop)
{
    return desktop.color(QPalette::Active, QPalette::Window)
            == desktop.color(QPalette::Active, QPalette::Base);
}

QColor drawnBackground(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->autoFillBackground() || parent->isWindow())
            return parent->palette().color(parent->backgroundRole());
        // A page of a tab widget lies in its stack, inside the frame the style draws.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(parent->parentWidget());
            tabs && parent != tabs->tabBar())
            return pageFrameColour(tabs);
    }
    return QApplication::palette(widget).color(QPalette::Window);
}

void followDesktopColours(QWidget *widget,
                          std::function<void(QPalette &own, const QColor &background)> colours)
{
    new DesktopColourFollower(widget, std::move(colours));
}

void setOwnBackground(QWidget *widget, QPalette::ColorRole backgroundRole,
                      QPalette::ColorRole textRole, const QColor &background)
{
    followDesktopColours(widget, [=](QPalette &own, const QColor &) {
        if (!isHighContrast(own)
            && contrastRatio(own.color(QPalette::Active, textRole), background)
                    >= kReadableContrast) {
            own.setColor(backgroundRole, background);
            return;
        }
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            own.setColor(group, backgroundRole, own.color(group, QPalette::Base));
            own.setColor(group, textRole, own.color(group, QPalette::Text));
        }
    });
}
