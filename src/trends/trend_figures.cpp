// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_figures.h"

// Answers from a county's data when the subject holds an index and from Illinois's when it is
// empty, so that callers need not branch. Rates are read from the change between a pair, while the
// index and the search for estimates build on the household lookup. Nothing is kept between calls.
ReleaseHouseholds trend_households(TrendSubject subject, std::size_t release, HouseholdGroup group)
{
    return subject ? release_households(*subject, release, group) : illinois_households(release, group);
}

std::optional<HouseholdsChange> trend_change(TrendSubject subject, std::size_t pair, HouseholdGroup group)
{
    if (pair >= release_pair_count)
        return std::nullopt;
    return subject ? households_change(*subject, release_pairs.at(pair), group)
                   : illinois_households_change(release_pairs.at(pair), group);
}

std::optional<ChangeRate> trend_change_rate(TrendSubject subject, std::size_t pair, HouseholdGroup group)
{
    const std::optional<HouseholdsChange> change = trend_change(subject, pair, group);
    return change ? change->rate() : std::nullopt;
}

std::size_t trend_default_pair()
{
    // Falls back to the first pair if the default one is not found.
    return release_pair_index(default_release_pair.earlier, default_release_pair.later).value_or(0);
}

std::optional<double> trend_index(TrendSubject subject, HouseholdGroup group, double households)
{
    const std::uint32_t first = trend_households(subject, 0, group).count;
    if (first == 0)
        return std::nullopt;
    // With 1,366 households in the first release, 898 gives about 65.7.
    return 100.0 * households / first;
}

bool has_estimates(TrendSubject subject, HouseholdGroup group)
{
    for (std::size_t release = 0; release < release_count; ++release) {
        if (trend_households(subject, release, group).origin == Origin::estimate)
            return true;
    }
    return false;
}
