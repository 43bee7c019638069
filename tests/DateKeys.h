#pragma once

#include "core/DateFormat.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// What the two date tests share: the value class's (tst_typeddate) and the picker's
// (tst_datepicker). The rules of a typed date are the value class's table; the picker's test
// types the same way to show how keys, clicks and windows reach them.

// The locales a date is typed in: day first with the month by its name (Russian), day first with
// a dot after the day (German), month first (US English).
inline const QList<QLocale> kDateLocales {QLocale(QLocale::Russian, QLocale::Russia),
                                          QLocale(QLocale::German, QLocale::Germany),
                                          QLocale(QLocale::English, QLocale::UnitedStates)};

// A date written day, separator, month, separator, year, a piece each (a second date may follow,
// written likewise), put in the locale's order of fields and joined.
inline QString inFieldOrder(const QLocale &locale, QStringList pieces)
{
    const QString format = longDateWithoutWeekday(locale);
    if (format.indexOf(u'M') < format.indexOf(u'd')) {
        for (qsizetype first = 0; first + 2 < pieces.size(); first += 5)
            pieces.swapItemsAt(first, first + 2);
    }
    return pieces.join(QString());
}

// One key of a typed sequence: a character as it stands (a digit, or any other character: a
// separator), or a named key.
struct DateKey
{
    QChar character;
    QString name;
};

// The keys as both tests write them: characters as they stand, and in braces
//   {Backspace} {Delete} {Right} {Left} {Home} {End} {Escape}  the keys themselves;
//   {Leave}    the picker left for another control and entered again;
//   {Window}   another window visited and the picker's window come back to;
//   {Shift+c}  c typed with Shift, the Shift key going down first on its own (as "/" is on a
//              German keyboard);
//   {Wheel}    a notch of the mouse wheel up over the picker;
//   {Keypad:t} the characters of t typed on the keypad (its digits and its decimal key).
// Each test acts on the names it has a way for and fails on the others.
inline QList<DateKey> dateKeys(const QString &keys)
{
    QList<DateKey> parsed;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) != u'{') {
            parsed.append({keys.at(i), {}});
            continue;
        }
        const qsizetype end = keys.indexOf(u'}', i);
        parsed.append({{}, keys.mid(i + 1, end - i - 1)});
        i = end;
    }
    return parsed;
}
