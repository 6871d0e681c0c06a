// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The catalogue of measures: what the overview and Compare can show of every
// county. Each figure column of the table, and for
// the household counts also their share of the county's households (a map of
// raw counts only shows where people live); the modelled hours per household
// of each activity and period, all race groups together; the county
// indices of social capital, to set beside the modelled hours; and each race
// group's households in every ACS 5-year release, their share and their
// change between any two releases that share no year; and in every release
// the shares its tenure tables give: Hispanic or Latino householders, and the
// households, all and black, that own their home. The table's own
// households and shares are the 2013-2017 release's race groups: one figure,
// one measure. Each measure names its source
// by kind; a new measure is one entry in measures and one case for its kind.
// Its figures and ranks are in measure_values.h, its words in the words
// library (measure_words.h). Plain C++: nothing here knows a toolkit.

#include "county_provenance.h"
#include "figure_columns.h"
#include "release_tenure.h"
#include "survey_releases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// Where a measure's figures come from, one kind of source each.
// A figure of the table as it stands: its column, 1-51 but a separator.
struct TableFigure {
    std::size_t column = 0;
    friend bool operator==(const TableFigure &, const TableFigure &) = default;
};
// A race group's households as a share of all the county's households.
struct HouseholdShare {
    std::size_t race = 0;
    friend bool operator==(const HouseholdShare &, const HouseholdShare &) = default;
};
// An activity's modelled hours per household in a period, all race groups together.
struct ModelledHours {
    std::size_t activity = 0;
    Period period = Period::years_2013_2017;
    friend bool operator==(const ModelledHours &, const ModelledHours &) = default;
};
// A county index or indicator of social capital: its index in indicators (social_capital.h).
struct IndicatorFigure {
    std::size_t indicator = 0;
    friend bool operator==(const IndicatorFigure &, const IndicatorFigure &) = default;
};
// A race group's households in a survey release: its index in survey_releases.
struct HouseholdsInRelease {
    std::size_t release = 0;
    HouseholdGroup group = HouseholdGroup::all;
    friend bool operator==(const HouseholdsInRelease &, const HouseholdsInRelease &) = default;
};
// A race group's households in a release as a share of all the county's households in it.
struct ShareInRelease {
    std::size_t release = 0;
    HouseholdGroup group = HouseholdGroup::white;
    friend bool operator==(const ShareInRelease &, const ShareInRelease &) = default;
};
// A share of a release's tenure tables (release_tenure.h): Hispanic or Latino
// householders or owners of all households, or owners of black households.
struct TenureInRelease {
    std::size_t release = 0;
    TenureFigure figure = TenureFigure::hispanic;
    friend bool operator==(const TenureInRelease &, const TenureInRelease &) = default;
};
// The change of a race group's households between two releases that share no
// year, as a continuous rate a year: the pair's index in release_pairs.
struct ChangeBetweenReleases {
    std::size_t pair = 0;
    HouseholdGroup group = HouseholdGroup::all;
    friend bool operator==(const ChangeBetweenReleases &, const ChangeBetweenReleases &) = default;
};

// The kinds of measure, in the order of Measure::source's alternatives.
enum class MeasureKind : unsigned char {
    figure,
    share,
    per_household,
    indicator,
    release_households,
    release_share,
    release_change,
    release_tenure
};

struct Measure {
    std::variant<TableFigure, HouseholdShare, ModelledHours, IndicatorFigure, HouseholdsInRelease, ShareInRelease,
                 ChangeBetweenReleases, TenureInRelease>
        source;

    MeasureKind kind() const { return MeasureKind(source.index()); }
    // The table column the figures are, for a figure of the table; none for any other kind.
    std::optional<std::size_t> table_column() const;
    // The index into indicators, for an indicator; none for any other kind.
    std::optional<std::size_t> indicator() const;
    // The release, for a race group's households or share in one release and
    // for a share of its tenure tables; none for any other kind.
    std::optional<std::size_t> release() const;
    // The pair of releases (an index into release_pairs), for a change; none for any other kind.
    std::optional<std::size_t> pair() const;
    // Whether the figures come from the county table, with their provenance
    // by race group: figures, shares and hours per household.
    bool from_table() const
    {
        return kind() == MeasureKind::figure || kind() == MeasureKind::share || kind() == MeasureKind::per_household;
    }
    // The block of the table the figures come from: a figure's own, the
    // households for a share, the hours of its period for hours per
    // household; none for an indicator or a measure of the releases.
    std::optional<Block> block() const;

