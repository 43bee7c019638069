/*
 * Tries the C library's date first and falls back to Qt's short format, with a two-digit year
 * widened, when that gives no usable text.
 */
#include "core/ShortDate.h"

#include "core/DateFormat.h"

#include <QLocale>

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <algorithm>
#include <optional>

namespace {

// The date as the C library writes "%x" in the locale it takes dates from (LC_ALL, LC_TIME,
// LANG), or nothing where that locale is not installed.
std::optional<QString> cLibraryDate(QDate date)
{
    // LC_CTYPE is loaded too, since the CODESET query below reads it.
    const locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return std::nullopt;
    tm day {};
    day.tm_year = date.year() - 1900;
    day.tm_mon = date.month() - 1;
    day.tm_mday = date.day();
    // Sunday is 7 in Qt and 0 in tm: 7 % 7 = 0.
    day.tm_wday = date.dayOfWeek() % 7;
    day.tm_yday = date.dayOfYear() - 1;
    char text[128];
    const size_t length = strftime_l(text, sizeof text, "%x", &day, locale);
    const bool utf8 = qstrcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // A zero length leaves the buffer unspecified; text in another codeset passes only as ASCII,
    // which UTF-8 decodes alike.
    if (length == 0 || (!utf8 && !std::all_of(text, text + length, ascii)))
        return std::nullopt;
    return QString::fromUtf8(text, qsizetype(length));
}

} // namespace

QString shortDate(QDate date)
{
    if (const std::optional<QString> text = cLibraryDate(date))
        return *text;
    QList<FormatPiece> pieces = splitFormat(QLocale().dateFormat(QLocale::ShortFormat));
    for (FormatPiece &piece : pieces) {
        // Literal text stays as it is; dd.MM.yy becomes dd.MM.yyyy.
        if (piece.field && piece.text == u"yy")
            piece.text = QStringLiteral("yyyy");
    }
    return QLocale().toString(date, joinFormat(pieces));
}
