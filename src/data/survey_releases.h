// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every county's households by race of the householder in the nine American
// Community Survey 5-year releases from 2005-2009 to 2013-2017. The total and
// the black households are survey figures in every release; white and
// other-races households are survey or reference figures where a source
// splits them (the table's two periods only) and otherwise the program's
// estimate within the bounds the survey figures set (white alone not
// Hispanic <= white <= white alone not Hispanic + Hispanic). Hours and money
// values are modelled for the table's two periods only; the other releases
// carry households alone. And the changes between any two releases that
// share no year of sample, with the bounds their ends' bounds allow and a
// word on how few households they rest on. Constant data generated at build
// time from data/release_households.tsv; nothing here depends on a toolkit.

#include "county_provenance.h" // Origin
#include "county_table.h"      // county_count
#include "growth_rates.h"      // percent_a_year, for the changes

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr std::size_t release_count = 9;

// The years of sample a release pools.
inline constexpr std::size_t release_sample_years = 5;

// A release by the years of its sample: 2005-2009 is the release published
// for 2009. Consecutive releases share four of their five years.
struct SurveyRelease {
    int first_year;
    int last_year;

    // The middle of the five years, the time a release stands for: 2007 for 2005-2009.
    constexpr double middle_year() const { return (first_year + last_year) / 2.0; }
};

// Oldest first: 2005-2009, 2006-2010, ..., 2013-2017.
inline constexpr std::array<SurveyRelease, release_count> survey_releases{{{2005, 2009},
                                                                           {2006, 2010},
                                                                           {2007, 2011},
                                                                           {2008, 2012},
                                                                           {2009, 2013},
                                                                           {2010, 2014},
                                                                           {2011, 2015},
                                                                           {2012, 2016},
                                                                           {2013, 2017}}};

// The releases that are the table's periods.
inline constexpr std::size_t release_2008_2012 = 3;
inline constexpr std::size_t release_2013_2017 = 8;

// Whether a group's households are survey figures in every county and
// release, whoever else gives them: all households, and the race group
// surveyed_everywhere names.
constexpr bool surveyed_everywhere(HouseholdGroup group)
{
    return group == HouseholdGroup::all || surveyed_everywhere(race_of(group));
}

// One group's households in one release of one county (or of Illinois). An
// estimate comes with the fewest and the most households the survey figures
// allow; for any other figure both bounds are the figure itself.
struct ReleaseHouseholds {
    std::uint32_t count = 0;
    Origin origin = Origin::survey;
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;
};

// A county's (an index into geo) households of a group in a release (an index
// into survey_releases); a zero count of survey origin for an index out of
// range.
ReleaseHouseholds release_households(std::size_t county, std::size_t release, HouseholdGroup group);

// The survey figures a release gives for a county, the estimates' inputs.
struct ReleaseSurveyCounts {
    std::uint32_t all = 0;
    std::uint32_t black = 0;              // black alone
    std::uint32_t white_not_hispanic = 0; // white alone, not Hispanic or Latino
    std::uint32_t hispanic = 0;           // Hispanic or Latino, of any race
};
ReleaseSurveyCounts release_survey_counts(std::size_t county, std::size_t release);

// Illinois as a whole: the counties' households summed, an estimate where any
// county's is, its bounds the sums of the counties' bounds.
ReleaseHouseholds illinois_households(std::size_t release, HouseholdGroup group);

// Two releases (indices into survey_releases), the earlier first.
struct ReleasePair {
    std::size_t earlier;
    std::size_t later;

    // Between the releases' middle years: 5 for 2005-2009 to 2010-2014, 8 to 2013-2017.
    constexpr double years() const
    {
        return survey_releases.at(later).middle_year() - survey_releases.at(earlier).middle_year();
    }

    friend constexpr bool operator==(const ReleasePair &, const ReleasePair &) = default;
};

// Whether two releases, the earlier first, share no year of sample, so that a
// change between them is a change between two times rather than mostly the
// same households counted again. Release i pools the years 2005 + i to
// 2009 + i: no year is shared once their indices differ by five or more.
constexpr bool share_no_year(std::size_t earlier, std::size_t later)
{
    return later < release_count && earlier + release_sample_years <= later;
}

// Every pair of releases that share no year, by earlier release, then later.
inline constexpr std::size_t release_pair_count = 10;
inline constexpr std::array<ReleasePair, release_pair_count> release_pairs{
    {{0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 6}, {1, 7}, {1, 8}, {2, 7}, {2, 8}, {3, 8}}};

