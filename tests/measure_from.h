// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "measures.h"

#include <cstddef>

// A measure by its kind and the table column it reads: a figure's own, a
// share's count, the white households' hours of an activity for hours per
// household (5-7 or 17-19); for an indicator, its index.
inline Measure measure_from(MeasureKind kind, std::size_t column)
{
    switch (kind) {
    case MeasureKind::figure: return {TableFigure{column}};
    case MeasureKind::share: return {HouseholdShare{column - 1}};
    case MeasureKind::per_household:
        return {ModelledHours{(column - 5) % 12, column >= 17 ? Period::years_2008_2012 : Period::years_2013_2017}};
    case MeasureKind::indicator: return {IndicatorFigure{column}};
    }
    return {};
}
