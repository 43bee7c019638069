#pragma once

#include <QAnyStringView>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QTabWidget>

class QFrame;
class QLocale;
class QPlainTextEdit;

// A date field that is one stop of the Tab chain, as a date field is on the desktop: Tab and
// Shift+Tab enter and leave it; inside it the arrow keys and typed separators move between its
// day, month and year, digits set each of them (the month too, though it shows as a name), and
// the page keys (Ctrl+Tab, Ctrl+PageDown and their reverse) are left to the page control.
class DatePicker final : public QDateEdit
{
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void stepField(int step);
    void typeMonthDigit(int digit);

    // The field was entered because the one before it was typed in full: a separator typed next
    // belongs to that one and moves no further.
    bool m_enteredByTyping = false;
    QString m_monthDigits; // typed so far into the month field
};

// The main window's tabbed pages. Besides Ctrl+Tab and Ctrl+Shift+Tab, Ctrl+PageDown and
// Ctrl+PageUp turn to the next and the previous page; the mouse wheel turns none.
class PageControl final : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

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

// The locale's long date format without its weekday and the separator that joins it to the rest
// ("13 сентября 2026 г."): with the weekday the date does not fit a picker, and the weekday would
// be one more field for the keyboard to step through.
QString longDateWithoutWeekday(const QLocale &locale);

// Small factories for the kinds of control every window uses; each names and places its control.
QLabel *makeLabel(QWidget *parent, QAnyStringView name, const QString &text, QPoint pos);
QLabel *makeStaticText(QWidget *parent, QAnyStringView name, const QRect &geometry);
QFrame *makeBevel(QWidget *parent, QAnyStringView name, const QRect &geometry);
// The picker is announced by its prompt, and the prompt names it as its label.
QDateEdit *makeDatePicker(QWidget *parent, QAnyStringView name, const QRect &geometry,
                          QLabel *prompt);
QPlainTextEdit *makeWhiteMemo(QWidget *parent, QAnyStringView name, const QRect &geometry);

// A word-wrapped label keeps its width and grows downward with its text.
void setGrowingText(QLabel *label, const QString &text);

// The widget drops the mouse wheel's turns (a tab row then switches no page by the wheel).
void ignoreMouseWheel(QWidget *widget);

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
