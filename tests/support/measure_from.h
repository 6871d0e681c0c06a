// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "measures.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// A release (or, for a change, a pair of releases: an index into
// release_pairs) and a race group in one number, as measure_from takes them:
// 4 × release + the group's value (white, black, other races, then all households).
constexpr std::size_t release_code(std::size_t release_or_pair, HouseholdGroup group)
{
    return household_group_count * release_or_pair + std::size_t(group);
}

// A release and a tenure figure in one number, as measure_from takes them:
// 4 × release + the figure's value (Hispanic, owners, black owners).
constexpr std::size_t tenure_code(std::size_t release, TenureFigure figure)
{
    return household_group_count * release + std::size_t(figure);
}

// The pairs the tests name most: 2005-2009 to 2013-2017, and 2008-2012 to 2013-2017.
inline constexpr std::size_t pair_2005_2017 = 3;
inline constexpr std::size_t pair_2008_2017 = 9;
static_assert(release_pairs.at(pair_2005_2017) == ReleasePair{0, release_2013_2017});
static_assert(release_pairs.at(pair_2008_2017) == ReleasePair{release_2008_2012, release_2013_2017});

// A measure by its kind and the table column it reads: a figure's own, a
// share's count, the white households' hours of an activity for hours per
// household (5-7 or 17-19); for an indicator, its index; for a measure of the
// releases, its release_code, or for a tenure share its tenure_code.
inline Measure measure_from(MeasureKind kind, std::size_t column)
{
    const std::size_t release = column / household_group_count;
    const auto group = HouseholdGroup(column % household_group_count);
    switch (kind) {
    case MeasureKind::figure: return {TableFigure{column}};
    case MeasureKind::share: return {HouseholdShare{column - 1}};
    case MeasureKind::per_household:
        return {ModelledHours{(column - 5) % 12, column >= 17 ? Period::years_2008_2012 : Period::years_2013_2017}};
    case MeasureKind::indicator: return {IndicatorFigure{column}};
    case MeasureKind::release_households: return {HouseholdsInRelease{release, group}};
    case MeasureKind::release_share: return {ShareInRelease{release, group}};
    case MeasureKind::release_change: return {ChangeBetweenReleases{release, group}};
    case MeasureKind::release_tenure: return {TenureInRelease{release, TenureFigure(column % household_group_count)}};
    }
    return {};
}

// The first measure of each kind in the catalogue: a count, a share, hours
// per household, an indicator, a release's households and share, a change
// between releases, a tenure share.
inline std::vector<Measure> one_of_each_kind()
{
    std::vector<Measure> kinds;
    for (const Measure &measure : measures) {
        if (std::ranges::none_of(kinds, [&measure](const Measure &m) { return m.kind() == measure.kind(); }))
            kinds.push_back(measure);
    }
    return kinds;
}
