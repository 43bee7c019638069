/*
 * Has Windows format the date, giving an empty string when that fails.
 */
#include "core/ShortDate.h"

#include <qt_windows.h>

#include <iterator>

QString shortDate(QDate date)
{
    SYSTEMTIME day {};
    day.wYear = WORD(date.year());
    day.wMonth = WORD(date.month());
    day.wDay = WORD(date.day());
    day.wDayOfWeek = WORD(date.dayOfWeek() % 7);
    wchar_t text[128];
    const int length = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr,
                                       text, int(std::size(text)), nullptr);
    // The length counts the terminating null: 11 means ten characters of text.
    return length > 0 ? QString::fromWCharArray(text, length - 1) : QString();
}
