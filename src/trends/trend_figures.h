// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures a trend is drawn from: one subject's households by race group
// in each survey release, and their changes between releases that share no
// year. The subject is a county or Illinois as a whole; this is the one place
// that tells them apart.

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

// The continuous annual rate of a change (an index into release_changes);
// none where the group has no households in one of its releases.
std::optional<double> trend_change_rate(TrendSubject subject, std::size_t change, HouseholdGroup group);

// The poorer origin of the two figures a change is worked out from.
Origin trend_change_origin(TrendSubject subject, std::size_t change, HouseholdGroup group);

// A count of a group's households (a figure or a bound) as an index of its
// first release's figure (= 100); none where it had no households then.
std::optional<double> trend_index(TrendSubject subject, HouseholdGroup group, double households);

// Whether any release of the group is an estimate.
bool has_estimates(TrendSubject subject, HouseholdGroup group);
