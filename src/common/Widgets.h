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

// Unchecks a radio button without raising any event, even when it is the checked one of its
// exclusive group (which a plain setChecked(false) refuses).
void uncheckSilently(QAbstractButton *button);
