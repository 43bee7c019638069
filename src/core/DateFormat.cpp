#include "core/DateFormat.h"

#include <QLocale>

#include <algorithm>

QList<FormatPiece> splitFormat(const QString &format)
{
    static const QString fieldLetters = QStringLiteral("dMyhHmszaAtp");
    QList<FormatPiece> pieces;
    const auto addLiteral = [&pieces](QChar c) {
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({QString(), false});
        pieces.last().text.append(c);
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            if (format.mid(i + 1, 1) == u"'") { // '' is a quote mark
                addLiteral(c);
                i += 2;
                continue;
            }
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            for (qsizetype j = i + 1; j < stop; ++j)
                addLiteral(format.at(j));
            i = stop + 1;
        } else if (fieldLetters.contains(c)) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.append({format.mid(i, end - i), true});
            i = end;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return pieces;
}

QString joinFormat(const QList<FormatPiece> &pieces)
{
    QString format;
    for (const FormatPiece &piece : pieces) {
        if (piece.field || piece.text.isEmpty()) {
            format += piece.text;
            continue;
        }
        const bool quoted = std::any_of(piece.text.begin(), piece.text.end(),
                                        [](QChar c) { return c.isLetter() || c == u'\''; });
        QString text = piece.text;
        format += quoted ? u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'' : text;
    }
    return format;
}

namespace {

bool isComma(QChar c)
{
    // The commas of the scripts Qt's locales write dates in.
    return QStringView(u",\u060C\u055D\u1363\u3001\uFF0C\u2E41").contains(c);
}

// How much of the literal text next to the weekday joins the weekday to the rest, counted from
// the weekday's side: up to and including the first comma with its blanks ("d., dddd" keeps
// "d."), or where there is none, up to and including the first blanks ("d일 dddd" keeps "일",
// "d日dddd" keeps "日").
qsizetype separatorLength(const QString &fromTheWeekday)
{
    const auto comma = std::find_if(fromTheWeekday.begin(), fromTheWeekday.end(), isComma);
    qsizetype end = comma - fromTheWeekday.begin();
    if (comma == fromTheWeekday.end()) {
        end = std::find_if(fromTheWeekday.begin(), fromTheWeekday.end(), [](QChar c) {
                  return c.isSpace();
              }) - fromTheWeekday.begin();
        if (end == fromTheWeekday.size())
            return 0;
    }
    while (end < fromTheWeekday.size()
           && (fromTheWeekday.at(end).isSpace() || isComma(fromTheWeekday.at(end))))
        ++end;
    return end;
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

QString longDateWithoutWeekday(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::LongFormat);
    QList<FormatPiece> pieces = splitFormat(format);
    const auto weekday = std::find_if(pieces.begin(), pieces.end(), [](const FormatPiece &piece) {
        return piece.field && piece.text.startsWith(QStringLiteral("ddd"));
    });
    if (weekday == pieces.end())
        return format;
    const qsizetype at = weekday - pieces.begin();
    const auto isField = [](const FormatPiece &piece) { return piece.field; };
    const bool fieldsBefore = std::any_of(pieces.begin(), weekday, isField);
    const bool fieldsAfter = std::any_of(weekday + 1, pieces.end(), isField);
    // The weekday stands at one end of the date: the words beyond it are its own ("dddd 'гараг'").
    qsizetype first = fieldsBefore ? at : 0;
    qsizetype last = fieldsAfter ? at : pieces.size() - 1;
    // On the other side, the separator that joins it to the rest.
    if (fieldsBefore && !fieldsAfter && at > 0 && !pieces.at(at - 1).field) {
        QString &text = pieces[at - 1].text;
        text.chop(separatorLength(reversed(text)));
    } else if (fieldsAfter && at + 1 < pieces.size() && !pieces.at(at + 1).field) {
        QString &text = pieces[at + 1].text;
        text.remove(0, separatorLength(text));
    }
    pieces.remove(first, last - first + 1);
    return joinFormat(pieces).trimmed();
}

QString withoutTrailingWords(const QString &format)
{
    QList<FormatPiece> pieces = splitFormat(format);
    if (pieces.isEmpty() || pieces.last().field)
        return format;
    const QString &words = pieces.last().text;
    if (!std::any_of(words.begin(), words.end(), [](QChar c) { return c.isLetter(); }))
        return format;
    pieces.removeLast();
    return joinFormat(pieces).trimmed();
}
