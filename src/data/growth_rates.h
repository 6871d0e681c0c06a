// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Growth rates worked out from the hours before rounding. The table stores
// each rate with two decimals, worked out from hours rounded to whole hours,
// so a dozen counties share "0" and a column holds a handful of figures. The
// hours themselves follow from households: 2013-2017 households are stored,
// and 2008-2012 households come back exactly from the second set of hours.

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

// A continuous annual rate as per cent a year: (e^rate - 1) x 100.
double percent_a_year(double rate);
