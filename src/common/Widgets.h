#pragma once

#include <QAnyStringView>
#include <QLabel>
#include <QRadioButton>
#include <QRect>

class QFrame;
class QPlainTextEdit;

// A radio button whose caption wraps at word boundaries inside its fixed width. The text stays
// the button's own text, so it is also what a screen reader announces.
class WrappingRadioButton final : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

// A label that reports a click, for option texts that stand beside caption-less radio buttons.
class ClickableLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Small factories for the kinds of control every window uses; each names and places its control.
QLabel *makeLabel(QWidget *parent, QAnyStringView name, const QString &text, QPoint pos);
QLabel *makeStaticText(QWidget *parent, QAnyStringView name, const QRect &geometry);
QFrame *makeBevel(QWidget *parent, QAnyStringView name, const QRect &geometry);
QPlainTextEdit *makeWhiteMemo(QWidget *parent, QAnyStringView name, const QRect &geometry);

// A word-wrapped label keeps its width and grows downward with its text.
void setGrowingText(QLabel *label, const QString &text);

// The widget drops the mouse wheel's turns (a tab row then switches no page by the wheel).
void ignoreMouseWheel(QWidget *widget);

// In a frame of radio buttons where none is checked yet, an arrow key checks the focused one, as
// on Windows and in GTK (Qt would only move the focus on); once one is checked, Qt's own arrows
// move the check from button to button. For the buttons the frame holds now.
void letArrowsCheck(QWidget *frame);

// Unchecks a radio button without raising any event, even when it is the checked one of its
// exclusive group (which a plain setChecked(false) refuses).
void uncheckSilently(QAbstractButton *button);

// A word-wrapped paragraph laid out with the line pitch the page design counts on (the body
// style's 12 pixels plus one), so that it fills its fixed box as designed with any fallback font.
class ParagraphLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit ParagraphLabel(const QString &text, QWidget *parent = nullptr);

    // The paragraph's lines as wrapped at the label's width, and the height they need.
    QStringList lines() const;
    int paragraphHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
