// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rho_words.h"

#include "figure_words.h"
#include "number_words.h"

#include <algorithm>
#include <cmath>

namespace {

// Two decimals; more where two would round a figure short of ±1 to a perfect
// order, or the end of an interval short of 0 to none at all, so that it
// keeps its sign.
int decimals_for(double value, bool interval_end = false)
{
    constexpr int fewest = 2;
    constexpr int most = 6;
    int decimals = fewest;
    while (decimals < most) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(std::abs(value) * scale) / scale;
        // A perfect order computed a hair short of ±1 is a perfect order.
        const bool short_of_one = std::abs(value) < 1 - 1e-9 && shown == 1;
        const bool short_of_zero = interval_end && value != 0 && shown == 0;
        if (!short_of_one && !short_of_zero)
            break;
        ++decimals;
    }
    return decimals;
}

// ρ and its interval in words, all to the decimals the most exacting of the three asks.
struct RhoWords {
    QString rho;
    std::optional<QString> interval; // "0.28 to 0.61", "−0.05 to 0.33: no clear relation"
};

RhoWords rho_words(const RankCorrelation &correlation)
{
    const std::optional<RhoInterval> interval = rho_interval(correlation.rho, correlation.n);
    int decimals = decimals_for(correlation.rho);
    if (interval)
        decimals = std::max({decimals, decimals_for(interval->low, true), decimals_for(interval->high, true)});
    RhoWords words{shown_number(correlation.rho, decimals), std::nullopt};
    if (interval) {
        const QString range =
            Figures::tr("%1 to %2").arg(limit_number(interval->low, decimals), limit_number(interval->high, decimals));
        words.interval = interval->spans_zero() ? Figures::tr("%1: no clear relation").arg(range) : range;
    }
    return words;
}

} // namespace

QString rho_text(double rho)
{
    return shown_number(rho, decimals_for(rho));
}

QString correlation_line(const std::optional<RankCorrelation> &correlation)
{
    if (!correlation)
        return Figures::tr("No rank correlation: fewer than three counties have a figure on both measures, or "
                           "one of them is the same in every county");
    const RhoWords words = rho_words(*correlation);
    const QString how_sure = words.interval ? Figures::tr("95 % interval %1").arg(*words.interval)
                                            : Figures::tr("too few counties for an interval");
    QString line = Figures::tr("Spearman's ρ = %1 (%2), n = %3 counties").arg(words.rho, how_sure).arg(correlation->n);
    if (correlation->left_out == 0)
        return line;
    return Figures::tr("%1 (%2 without a figure left out)").arg(line).arg(correlation->left_out);
}

QString correlation_brief(const std::optional<RankCorrelation> &correlation)
{
    if (!correlation)
        return Figures::tr("no rank correlation");
    const RhoWords words = rho_words(*correlation);
    return Figures::tr("ρ = %1 (%2), n = %3")
        .arg(words.rho, words.interval.value_or(Figures::tr("no interval")))
        .arg(correlation->n);
}

QString agreement_words(double rho)
{
    if (rho >= 0.7)
        return Figures::tr("agrees closely with");
    if (rho >= 0.4)
        return Figures::tr("agrees moderately with");
    if (rho >= 0)
        return Figures::tr("agrees only weakly with");
    return Figures::tr("runs against");
}