    // Two measures are one when they read the same source. Compared by a key
    // worked out in one place, not member by member of every alternative.
    friend bool operator==(const Measure &a, const Measure &b) { return a.key() == b.key(); }

private:
    // The kind, and the source's numbers: column, race, activity and period,
    // indicator, release or change and race group, or release and tenure figure.
    std::array<std::size_t, 3> key() const;
};

// Every figure column 1-3, 5-15, 17-27, 29-39 and 41-51, with the shares of
// the counts 1-3 after the counts; then hours per household, 2013-2017 then
// 2008-2012; then each release's households of all, white, black and
// other-races households, the shares of the three race groups and its three
// tenure shares, oldest release first, but for 2013-2017's race groups and
// shares, which are the table's; then the changes of the four groups between
// each pair of releases that share no year, pair by pair; then the thirteen
// indicators.
inline constexpr std::size_t per_household_count = 2 * activity_count;
// A release's measures: its households of each group, and of each race group its share.
inline constexpr std::size_t measures_per_release = household_group_count + (household_group_count - 1);
// The table's own for 2013-2017: each race group's households and share.
inline constexpr std::size_t measures_of_the_table_release = measures_per_release - 1;
inline constexpr std::size_t release_measure_count = release_count * (measures_per_release + tenure_figures.size()) -
                                                     measures_of_the_table_release +
                                                     release_pair_count * household_group_count;
inline constexpr std::size_t measure_count = 3 + 3 + 4 * 9 + per_household_count + release_measure_count + 13;
extern const std::array<Measure, measure_count> measures;

// The index in measures of the figure a table column holds (not its share
// nor hours per household); none for column 0 and the empty separator columns.
std::optional<std::size_t> measure_of_column(std::size_t table_column);
// The index of a measure in measures; none for one not there.
std::optional<std::size_t> index_of_measure(const Measure &measure);
// The release whose figures a measure shows where another release's may
// stand in its place: a race group's households or share in one release, a
// tenure share, and the table's households and shares, which are 2013-2017's;
// none for any other measure.
std::optional<std::size_t> follows_release(const Measure &measure);
// The same measure in another release (an index into survey_releases), for a
// measure that follows_release: 2013-2017's race groups are the table's own
// households and shares; none for any other measure.
std::optional<Measure> in_release(const Measure &measure, std::size_t release);
// The same change between another pair of releases (an index into
// release_pairs), for a change; none for any other measure.
std::optional<Measure> in_pair(const Measure &measure, std::size_t pair);
// The measures a chooser lists (indices into measures) when a release and a
// pair of releases are chosen: first the households of all, white, black and
// other-races households, the race groups' shares and the tenure shares, in
// that release; then every other measure in the catalogue's order, of the
// changes only those between that pair.
std::vector<std::size_t> listed_measures(std::size_t release, std::size_t pair);

// Growth rates, changes between releases and the indices (centred on the US
// counties' mean of 0) have a sign worth showing; every other measure runs up
// from 0.
bool is_diverging(const Measure &measure);

// The county's figure as a number; none where the table has "NA" or an indicator no figure.
std::optional<double> measure_value(const Measure &measure, std::size_t county);
// Whether a growth rate of the table is worked out from the unrounded hours:
// all but other races' civic obligations, whose hours are none in every
// county now, so that only the stored "rate" of their fall to none stands.
bool works_out_growth(const TableFigure &figure);
// The origin of a county's figure of a measure from the table or the releases; none for an indicator.
std::optional<Origin> measure_origin(const Measure &measure, std::size_t county);

// The change of a county's households behind its figure of a change between
// releases: both ends with their origins and bounds; none for any other measure.
std::optional<HouseholdsChange> measure_change(const Measure &measure, std::size_t county);

// The households of the group a county's figure rests on where they may be
// too few to mean much: both ends of a change, the group's households behind
// a share (in one release, so no second): the Hispanic or Latino householders
// behind their share, the black households behind their owners' share. The
// owners' share of all households rests on all of them, never few.
struct HouseholdsBehind {
    std::uint32_t first = 0;
    std::optional<std::uint32_t> second;

    // Fewer than few_households at either.
    constexpr bool few() const { return too_few_households(first) || (second && too_few_households(*second)); }
};
// What a county's figure rests on, for a change or a share; none for any other measure.
std::optional<HouseholdsBehind> households_behind(const Measure &measure, std::size_t county);
// Whether a county's figure of a change or a share rests on too few households to mean much.
bool rests_on_few(const Measure &measure, std::size_t county);
// Whether the survey found none of the measure's group in the county: a
// count of no households of survey origin, or the share of such a count (no
// Hispanic or Latino householders among them; owners are not a group).
bool none_in_survey(const Measure &measure, std::size_t county);
