// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A rank correlation with its interval in the program's words, worked out
// here from ρ, n and rho_interval, apart from the program's own wording.
#include "rank_correlation.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// A ρ or an end of its interval as the windows write it, worked out here: to
// the decimals given, "0.00" for a hair below 0, a real minus sign.
inline QString rho_figure(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.toDouble() == 0)
        text = QString::number(0.0, 'f', decimals);
    return text.replace(u'-', QChar(0x2212));
}

// ρ and its interval in words: two decimals, or three for all three figures
// where two would round any of them short of ±1 to ±1.00; "no clear relation"
// where the interval takes in 0. No interval for three counties.
struct RhoWords {
    QString rho;
    std::optional<QString> interval;
};
inline RhoWords expected_words(const RankCorrelation &correlation)
{
    const std::optional<RhoInterval> interval = rho_interval(correlation.rho, correlation.n);
    std::vector<double> figures{correlation.rho};
    if (interval)
        figures.insert(figures.end(), {interval->low, interval->high});
    const bool finer = std::ranges::any_of(figures, [](double v) { return std::abs(v) < 1 && std::abs(v) >= 0.995; });
    const int decimals = finer ? 3 : 2;
    RhoWords words{rho_figure(correlation.rho, decimals), std::nullopt};
    if (interval) {
        words.interval = rho_figure(interval->low, decimals) + u" to "_qs + rho_figure(interval->high, decimals);
        if (interval->low <= 0 && interval->high >= 0)
            *words.interval += u": no clear relation"_qs;
    }
    return words;
}

// Compare's line under the plot.
inline QString expected_line(const RankCorrelation &correlation)
{
    const RhoWords words = expected_words(correlation);
    QString line = u"Spearman's ρ = %1 (%2), n = %3 counties"_qs.arg(
        words.rho, words.interval ? u"95 % interval "_qs + *words.interval : u"too few counties for an interval"_qs,
        QString::number(correlation.n));
    if (correlation.left_out > 0)
        line += u" (%1 without a figure left out)"_qs.arg(correlation.left_out);
    return line;
}

// A correlation cell's tooltip.
inline QString expected_brief(const RankCorrelation &correlation)
{
    const RhoWords words = expected_words(correlation);
    return u"ρ = %1 (%2), n = %3"_qs.arg(words.rho, words.interval.value_or(u"no interval"_qs),
                                         QString::number(correlation.n));
}
