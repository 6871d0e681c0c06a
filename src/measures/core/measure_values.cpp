// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_values.h"

#include "measures.h"

#include <algorithm>

MeasureValues measure_values(const Measure &measure)
{
    MeasureValues values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values.at(county) = measure_value(measure, county);
    return values;
}

MeasureRanks competition_ranks(const MeasureValues &values)
{
    MeasureRanks ranks{};
    for (std::size_t county = 0; county < county_count; ++county) {
        if (const std::optional<double> figure = values.at(county)) {
            const auto greater = std::ranges::count_if(
                values, [&figure](const std::optional<double> &other) { return other && *other > *figure; });
            ranks.at(county) = 1 + int(greater);
        }
    }
    return ranks;
}
