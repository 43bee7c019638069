#include "app/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// A standard icon of the base style, made when it is first drawn or asked about. A standard icon
// is read from image files as it is made, and Qt's image reader loads every image-format plugin
// before its first image.
class DeferredStandardIcon final : public QIconEngine
{
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(style), m_which(which), m_widget(widget)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The size asked of an icon's engine is in the pixmap's own pixels (at any scale).
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which, nullptr, m_widget);
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style; // the base style
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget;
    bool m_made = false;
    QIcon m_icon;
};

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle()
{
    // A style asks its own sizes of the proxy nearest it: where the desktop's style is itself
    // built on another (qt6ct's, over Fusion), the inner one would never ask this one's, and would
    // draw the tabs' captions wider than this one made the tabs. The program's style is built
    // on the inner one.
    while (const auto *desktop = qobject_cast<const QProxyStyle *>(baseStyle())) {
        QStyle *inner = QStyleFactory::create(desktop->baseStyle()->name());
        if (!inner)
            break;
        setBaseStyle(inner);
    }
}

// A tool bar's or a menu bar's overflow button is made with its icon, and shown only when the
// bar's contents do not fit (never, in these windows).
QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (!option
        && (standardIcon == SP_ToolBarHorizontalExtensionButton
            || standardIcon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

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
