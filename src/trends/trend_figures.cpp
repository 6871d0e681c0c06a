// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_figures.h"

ReleaseHouseholds trend_households(TrendSubject subject, std::size_t release, HouseholdGroup group)
{
    return subject ? release_households(*subject, release, group) : illinois_households(release, group);
}

std::optional<double> trend_change_rate(TrendSubject subject, std::size_t change, HouseholdGroup group)
{
    return subject ? release_change_rate(*subject, change, group) : illinois_change_rate(change, group);
}

Origin trend_change_origin(TrendSubject subject, std::size_t change, HouseholdGroup group)
{
    const ReleaseChange &between = release_changes.at(change);
    return change_origin(trend_households(subject, between.earlier, group),
                         trend_households(subject, between.later, group));
}

std::optional<double> trend_index(TrendSubject subject, HouseholdGroup group, double households)
{
    const std::uint32_t first = trend_households(subject, 0, group).count;
    if (first == 0)
        return std::nullopt;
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
