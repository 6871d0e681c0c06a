// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each county's figures come from. Every figure follows from the
// county's households of one race group in one or both of two periods:
// 2013-2017 (counts, hours and money values) and 2008-2012 (the earlier
// hours); the growth rates follow from both. Each such count is a reference
// figure (kept as first given with the program), a survey figure (American
// Community Survey 5-year data) or the program's estimate; the totals and the
// black households are survey figures for every county, and an estimate of
// white or other-races households comes with the bounds the survey figures
// set. Generated beside the table at build time; nothing here depends on a
// toolkit.

#include "county_table.h"
#include "figure_columns.h"

#include <array>
#include <cstddef>
#include <string_view>

// From best to poorest.
enum class Origin : unsigned char { reference, survey, estimate };

// A figure worked out from two counts is only as good as the poorer of them.
constexpr Origin poorer_origin(Origin a, Origin b)
{
    return a < b ? b : a;
}

// Whether a race group's households (0 white, 1 black, 2 other races) are
// survey figures in every county and release. The black households are, as
// the totals are: where a reference row gives them too, it agrees with the
// survey to the household, so they are called survey figures there as well.
// Only white and other-races households are reference figures or estimates.
constexpr bool surveyed_everywhere(std::size_t race)
{
    return race == 1;
}

// One race group's households in one period. An estimate comes with the
// fewest and the most households the survey figures allow, as display texts
// ("12,767") kept with the table's (see TextPlace); a reference or survey
// figure has neither.
struct HouseholdsOrigin {
    Origin origin{};
    TextPlace lowest_text{};
    TextPlace highest_text{};

    std::string_view lowest() const { return lowest_text.text(); }
    std::string_view highest() const { return highest_text.text(); }
};

struct CountyProvenance {
    // By period (as Period counts them), then race group: white, black, other races.
    std::array<std::array<HouseholdsOrigin, 3>, 2> households;
};

// One entry per county, in table order.
extern const std::array<CountyProvenance, county_count> provenance;

// The provenance of a county row of dat.
const CountyProvenance &county_provenance(const CountyRow &county);

// A race group's households of a county row in a period; race 0 white, 1 black, 2 other races.
const HouseholdsOrigin &households_origin(const CountyRow &county, Period period, std::size_t race);

// Where the figure in a column (1-51) of a county row comes from: its race
// group's households, the poorer of two periods for a growth rate.
Origin cell_origin(const CountyRow &county, std::size_t column);
