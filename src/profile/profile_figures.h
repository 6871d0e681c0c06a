// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The figures a profile is made of, for a county or Illinois as a whole, and
// where a county stands among the 102 on each: households by race group and
// their shares, their change between two releases, Hispanic or Latino
// householders and homeowners. This is the one place that tells a county
// from the state.

#include "measure_values.h"
#include "profile_words.h"
#include "rank_words.h"
#include "release_tenure.h"
#include "survey_releases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The release a profile shows: the latest, 2013–2017.
inline constexpr std::size_t profile_release = release_2013_2017;

// The groups in the order a profile gives them.
inline constexpr std::array<HouseholdGroup, household_group_count> profile_groups{
    HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other};
inline constexpr std::array<HouseholdGroup, 3> race_groups{HouseholdGroup::white, HouseholdGroup::black,
                                                           HouseholdGroup::other};

// A group's households in 2013–2017.
ReleaseHouseholds subject_households(ProfileSubject subject, HouseholdGroup group);
// A group's households as a share of all households; none without households.
std::optional<double> subject_share(ProfileSubject subject, HouseholdGroup group);
// A group's change between a pair of releases that share no year.
std::optional<HouseholdsChange> subject_change(ProfileSubject subject, ReleasePair pair, HouseholdGroup group);

// A tenure figure in 2013–2017 (release_tenure.h).
TenurePart subject_tenure(ProfileSubject subject, TenureFigure figure);

// Where each county stands on one figure, the ranks worked out once.
class Standings
{
public:
    explicit Standings(const MeasureValues &values);

    // None for a county without a figure.
    std::optional<Standing> of(std::size_t county) const;

private:
    MeasureRanks ranks;
    int ranked = 0;
};

// The counties' figures to rank: a group's households, its share, a tenure share.
MeasureValues households_values(HouseholdGroup group);
MeasureValues share_values(HouseholdGroup group);
MeasureValues tenure_values(TenureFigure figure);
