// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each county's figures come from. Every figure follows from the
// county's households by race in two periods, 2013-2017 (counts, hours and
// money values) and 2008-2012 (the earlier hours); the growth rates follow
// from both. For each period the households are a published row, a census
// count (American Community Survey), or an estimate; the 2013-2017 total is
// real for every county. Generated beside the table at build time; nothing
// here depends on a toolkit.

#include "county_table.h"

#include <array>
#include <cstddef>

enum class Origin : unsigned char { published, census_count, estimate };

struct CountyProvenance {
    Origin households_2013_2017; // columns 1-15 and 41-51
    Origin households_2008_2012; // columns 17-27
};

// One entry per county, in table order.
extern const std::array<CountyProvenance, county_count> provenance;

// The provenance of a county row of dat.
const CountyProvenance &county_provenance(const CountyRow &county);

// Where the figure in a column (1-51) of a county row comes from: a growth
// rate is as good as the poorer of its two periods.
Origin cell_origin(const CountyRow &county, std::size_t column);
