// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "release_measures.h"

// Gives each kind of release measure its sort key, its figure in a county and that figure's
// origin, with the overload picked by the source's type. Counts and shares read release_households
// directly, while a change first looks up its two releases in release_pairs. Nothing is kept
// between calls. The value functions can answer none, but the origin functions always name an
// origin, so a caller asks for the value to learn whether there is a figure.
std::size_t release_source_key(const HouseholdsInRelease &source)
{
    return source.release;
}

std::size_t release_source_key(const ShareInRelease &source)
{
    return source.release;
}

std::size_t release_source_key(const ChangeBetweenReleases &source)
{
    return source.pair;
}

std::optional<double> release_measure_value(const HouseholdsInRelease &source, std::size_t county)
{
    if (county >= county_count)
        return std::nullopt;
    return release_households(county, source.release, source.group).count;
}

std::optional<double> release_measure_value(const ShareInRelease &source, std::size_t county)
{
    if (county >= county_count)
        return std::nullopt;
    const double households = release_households(county, source.release, HouseholdGroup::all).count;
    // Tested before the division, so a county without households has no share. With 50 of 200
    // households the share is 0.25.
    if (households <= 0)
        return std::nullopt;
    return release_households(county, source.release, source.group).count / households;
}

std::optional<double> release_measure_value(const ChangeBetweenReleases &source, std::size_t county)
{
    if (source.pair >= release_pair_count)
        return std::nullopt;
    const std::optional<HouseholdsChange> change =
        households_change(county, release_pairs.at(source.pair), source.group);
    // A missing change and a change without a rate both end as none.
    const std::optional<ChangeRate> rate = change ? change->rate() : std::nullopt;
    return rate ? std::optional(rate->rate) : std::nullopt;
}

Origin release_measure_origin(const HouseholdsInRelease &source, std::size_t county)
{
    return release_households(county, source.release, source.group).origin;
}

Origin release_measure_origin(const ShareInRelease &source, std::size_t county)
{
    // All households are survey figures: a share is as good as its group's count.
    return release_households(county, source.release, source.group).origin;
}

Origin release_measure_origin(const ChangeBetweenReleases &source, std::size_t county)
{
    const ReleasePair &between = release_pairs.at(source.pair);
    return change_origin(release_households(county, between.earlier, source.group),
                         release_households(county, between.later, source.group));
}
