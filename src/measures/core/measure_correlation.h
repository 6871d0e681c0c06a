// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Rank correlations of two measures over the counties, and which measured
// indicators of the two sources are like figures of each other. How they are
// written is in correlation_words.h.

#include "measure_values.h"
#include "measures.h"
#include "rank_correlation.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

std::optional<RankCorrelation> measure_correlation(const Measure &a, const Measure &b);

// The other source's like figure, where there is one: the JEC's county index
// and Penn State's, the JEC's presidential voting rate and Penn State's voter
// turnout.
std::optional<std::size_t> counterpart(std::size_t indicator);
// Each pair of like figures, the JEC's first: the county indices, and the
// JEC's presidential voting rate with Penn State's voter turnout.
std::vector<std::pair<std::size_t, std::size_t>> counterpart_pairs();
