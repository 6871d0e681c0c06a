// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Growth rates worked out from the hours before rounding, and taken apart
// into what they are made of. The table stores each rate with two decimals,
// worked out from hours rounded to whole hours, so a dozen counties share "0"
// and a column holds a handful of figures. The hours themselves follow from
// households: 2013-2017 households are stored, and 2008-2012 households come
// back exactly from the second set of hours.

#include <cstddef>
#include <optional>

// A race group's 2008-2012 households (race 0 white, 1 black, 2 other races)
// in a county (an index into geo), from its stored hours of the activity
// with the most hours per household: households x that rate rounds to the
// stored hours for one count only.
long long earlier_households(std::size_t county, std::size_t race);

// The annual growth rate of a growth column (29-39, not a separator) of a
// county: ln(max(hours now, 1) / hours before) / 5, from the unrounded hours.
// None where the table has "NA".
std::optional<double> growth_rate(std::size_t county, std::size_t growth_table_column);

// A growth rate of modelled hours taken apart. Hours are households times a
// fixed number of minutes per household, so ln(hours now / hours before) / 5
// is the households' own change, ln(households now / before) / 5, plus the
// minutes' change, ln(minutes now / before) / 5, which is the same in every
// county: nothing in the rate is time use measured in the county. Money
// values are the hours at a fixed wage, so they grow as the hours do.
struct GrowthParts {
    long long households_before = 0; // 2008-2012, as earlier_households gives them back
    long long households_now = 0;    // 2013-2017, as stored
    long long minutes_before = 0;    // per household, 2008-2012
    long long minutes_now = 0;       // per household, 2013-2017

    // ln(households now / households before) / 5.
    double households_part = 0;
    // ln(minutes now / minutes before) / 5; none where there are no minutes now.
    std::optional<double> minutes_part;
    // Whether growth_rate is the two parts' sum. It is not where the hours now
    // fall below one hour, which the rate counts as one (max(hours, 1)): the
    // other races' civic obligations, with no minutes now, whose "rate" is
    // -ln(hours before) / 5 in every county, the fall to none.
    bool parts_sum_to_rate = false;
};

// The parts of a growth column's (29-39, not a separator) rate in a county;
// none where growth_rate is none.
std::optional<GrowthParts> growth_parts(std::size_t county, std::size_t growth_table_column);

// A continuous annual rate as per cent a year: (e^rate - 1) x 100.
double percent_a_year(double rate);
