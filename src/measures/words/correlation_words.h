// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rank correlations the help cites, in words: what the modelled hours
// follow, how they and the county indices go together, and how far the two
// sources' like figures agree. A single ρ is written by rho_words.h.

#include "measure_correlation.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

// For the help, the rank correlations of the modelled hours per household
// (2013–2017), a line each: "A against B: ρ = 0.46 (0.28 to 0.61), n = 102".
struct CorrelationsSummary {
    // Each with the share of a race group it follows most closely (modelled_basis.h).
    QStringList followed;
    // Each with each measured general index of social capital, and beside it,
    // after "; ", that index against the same share.
    QStringList against_indices;
    // White volunteering hours and white households with each general index.
    QStringList by_size;
};
CorrelationsSummary correlations_summary();

// For the help, a line for each pair of counterparts: "Over the Illinois
// counties, County social capital index, JEC, published 2018 agrees only
// weakly with Penn State social capital index, NERCRD 2014 (ρ = …, n = 102).".
QStringList counterparts_summary();
