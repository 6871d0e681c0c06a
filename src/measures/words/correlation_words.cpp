// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "correlation_words.h"

#include "basis_words.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_groups.h"
#include "measure_words.h"
#include "modelled_basis.h"
#include "rho_words.h"
#include "social_capital.h"

namespace {

// "A against B: ρ = 0.46 (0.28 to 0.61), n = 102".
QString against(const QString &a, const QString &b, const std::optional<RankCorrelation> &correlation)
{
    // All three are filled in by one call, so that a "%" and digit inside a title is not taken for
    // a place to fill.
    return Figures::tr("%1 against %2: %3").arg(a, b, correlation_brief(correlation));
}

// The measured general indices of social capital: those whose key ends in "_index".
std::vector<Measure> general_indices()
{
    std::vector<Measure> list;
    // Keeps the order of measured_measures, which sets the order of the lines in both lists built
    // from it.
    for (const std::size_t measured : measured_measures()) {
        const Measure &index = measures.at(measured);
        if (indicators.at(index.indicator().value_or(0)).key.ends_with("_index"))
            list.push_back(index);
    }
    return list;
}

} // namespace

// Builds the three lists in one pass over the activities and one over the general indices. With
// three activities that have a basis and two indices, followed gets three lines, against_indices
// six and by_size four.
CorrelationsSummary correlations_summary()
{
    CorrelationsSummary summary;
    for (std::size_t activity = 0; activity < activity_count; ++activity) {
        const Measure per_household{ModelledHours{activity, Period::years_2013_2017}};
        const std::optional<ModelledBasis> share = modelled_basis(per_household);
        // An activity without a basis has nothing to be set against, so it adds no line to
        // followed or to against_indices.
        if (!share)
            continue;
        summary.followed << against(measure_title(per_household), basis_title(*share),
                                    basis_correlation(per_household, *share));
        for (const Measure &index : general_indices()) {
            // Both halves use the same share, so a reader can compare how the hours and the share
            // itself go with the index.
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
        // Hours come before households for each index, which keeps the two lines to be compared
        // next to each other.
        for (const Measure &count : {hours, households})
            summary.by_size << against(measure_title(count), measure_title(index), measure_correlation(count, index));
    }
    return summary;
}

QStringList counterparts_summary()
{
    QStringList lines;
    for (const auto &[jec, penn_state] : counterpart_pairs()) {
        const QString agreement = agreement_with(jec, penn_state);
        // A pair with no words for its agreement is left out rather than given an unfinished
        // sentence.
        if (!agreement.isEmpty())
            lines << Figures::tr("Over the Illinois counties, %1 %2.")
                         .arg(measure_title({IndicatorFigure{jec}}), agreement);
    }
    return lines;
}
