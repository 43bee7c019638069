#pragma once

#include "core/Catalogue.h"

#include <QMetaType>

// Indicator keys in the tests' tables of cases.
Q_DECLARE_METATYPE(IndicatorKey)
