// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rank correlations of two measures over the counties, and how they are
// written: in the comparison window, in a cell's tooltip and in the help.

#include "county_table.h"
#include "measure_values.h"
#include "measures.h"
#include "rank_correlation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

std::optional<RankCorrelation> measure_correlation(const Measure &a, const Measure &b);

// "0.46", "−0.12": two decimals, a real minus sign; "0.999" where two
// decimals would round a ρ short of ±1 to a perfect order.
QString rho_text(double rho);
// "Spearman's ρ = 0.46 (95 % interval 0.28 to 0.61), n = 102 counties (3
// without a figure left out)"; where the interval takes in 0 "(95 % interval
// −0.05 to 0.33: no clear relation)", and for three counties "(too few
// counties for an interval)". ρ and the interval's ends have the same
// decimals: three where any of them needs a third.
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

// The other source's like figure, where there is one: the JEC's county index
// and Penn State's, the JEC's presidential voting rate and Penn State's voter
// turnout.
std::optional<std::size_t> counterpart(std::size_t indicator);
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
