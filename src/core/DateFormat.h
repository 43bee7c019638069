#pragma once

#include <QList>
#include <QString>

class QLocale;

// One piece of a date format: a field ("dddd", "MMMM", "yyyy") or literal text, unquoted.
struct FormatPiece
{
    QString text;
    bool field = false;
};

// A format as Qt writes it ("d MMMM yyyy 'г.'") in its pieces, and back.
QList<FormatPiece> splitFormat(const QString &format);
QString joinFormat(const QList<FormatPiece> &pieces);

// The locale's long date format without its weekday and the separator that joins it to the rest
// ("13 сентября 2026 г."): with the weekday the date does not fit a picker, and the weekday would
// be one more field for the keyboard to step through.
QString longDateWithoutWeekday(const QLocale &locale);

// The format without the words at its end ("d MMMM yyyy" of "d MMMM yyyy 'г.'"), or the format
// itself where it ends with a field or a mark.
QString withoutTrailingWords(const QString &format);
