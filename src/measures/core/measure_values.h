// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every county's figure on a measure and its rank among the counties, worked
// out here for every table, map and plot that shows them.

#include "county_table.h"

#include <array>
#include <optional>

struct Measure;

// A figure for each county, in table order; none where a county has none.
using MeasureValues = std::array<std::optional<double>, county_count>;
// A rank for each county, in table order; none where a county has no figure.
using MeasureRanks = std::array<std::optional<int>, county_count>;

MeasureValues measure_values(const Measure &measure);

// Competition ranks: 1 for the greatest figure, equal figures share a rank
// and the next rank skips as many ("1, 2, 2, 4").
MeasureRanks competition_ranks(const MeasureValues &values);
