// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_provenance.h"

#include <algorithm>

namespace {

constexpr std::array<Period, 1> now{Period::years_2013_2017};
constexpr std::array<Period, 1> earlier{Period::years_2008_2012};
constexpr std::array<Period, 2> both{Period::years_2008_2012, Period::years_2013_2017};

} // namespace

const CountyProvenance &county_provenance(const CountyRow &county)
{
    const auto index = std::size_t(&county - &dat[first_county_row]);
    return provenance.at(index);
}

const HouseholdsOrigin &households_origin(const CountyRow &county, Period period, std::size_t race)
{
    return county_provenance(county).households.at(std::size_t(period)).at(race);
}

std::size_t column_race(std::size_t column)
{
    constexpr std::size_t block_width = 12; // three races, each three columns and a separator
    if (column < hours_column)
        return std::clamp<std::size_t>(column, 1, 3) - 1;
    return (column - hours_column) % block_width / 4;
}

std::span<const Period> column_periods(std::size_t column)
{
    if (column >= earlier_hours_column && column < growth_column)
        return earlier;
    if (column >= growth_column && column < money_column)
        return both;
    return now;
}

Origin cell_origin(const CountyRow &county, std::size_t column)
{
    Origin poorest = Origin::published;
    for (const Period period : column_periods(column))
        poorest = std::max(poorest, households_origin(county, period, column_race(column)).origin);
    return poorest;
}
