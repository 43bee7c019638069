#pragma once

#include "core/Catalogue.h"

#include <QStringList>

struct PageResult;

// The three header lines of every report.
QStringList reportHeader();

// The block of one indicator, from the result texts its page displays: nine lines for the herb
// layer, which has no recommendation heading, ten for the others.
QStringList reportBlock(const Indicator &indicator, const PageResult &shown);

inline constexpr QStringView kCombinedReportFileName = u"Общий мониторинг-отчет";
inline constexpr QStringView kInitialReportFileName = u"Отчет 1";
