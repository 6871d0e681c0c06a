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
// carry households alone. Constant data generated at build time from
// data/release_households.tsv; nothing here depends on a toolkit.

#include "county_provenance.h" // Origin
#include "county_table.h"      // county_count
#include "growth_rates.h"      // percent_a_year, for the changes

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr std::size_t release_count = 9;

// A release by the years of its sample: 2005-2009 is the release published
// for 2009. Consecutive releases share four of their five years.
struct SurveyRelease {
    int first_year;
    int last_year;

    // The middle of the five years, the time a release stands for: 2007 for 2005-2009.
    double middle_year() const { return (first_year + last_year) / 2.0; }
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

// The race groups of the table, with all households first.
enum class ReleaseGroup : unsigned char { all, white, black, other };
inline constexpr std::size_t release_group_count = 4;

// Whether a group's households are survey figures in every county and
// release, whoever else gives them: all households, and the race group
// surveyed_everywhere names.
constexpr bool surveyed_everywhere(ReleaseGroup group)
{
    return group == ReleaseGroup::all || surveyed_everywhere(std::size_t(group) - 1);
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
ReleaseHouseholds release_households(std::size_t county, std::size_t release, ReleaseGroup group);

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
ReleaseHouseholds illinois_households(std::size_t release, ReleaseGroup group);

// A change between two releases that share no year of sample, so that it is a
// change between two times rather than between overlapping samples.
struct ReleaseChange {
    std::size_t earlier;
    std::size_t later;

    // Between the releases' middle years: 8 for 2005-2009 to 2013-2017.
    double years() const { return survey_releases.at(later).middle_year() - survey_releases.at(earlier).middle_year(); }
};

// 2005-2009 to 2013-2017, and 2008-2012 to 2013-2017 (the table's periods).
inline constexpr std::size_t release_change_count = 2;
inline constexpr std::array<ReleaseChange, release_change_count> release_changes{
    {{0, release_2013_2017}, {release_2008_2012, release_2013_2017}}};

// The continuous annual rate of a change, ln(later / earlier) / years, for a
// county's group; none where the group has no households in either release,
// or for an index out of range.
std::optional<double> release_change_rate(std::size_t county, std::size_t change, ReleaseGroup group);

// The same for Illinois as a whole.
std::optional<double> illinois_change_rate(std::size_t change, ReleaseGroup group);
