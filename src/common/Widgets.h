#pragma once

#include <QAnyStringView>
#include <QLabel>
#include <QRect>

class QAbstractButton;
class QFrame;
class QPlainTextEdit;

// Small factories for the kinds of control every window uses; each names and places its control.
// The labels show their texts as plain text.
QLabel *makeLabel(QWidget *parent, QAnyStringView name, const QString &text, QPoint pos);
QLabel *makeStaticText(QWidget *parent, QAnyStringView name, const QRect &geometry);
QFrame *makeBevel(QWidget *parent, QAnyStringView name, const QRect &geometry);
QPlainTextEdit *makeWhiteMemo(QWidget *parent, QAnyStringView name, const QRect &geometry);

// A word-wrapped label keeps its width and grows downward with its text.
void setGrowingText(QLabel *label, const QString &text);

// The widget drops the mouse wheel's turns (a tab row then switches no page by the wheel).
void ignoreMouseWheel(QWidget *widget);

// In a frame of radio buttons where none is checked yet, an arrow key checks the focused one, as
// on Windows and in GTK (Qt would only move the focus on); once one is checked, Down and Right
// move the focus and the check to the next button of the frame, Up and Left to the one before,
// round from the last to the first, as on Windows (Qt's own arrows go by the buttons' places, and
// Left or Right in a column goes nowhere or far). For the buttons the frame holds now.
void letArrowsCheck(QWidget *frame);

// Return and the keypad's Enter press the button while it has the focus, as Space does and as
// Windows' push buttons do (Qt's press only the default button of a dialog).
void letEnterPress(QAbstractButton *button);

// Unchecks a radio button without raising any event, even when it is the checked one of its
// exclusive group (which a plain setChecked(false) refuses).
void uncheckSilently(QAbstractButton *button);
