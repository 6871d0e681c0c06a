// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "growth_rates.h"

#include "figure_columns.h"
#include "figure_relations.h"
#include "figure_value.h"

#include <algorithm>
#include <cmath>

namespace {

std::string_view cell(std::size_t county, std::size_t column)
{
    return county_row(county).at(column);
}

// The activity whose hours per household are greatest: dividing its hours
// by that rate, the rounding of the hours moves the count by less than half.
std::size_t steepest_activity(std::size_t race)
{
    const auto &rates = earlier_hours_per_household.at(race);
    std::size_t best = 0;
    for (std::size_t activity = 1; activity < activity_count; ++activity) {
        if (rates.at(activity).value() > rates.at(best).value())
            best = activity;
    }
    return best;
}

} // namespace

long long earlier_households(std::size_t county, std::size_t race)
{
    const std::size_t activity = steepest_activity(race);
    const double hours = figure_value(cell(county, figure_column(Block::earlier_hours, race, activity))).value_or(0);
    return std::llround(hours / earlier_hours_per_household.at(race).at(activity).value());
}

std::optional<double> growth_rate(std::size_t county, std::size_t growth_table_column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(growth_table_column);
    if (!meaning || meaning->block != Block::growth || !figure_value(cell(county, growth_table_column)))
        return std::nullopt; // "NA": no households in one of the periods
    const std::size_t race = meaning->race;
    const std::size_t activity = meaning->activity.value_or(0);
    const double households_now = figure_value(cell(county, figure_column(Block::households, race))).value_or(0);
    const double hours_now = households_now * hours_per_household.at(race).at(activity).value();
    const double hours_before =
        double(earlier_households(county, race)) * earlier_hours_per_household.at(race).at(activity).value();
    if (hours_before <= 0)
        return std::nullopt;
    return std::log(std::max(hours_now, 1.0) / hours_before) / growth_years;
}

double percent_a_year(double rate)
{
    return std::expm1(rate) * 100;
}
