// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "correlation_words.h"

#include "basis_words.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_groups.h"
#include "measure_words.h"
#include "modelled_basis.h"
#include "number_words.h"
#include "social_capital.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// "… agrees only weakly with … (ρ = 0.20, n = 102)", or none without a correlation.
std::optional<std::pair<QString, QString>> agreement(std::size_t indicator, std::size_t other)
{
    const std::optional<RankCorrelation> correlation =
        measure_correlation({IndicatorFigure{indicator}}, {IndicatorFigure{other}});
    if (!correlation)
        return std::nullopt;
    return std::pair{
        Figures::tr("%1 %2").arg(agreement_words(correlation->rho), measure_title({IndicatorFigure{other}})),
        correlation_brief(correlation)};
}

} // namespace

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
        const double shown = std::abs(QString::number(value, 'f', decimals).toDouble());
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

namespace {

// "A against B: ρ = 0.46 (0.28 to 0.61), n = 102".
QString against(const QString &a, const QString &b, const std::optional<RankCorrelation> &correlation)
{
    return Figures::tr("%1 against %2: %3").arg(a, b, correlation_brief(correlation));
}

// The measured general indices of social capital: those whose key ends in "_index".
std::vector<Measure> general_indices()
{
    std::vector<Measure> list;
    for (const std::size_t measured : measured_measures()) {
        const Measure &index = measures.at(measured);
        if (indicators.at(index.indicator().value_or(0)).key.ends_with("_index"))
            list.push_back(index);
    }
    return list;
}

} // namespace

CorrelationsSummary correlations_summary()
{
    CorrelationsSummary summary;
    for (std::size_t activity = 0; activity < activity_count; ++activity) {
        const Measure per_household{ModelledHours{activity, Period::years_2013_2017}};
        const std::optional<ModelledBasis> share = modelled_basis(per_household);
        if (!share)
            continue;
        summary.followed << against(measure_title(per_household), basis_title(*share),
                                    basis_correlation(per_household, *share));
        for (const Measure &index : general_indices()) {
            summary.against_indices << Figures::tr("%1; %2").arg(
                against(measure_title(per_household), measure_title(index), measure_correlation(per_household, index)),
                against(measure_title(index), basis_title(*share),
                        rank_correlation(measure_values(index), share->values)));
        }
    }
    // White households, and their volunteering hours, which follow them.
    const Measure households{TableFigure{figure_column(Block::households, 0)}};
    const Measure hours{TableFigure{figure_column(Block::hours, 0, 1)}};
    for (const Measure &index : general_indices()) {
        for (const Measure &count : {hours, households})
            summary.by_size << against(measure_title(count), measure_title(index), measure_correlation(count, index));
    }
    return summary;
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

QString counterpart_agreement(std::size_t indicator)
{
    const std::optional<std::size_t> other = counterpart(indicator);
    if (!other)
        return {};
    const auto found = agreement(indicator, *other);
    if (!found)
        return {};
    return Figures::tr("Over the Illinois counties it %1 (%2).").arg(found->first, found->second);
}

QStringList counterparts_summary()
{
    QStringList lines;
    for (const auto &[jec, penn_state] : counterpart_pairs()) {
        if (const auto found = agreement(jec, penn_state)) {
            lines << Figures::tr("%1 %2 over the Illinois counties (%3)")
                         .arg(measure_title({IndicatorFigure{jec}}), found->first, found->second);
        }
    }
    return lines;
}
