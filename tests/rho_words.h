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
// the decimals given, a real minus sign; an end keeps its sign where it rounds to 0.
inline QString rho_figure(double value, int decimals, bool keep_sign = false)
{
    QString text = QString::number(std::abs(value), 'f', decimals);
    if (value < 0 && (keep_sign || text.toDouble() != 0))
        text.prepend(QChar(0x2212));
    return text;
}

// Whether a figure at these decimals would read as a perfect order it is not,
// or as none at all where it is not 0.
// An end of the interval also where it would read as 0 and is not.
inline bool misreads(double value, int decimals, bool interval_end)
{
    const double shown = std::abs(QString::number(value, 'f', decimals).toDouble());
    return (std::abs(value) < 1 - 1e-9 && shown == 1) || (interval_end && value != 0 && shown == 0);
}

// ρ and its interval in words: two decimals, or as many more (up to six) for
// all three figures as the most exacting of them needs not to misread;
// "no clear relation" where the interval takes in 0. No interval for three counties.
struct RhoWords {
    QString rho;
    std::optional<QString> interval;
};
inline RhoWords expected_words(const RankCorrelation &correlation)
{
    const std::optional<RhoInterval> interval = rho_interval(correlation.rho, correlation.n);
    int decimals = 2;
    const auto any_misreads = [&](int places) {
        return misreads(correlation.rho, places, false) ||
               (interval && (misreads(interval->low, places, true) || misreads(interval->high, places, true)));
    };
    while (decimals < 6 && any_misreads(decimals))
        ++decimals;
    RhoWords words{rho_figure(correlation.rho, decimals), std::nullopt};
    if (interval) {
        words.interval =
            rho_figure(interval->low, decimals, true) + u" to "_qs + rho_figure(interval->high, decimals, true);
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
