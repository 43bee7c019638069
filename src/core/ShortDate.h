#pragma once

#include <QDate>
#include <QString>

// A date as the system writes it short for the user's locale: on Linux as the C library writes
// it (what `date +%x` prints), on Windows as the user's own short-date setting has it. Where the
// C library has no such locale installed, the locale's own short date with the year in full.
QString shortDate(QDate date);
