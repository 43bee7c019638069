#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

// The colour rule of the program's texts: they take the desktop's colours, and where the program
// draws them in colours of its own (the headings in the menu-highlight colour, the cream result
// fields and the white text boxes), those colours stay only while they read on the desktop's.

// WCAG's contrast ratio of two colours: 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &first, const QColor &second);
// The contrast every text keeps with what it is drawn on: WCAG's AA level for normal text.
inline constexpr double kReadableContrast = 4.5;

// `wanted` where it reads on `background`; otherwise `wanted` moved towards `text` (the desktop's
// text colour there) just as far as it must to read.
QColor readableOn(const QColor &wanted, const QColor &background, const QColor &text);

// What a widget is drawn on: the background its parents fill (a page's frame, as the style draws
// it, or the window).
QColor drawnBackground(const QWidget *widget);

// Whether the desktop is one of high contrast: it paints its windows and its entry fields in one
// colour, as Windows' High Contrast themes do.
bool isHighContrast(const QPalette &desktop);

// Colours of the widget's own, made by `colours` from the desktop's palette for the widget (given
// without any of the widget's own colours, which `colours` sets on it) and what the widget is
// drawn on: now, once the widget is in its place (as it is first shown), and again whenever the
// desktop's colours change.
void followDesktopColours(QWidget *widget,
                          std::function<void(QPalette &own, const QColor &background)> colours);

// A light background of the program's own for a text drawn in `textRole` on `backgroundRole`:
// kept where the desktop's text reads on it (a light desktop) and the desktop is not one of high
// contrast; on any other, the desktop's own colours of an entry field (its base and text) take
// its place.
void setOwnBackground(QWidget *widget, QPalette::ColorRole backgroundRole,
                      QPalette::ColorRole textRole, const QColor &background);
