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

// A rate of hours per household in whole minutes, as every rate is.
constexpr long long minutes(Ratio hours)
{
    return hours.numerator * 60 / hours.denominator;
}

constexpr bool whole_minutes(const HoursPerHousehold &rates)
{
    for (const auto &race : rates) {
        for (const Ratio &rate : race) {
            if (rate.numerator * 60 % rate.denominator != 0)
                return false;
        }
    }
    return true;
}
static_assert(whole_minutes(hours_per_household) && whole_minutes(earlier_hours_per_household));

// Hours now, before and the race group of a growth column; none where the table has "NA".
struct GrowthHours {
    std::size_t race;
    std::size_t activity;
    double households_now;
    long long households_before;
    double hours_now;
    double hours_before;
};

std::optional<GrowthHours> growth_hours(std::size_t county, std::size_t growth_table_column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(growth_table_column);
    if (!meaning || meaning->block != Block::growth || !figure_value(cell(county, growth_table_column)))
        return std::nullopt; // "NA": no households in one of the periods
    const std::size_t race = meaning->race;
    const std::size_t activity = meaning->activity.value_or(0);
    const double households_now = figure_value(cell(county, figure_column(Block::households, race))).value_or(0);
    const long long households_before = earlier_households(county, race);
    const double hours_now = households_now * hours_per_household.at(race).at(activity).value();
    const double hours_before = double(households_before) * earlier_hours_per_household.at(race).at(activity).value();
    if (hours_before <= 0)
        return std::nullopt;
    return GrowthHours{race, activity, households_now, households_before, hours_now, hours_before};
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
    const std::optional<GrowthHours> hours = growth_hours(county, growth_table_column);
    if (!hours)
        return std::nullopt;
    return std::log(std::max(hours->hours_now, 1.0) / hours->hours_before) / growth_years;
}

std::optional<GrowthParts> growth_parts(std::size_t county, std::size_t growth_table_column)
{
    const std::optional<GrowthHours> hours = growth_hours(county, growth_table_column);
    if (!hours)
        return std::nullopt;
    const long long before = minutes(earlier_hours_per_household.at(hours->race).at(hours->activity));
    const long long now = minutes(hours_per_household.at(hours->race).at(hours->activity));
    // Households are there in both periods wherever the table has a rate.
    const double households_part = std::log(hours->households_now / double(hours->households_before)) / growth_years;
    const std::optional<double> minutes_part =
        now > 0 ? std::optional(std::log(double(now) / double(before)) / growth_years) : std::nullopt;
    return GrowthParts{hours->households_before,
                       std::llround(hours->households_now),
                       before,
                       now,
                       households_part,
                       minutes_part,
                       minutes_part && hours->hours_now >= 1};
}

double percent_a_year(double rate)
{
    return std::expm1(rate) * 100;
}
