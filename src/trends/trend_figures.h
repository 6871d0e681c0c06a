// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures a trend is drawn from: one subject's households by race group
// in each survey release, and their changes between any two releases that
// share no year. The subject is a county or Illinois as a whole; this is the
// one place that tells them apart.

#include "survey_releases.h"

#include <array>
#include <cstddef>
#include <optional>

// A county (an index into geo), or none for Illinois as a whole.
using TrendSubject = std::optional<std::size_t>;

// The groups in the order the chart, the table and the copy give them.
inline constexpr std::array<HouseholdGroup, household_group_count> trend_groups{
    HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other};

// A group's households in a release (an index into survey_releases).
ReleaseHouseholds trend_households(TrendSubject subject, std::size_t release, HouseholdGroup group);

// A group's change between a pair of releases (an index into release_pairs),
// both ends with their origins and bounds; none for a pair out of range.
std::optional<HouseholdsChange> trend_change(TrendSubject subject, std::size_t pair, HouseholdGroup group);

// The continuous annual rate of that change and its bounds; none where the
// group has no households in one of its releases.
std::optional<ChangeRate> trend_change_rate(TrendSubject subject, std::size_t pair, HouseholdGroup group);

// The pair a change is shown for until another is chosen: 2005–2009 to 2013–2017.
std::size_t trend_default_pair();

// A count of a group's households (a figure or a bound) as an index of its
// first release's figure (= 100); none where it had no households then.
std::optional<double> trend_index(TrendSubject subject, HouseholdGroup group, double households);

// Whether any release of the group is an estimate.
bool has_estimates(TrendSubject subject, HouseholdGroup group);
