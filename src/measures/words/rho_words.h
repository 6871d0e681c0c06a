// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a rank correlation is written: in the comparison window, in a cell's
// tooltip, in an indicator's description and in the help, each ρ with its
// interval, and how closely it says two orders agree.

#include "rank_correlation.h"

#include <QString>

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

// How far a figure's order of the counties follows another's, from rho:
// "agrees closely with", "agrees moderately with", "agrees only weakly with", "runs against".
QString agreement_words(double rho);
