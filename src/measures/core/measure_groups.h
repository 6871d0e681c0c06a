// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measures fall in two groups: modelled ones (households times fixed
// rates, and everything worked out from those) and measured indicators of
// social capital to set beside them.

#include "measures.h"

#include <cstddef>
#include <optional>
#include <vector>

bool is_measured(const Measure &measure);

// Indices into measures, in the chooser's order. The modelled ones are those
// held against the measured: every measure but the indicators, the
// households and shares of single releases, which rank the counties as the
// table's own households do, and the tenure shares, which are survey figures,
// not modelled; the changes between releases are among them,
// those between the releases a change is first shown for (default_release_pair).
std::vector<std::size_t> modelled_measures();
std::vector<std::size_t> measured_measures();

struct MeasurePair {
    std::size_t x; // index into measures
    std::size_t y;
};

// What a comparison opens on: volunteering hours per household where there is
// such a measure, else the first hours measure, against the first measured
// indicator, else against the second measure.
MeasurePair default_pair();
