// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Spearman's rank correlation of two measures over the same counties: how
// closely the order of one follows the order of the other, whatever their
// units. Counties without a figure on either side are left out. And how
// sure a ρ is: its approximate 95 % interval.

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

// An approximate 95 % interval of ρ, low <= high.
struct RhoInterval {
    double low;
    double high;

    // Whether the interval takes in 0: no clear relation either way.
    bool spans_zero() const { return low <= 0 && high >= 0; }
};

// The approximate 95 % interval of a rank correlation rho over n pairs:
// Fisher's z = atanh(rho), z +- 1.959964 * sqrt((1 + rho^2 / 2) / (n - 3)),
// back through tanh. The standard error is Bonett and Wright's for
// Spearman's rho (Bonett & Wright 2000, Psychometrika 65(1), 23-28), which
// widens as rho moves away from 0; the older sqrt(1.06 / (n - 3)) of
// Fieller, Hartley and Pearson (1957, Biometrika 44, 470-481) does not. None
// for n < 4, where there is no standard error, and for a rho that is not a number.
// rho = +-1 gives the degenerate interval [rho, rho] (a rho rounding carried a
// hair beyond counts as +-1): z is infinite there, and the interval says
// nothing of how sure a perfect order is. It takes the pairs as independent;
// where they are not, it is too narrow.
std::optional<RhoInterval> rho_interval(double rho, std::size_t n);
