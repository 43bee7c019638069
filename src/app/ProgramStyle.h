#pragma once

#include <QProxyStyle>

// The platform's own style with two changes the fixed layouts need: a frame's caption sits on
// its top line (options are placed from the frame's top edge), and tabs are narrow enough for
// all six captions to fit the window without scroll arrows. The overflow buttons' icons are read
// when they are first wanted.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    ProgramStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
