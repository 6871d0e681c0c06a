// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rank_correlation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

bool is_figure(const std::optional<double> &value)
{
    return value.has_value() && std::isfinite(*value);
}

// Each value's rank, 1 for the smallest; a run of equal values shares the
// mean of the ranks it spans.
std::vector<double> ranks(const std::vector<double> &values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&values](std::size_t l, std::size_t r) { return values[l] < values[r]; });
    std::vector<double> rank(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first + 1;
        while (last < order.size() && values[order[last]] == values[order[first]])
            ++last;
        const double shared = static_cast<double>(first + 1 + last) / 2; // mean of first+1 .. last
        for (std::size_t i = first; i < last; ++i)
            rank[order[i]] = shared;
        first = last;
    }
    return rank;
}

} // namespace

std::optional<RankCorrelation> rank_correlation(std::span<const std::optional<double>> a,
                                                std::span<const std::optional<double>> b)
{
    if (a.size() != b.size())
        return std::nullopt;
    std::vector<double> left;
    std::vector<double> right;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (is_figure(a[i]) && is_figure(b[i])) {
            left.push_back(*a[i]);
            right.push_back(*b[i]);
        }
    }
    const std::size_t n = left.size();
    if (n < 3)
        return std::nullopt;
    const std::vector<double> x = ranks(left);
    const std::vector<double> y = ranks(right);
    const double mean = static_cast<double>(n + 1) / 2; // of ranks 1 .. n, ties or not
    double xy = 0;
    double xx = 0;
    double yy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        xy += (x[i] - mean) * (y[i] - mean);
        xx += (x[i] - mean) * (x[i] - mean);
        yy += (y[i] - mean) * (y[i] - mean);
    }
    if (xx == 0 || yy == 0) // a side with all its figures equal has no order
        return std::nullopt;
    return RankCorrelation{xy / std::sqrt(xx * yy), n, a.size() - n};
}

std::optional<RhoInterval> rho_interval(double rho, std::size_t n)
{
    if (n < 4 || std::isnan(rho))
        return std::nullopt;
    if (std::abs(rho) >= 1) {
        const double perfect = std::copysign(1.0, rho);
        return RhoInterval{perfect, perfect};
    }
    constexpr double z_975 = 1.959964; // the normal distribution's 97.5th percentile
    const double se = std::sqrt((1 + rho * rho / 2) / static_cast<double>(n - 3)); // Bonett and Wright's
    const double z = std::atanh(rho);
    return RhoInterval{std::tanh(z - z_975 * se), std::tanh(z + z_975 * se)};
}
