// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_columns.h"

namespace {

constexpr std::array<Period, 1> now{Period::years_2013_2017};
constexpr std::array<Period, 1> earlier{Period::years_2008_2012};
constexpr std::array<Period, 2> both{Period::years_2008_2012, Period::years_2013_2017};

} // namespace

std::span<const Period> block_periods(Block block)
{
    switch (block) {
    case Block::earlier_hours: return earlier;
    case Block::growth: return both;
    default: return now;
    }
}

const CountyRow &county_row(std::size_t county)
{
    return dat.at(first_county_row + county);
}

std::size_t county_index(const CountyRow &row)
{
    return std::size_t(&row - &dat.at(first_county_row));
}
