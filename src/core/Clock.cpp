/*
 * Keeps one optional day; while it is invalid, as at the start, the system date is read afresh on
 * each call.
 */
#include "core/Clock.h"

namespace {

QDate &setDay()
{
    static QDate day;
    return day;
}

} // namespace

QDate Clock::today()
{
    const QDate day = setDay();
    return day.isValid() ? day : QDate::currentDate();
}

void Clock::setToday(QDate day)
{
    setDay() = day;
}