// The pair a change is shown for until another is chosen: the longest, 2005-2009 to 2013-2017.
inline constexpr ReleasePair default_release_pair{0, release_2013_2017};

// The index in release_pairs of the pair from earlier to later; none where
// the two share a year, come in the wrong order or are out of range.
constexpr std::optional<std::size_t> release_pair_index(std::size_t earlier, std::size_t later)
{
    for (std::size_t index = 0; index < release_pair_count; ++index) {
        if (release_pairs.at(index) == ReleasePair{earlier, later})
            return index;
    }
    return std::nullopt;
}

// The pairs that start at a release, so the later releases it can be set
// against: four from 2005-2009, one from 2008-2012, none from 2009-2013 on.
constexpr std::span<const ReleasePair> release_pairs_from(std::size_t earlier)
{
    std::size_t first = 0;
    while (first < release_pair_count && release_pairs.at(first).earlier < earlier)
        ++first;
    std::size_t last = first;
    while (last < release_pair_count && release_pairs.at(last).earlier == earlier)
        ++last;
    return std::span<const ReleasePair>(release_pairs).subspan(first, last - first);
}

// The former name of a pair, kept for the two changes below.
using ReleaseChange = ReleasePair;

// 2005-2009 to 2013-2017, and 2008-2012 to 2013-2017 (the table's periods).
inline constexpr std::size_t release_change_count = 2;
inline constexpr std::array<ReleaseChange, release_change_count> release_changes{
    {{0, release_2013_2017}, {release_2008_2012, release_2013_2017}}};

// Fewer households of a group than this, at either end of a change or in a
// share, and the figure rests on a handful of interviews: a five-year release
// interviews roughly one household in eleven, so 100 households rest on
// about nine interviews, 20 on about two (docs/data.md gives the sources).
// No margins of error are at hand to say more.
inline constexpr std::uint32_t few_households = 100;

// Whether a group's households are too few for a change or a share of them to mean much.
constexpr bool too_few_households(std::uint32_t households)
{
    return households < few_households;
}

// The change's origin: the poorer of its two ends'. A change that sets an
// estimate against a survey figure is an estimate.
constexpr Origin change_origin(const ReleaseHouseholds &earlier, const ReleaseHouseholds &later)
{
    return poorer_origin(earlier.origin, later.origin);
}

// The continuous annual rate of a change and the lowest and highest rates the
// bounds of its ends allow: lowest = ln(lowest later / highest earlier) /
// years, highest = ln(highest later / lowest earlier) / years. Where neither
// end is an estimate, or an estimate's bounds are the figure itself, both
// equal the rate. A bound is none where the rate is unbounded that way: an
// earlier end whose lowest bound is no households leaves the rise without a
// limit, a later end whose lowest bound is none the fall.
struct ChangeRate {
    double rate = 0;
    std::optional<double> lowest;  // none: unbounded below
    std::optional<double> highest; // none: unbounded above

    // Whether the bounds take in 0 (a change of exactly none included): these
    // figures then do not say which way the group went.
    constexpr bool spans_zero() const { return (!lowest || *lowest <= 0) && (!highest || *highest >= 0); }
};

// A group's households at the two ends of a pair of releases that share no year.
struct HouseholdsChange {
    ReleasePair pair{};
    ReleaseHouseholds earlier;
    ReleaseHouseholds later;

    // The rate and its bounds; none where either end has no households.
    std::optional<ChangeRate> rate() const;

    // The poorer origin of the two ends (change_origin).
    constexpr Origin origin() const { return change_origin(earlier, later); }

    // Whether either end has too few households for the change to mean much.
    constexpr bool rests_on_few() const { return too_few_households(earlier.count) || too_few_households(later.count); }
};

// A county's (an index into geo) change of a group between a pair of
// releases; none for a county or group out of range, or releases that are
// not a pair of release_pairs.
std::optional<HouseholdsChange> households_change(std::size_t county, ReleasePair pair, HouseholdGroup group);

// The same for Illinois as a whole (illinois_households at both ends).
std::optional<HouseholdsChange> illinois_households_change(ReleasePair pair, HouseholdGroup group);

// The continuous annual rate of a change, ln(later / earlier) / years, for a
// county's group; none where the group has no households in either release,
// or for an index out of range.
std::optional<double> release_change_rate(std::size_t county, std::size_t change, HouseholdGroup group);

// The same for Illinois as a whole.
std::optional<double> illinois_change_rate(std::size_t change, HouseholdGroup group);
