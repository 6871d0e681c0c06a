// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hours_per_household.h"

#include "figure_value.h"
#include "growth_rates.h"

std::optional<double> modelled_hours_per_household(std::size_t county, std::size_t activity, Period period)
{
    if (county >= county_count || activity >= activity_count)
        return std::nullopt;
    const CountyRow &row = county_row(county);
    const bool earlier = period == Period::years_2008_2012;
    const Block hours_block = earlier ? Block::earlier_hours : Block::hours;
    double hours = 0;
    double households = 0;
    for (std::size_t race = 0; race < race_count; ++race) {
        const std::optional<double> race_hours = figure_value(row.at(figure_column(hours_block, race, activity)));
        if (!race_hours)
            return std::nullopt;
        hours += *race_hours;
        households += earlier ? double(earlier_households(county, race))
                              : figure_value(row.at(figure_column(Block::households, race))).value_or(0);
    }
    if (households <= 0)
        return std::nullopt;
    return hours / households;
}
