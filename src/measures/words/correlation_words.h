// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How rank correlations are written: in the comparison window, in a cell's
// tooltip and in the help, each ρ with its interval.

#include "measure_correlation.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

// "0.46", "−0.12": two decimals, the true minus; "0.9994" where fewer would
// round a ρ short of ±1 to a perfect order.
QString rho_text(double rho);
// "Spearman's ρ = 0.46 (95 % interval 0.28 to 0.61), n = 102 counties (3
// without a figure left out)"; where the interval takes in 0 "(95 % interval
// −0.05 to 0.33: no clear relation)", and for three counties "(too few
// counties for an interval)". ρ and the interval's ends have the same
// decimals: more than two where any of them needs them, so that no end short
// of ±1 reads as ±1 and none short of 0 as 0 ("0.1967 (0.0005 to 0.3784)").
QString correlation_line(const std::optional<RankCorrelation> &correlation);
// "ρ = 0.46 (0.28 to 0.61), n = 102"; "(no interval)" for three counties.
QString correlation_brief(const std::optional<RankCorrelation> &correlation);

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

// How far a figure's order of the counties follows another's, from rho:
// "agrees closely with", "agrees moderately with", "agrees only weakly with", "runs against".
QString agreement_words(double rho);
// For an indicator's caption and tooltips: "Over the Illinois counties it agrees only
// weakly with Penn State social capital index, NERCRD 2014 (ρ = 0.20, n = 102).";
// empty for an indicator without a counterpart.
QString counterpart_agreement(std::size_t indicator);
// For the help, a line for each pair of counterparts: "County social capital
// index, JEC, published 2018 agrees only weakly with Penn State social capital
// index, NERCRD 2014 over the Illinois counties (ρ = 0.20, n = 102)".
QStringList counterparts_summary();
