/*
 * Subtracts the creation time the system keeps for this process from its present time, and gives
 * -1 when that cannot be read.
 */
#include "ProcessStart.h"

#include <qt_windows.h>

double millisecondsSinceProcessStart()
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME &time) {
        return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return (ticks(now) - ticks(created)) / 1e4; // 100 ns ticks
}
