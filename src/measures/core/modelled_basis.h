// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a modelled measure follows. The modelled figures are households times
// fixed rates of each race group, so a race group's hours and money values
// follow its number of households, its growth rates its households' growth,
// and hours per household the county's race mix. A modelled measure's rank
// correlation with any other measure is that measure's relation to what it
// follows, not a finding about time use.

#include "measure_values.h"
#include "measures.h"
#include "rank_correlation.h"

#include <cstddef>
#include <optional>

struct ModelledBasis {
    enum class Kind : unsigned char {
        race_mix,          // hours per household: the share of the race group they follow most closely
        households,        // a race group's hours or money values: its households in the same period
        households_growth, // a race group's growth rates: its households' growth
        households_fall,   // the fall to no hours: the race group's earlier households, reversed
    };
    Kind kind = Kind::households;
    // What the measure follows: a measure of the catalogue where there is one,
    // else a race group's figure the catalogue does not hold (basis_title in
    // the words names it as a measure would be named).
    enum class Follows : unsigned char {
        measure,            // the catalogue's measure
        earlier_households, // the race group's households, 2008–2012
        households_growth,  // their growth rate, 2008–2012 to 2013–2017
        earlier_share,      // their share of all households, 2008–2012
    };
    Follows follows = Follows::measure;
    std::optional<Measure> measure; // what it follows, where the catalogue holds it
    std::size_t race = 0;           // the race group, where it does not
    MeasureValues values{};         // in table order, none where a county has none
};

// What a modelled measure follows; none for a household count, its share and
// an indicator, which are not modelled.
std::optional<ModelledBasis> modelled_basis(const Measure &measure);

// The rank correlation of a modelled measure with what it follows.
std::optional<RankCorrelation> basis_correlation(const Measure &measure, const ModelledBasis &basis);
