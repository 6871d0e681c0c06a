// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Spearman's rank correlation of two measures over the same counties: how
// closely the order of one follows the order of the other, whatever their
// units. Counties without a figure on either side are left out.

#include <cstddef>
#include <optional>
#include <span>

struct RankCorrelation {
    double rho;           // -1 to 1
    std::size_t n;        // pairs ranked
    std::size_t left_out; // pairs without a figure on one side or both
};

// Pairs a[i] with b[i]; tied figures share the mean of their ranks, and rho
// is Pearson's correlation of the ranks. None when the spans differ in
// length, fewer than three pairs remain, or a side's remaining figures are
// all equal. A figure that is not finite counts as no figure.
std::optional<RankCorrelation> rank_correlation(std::span<const std::optional<double>> a,
                                                std::span<const std::optional<double>> b);
