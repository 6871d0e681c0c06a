// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measures.h"

#include "each_kind.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "growth_rates.h"
#include "hours_per_household.h"
#include "release_measures.h"
#include "social_capital.h"
#include "tenure_measures.h"

#include <algorithm>
#include <cmath>
#include <variant>

static_assert(measure_count == 3 + 3 + 4 * 9 + per_household_count + release_measure_count + indicator_count);

namespace {

// The hours block of a period's figures.
constexpr Block hours_block(Period period)
{
    return period == Period::years_2008_2012 ? Block::earlier_hours : Block::hours;
}

constexpr std::array<Measure, measure_count> all_measures()
{
    std::array<Measure, measure_count> list{};
    std::size_t at = 0;
    for (std::size_t race = 0; race < race_count; ++race)
        list.at(at++) = {TableFigure{figure_column(Block::households, race)}};
    for (std::size_t race = 0; race < race_count; ++race)
        list.at(at++) = {HouseholdShare{race}};
    for (const Block block : {Block::hours, Block::earlier_hours, Block::growth, Block::money}) {
        for (const std::size_t column : block_columns(block))
            list.at(at++) = {TableFigure{column}};
    }
    for (const Period period : {Period::years_2013_2017, Period::years_2008_2012}) {
        for (std::size_t activity = 0; activity < activity_count; ++activity)
            list.at(at++) = {ModelledHours{activity, period}};
    }
    constexpr std::array groups{HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black,
                                HouseholdGroup::other};
    // All households' share would be the whole in every county.
    constexpr std::array race_groups{HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other};
    for (std::size_t release = 0; release < release_count; ++release) {
        // 2013-2017's race groups and shares are the table's own households and shares.
        const bool the_tables = release == release_2013_2017;
        for (const HouseholdGroup group : groups) {
            if (!the_tables || group == HouseholdGroup::all)
                list.at(at++) = {HouseholdsInRelease{release, group}};
        }
        for (const HouseholdGroup group : race_groups) {
            if (!the_tables)
                list.at(at++) = {ShareInRelease{release, group}};
        }
        for (const TenureFigure figure : tenure_figures)
            list.at(at++) = {TenureInRelease{release, figure}};
    }
    for (std::size_t pair = 0; pair < release_pair_count; ++pair) {
        for (const HouseholdGroup group : groups)
            list.at(at++) = {ChangeBetweenReleases{pair, group}};
    }
    for (std::size_t indicator = 0; indicator < indicator_count; ++indicator)
        list.at(at++) = {IndicatorFigure{indicator}};
    return list;
}

std::string_view cell(std::size_t county, std::size_t column)
{
    return county_row(county).at(column);
}

// The column of a race group's households.
constexpr std::size_t households_column(std::size_t race)
{
    return figure_column(Block::households, race);
}

// Other races' civic obligations have no hours now in any county.
constexpr std::size_t other_civic_growth_column = figure_column(Block::growth, 2, 2);

} // namespace

bool works_out_growth(const TableFigure &figure)
{
    return column_meaning(figure.column).value_or(ColumnMeaning{}).block == Block::growth &&
           figure.column != other_civic_growth_column;
}

std::optional<std::size_t> Measure::table_column() const
{
    if (const auto *figure = std::get_if<TableFigure>(&source))
        return figure->column;
    return std::nullopt;
}

std::optional<std::size_t> Measure::indicator() const
{
    if (const auto *measured = std::get_if<IndicatorFigure>(&source))
        return measured->indicator;
    return std::nullopt;
}

std::optional<std::size_t> Measure::release() const
{
    if (const auto *counted = std::get_if<HouseholdsInRelease>(&source))
        return counted->release;
    if (const auto *share = std::get_if<ShareInRelease>(&source))
        return share->release;
    if (const auto *tenure = std::get_if<TenureInRelease>(&source))
        return tenure->release;
    return std::nullopt;
}

std::optional<std::size_t> Measure::pair() const
{
    if (const auto *change = std::get_if<ChangeBetweenReleases>(&source))
        return change->pair;
    return std::nullopt;
}

std::optional<Block> Measure::block() const
{
    return std::visit(
        each_kind{[](const TableFigure &figure) -> std::optional<Block> {
                      if (const std::optional<ColumnMeaning> meaning = column_meaning(figure.column))
                          return meaning->block;
                      return std::nullopt;
                  },
                  [](const HouseholdShare &) -> std::optional<Block> { return Block::households; },
                  [](const ModelledHours &hours) -> std::optional<Block> { return hours_block(hours.period); },
                  [](const IndicatorFigure &) -> std::optional<Block> { return std::nullopt; },
                  [](const ReleaseSource auto &) -> std::optional<Block> { return std::nullopt; },
                  [](const TenureInRelease &) -> std::optional<Block> { return std::nullopt; }},
        source);
}

std::array<std::size_t, 3> Measure::key() const
{
    const auto kind_number = std::size_t(kind());
    return std::visit(each_kind{[kind_number](const TableFigure &figure) {
                                    return std::array{kind_number, figure.column, std::size_t(0)};
                                },
                                [kind_number](const HouseholdShare &share) {
                                    return std::array{kind_number, share.race, std::size_t(0)};
                                },
                                [kind_number](const ModelledHours &hours) {
                                    return std::array{kind_number, hours.activity, std::size_t(hours.period)};
                                },
                                [kind_number](const IndicatorFigure &measured) {
                                    return std::array{kind_number, measured.indicator, std::size_t(0)};
                                },
                                [kind_number](const ReleaseSource auto &release) {
                                    return release_measure_key(kind_number, release);
                                },
                                [kind_number](const TenureInRelease &tenure) {
                                    return std::array{kind_number, tenure.release, std::size_t(tenure.figure)};
                                }},
                      source);
}

const std::array<Measure, measure_count> measures = all_measures();

std::optional<std::size_t> measure_of_column(std::size_t table_column)
{
    for (std::size_t index = 0; index < measures.size(); ++index) {
        if (measures.at(index).table_column() == table_column)
            return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> index_of_measure(const Measure &measure)
{
    const auto *const found = std::ranges::find(measures, measure);
    if (found == measures.end())
        return std::nullopt;
    return std::size_t(found - measures.begin());
}

namespace {

// A measure that follows the release: its kind (a count or a share) and its group.
struct ReleaseSlot {
    bool share = false;
    HouseholdGroup group = HouseholdGroup::all;
};

std::optional<ReleaseSlot> release_slot(const Measure &measure)
{
    if (const auto *counted = std::get_if<HouseholdsInRelease>(&measure.source))
        return ReleaseSlot{false, counted->group};
    if (const auto *share = std::get_if<ShareInRelease>(&measure.source))
        return ReleaseSlot{true, share->group};
    if (const auto *share = std::get_if<HouseholdShare>(&measure.source))
        return ReleaseSlot{true, race_group(share->race)};
    if (const std::optional<ColumnMeaning> meaning = column_meaning(measure.table_column().value_or(0));
        meaning && meaning->block == Block::households)
        return ReleaseSlot{false, race_group(meaning->race)};
    return std::nullopt;
}

Measure slot_in(const ReleaseSlot &slot, std::size_t release)
{
    const bool the_tables = release == release_2013_2017 && slot.group != HouseholdGroup::all;
    if (slot.share)
        return the_tables ? Measure{HouseholdShare{race_of(slot.group)}} : Measure{ShareInRelease{release, slot.group}};
    return the_tables ? Measure{TableFigure{households_column(race_of(slot.group))}}
                      : Measure{HouseholdsInRelease{release, slot.group}};
}

} // namespace

std::optional<std::size_t> follows_release(const Measure &measure)
{
    if (const std::optional<std::size_t> release = measure.release())
        return release;
    if (release_slot(measure))
        return release_2013_2017;
    return std::nullopt;
}

std::optional<Measure> in_release(const Measure &measure, std::size_t release)
{
    if (release >= release_count)
        return std::nullopt;
    if (const auto *tenure = std::get_if<TenureInRelease>(&measure.source))
        return Measure{TenureInRelease{release, tenure->figure}};
    const std::optional<ReleaseSlot> slot = release_slot(measure);
    if (!slot)
        return std::nullopt;
    return slot_in(*slot, release);
}

std::optional<Measure> in_pair(const Measure &measure, std::size_t pair)
{
    const auto *change = std::get_if<ChangeBetweenReleases>(&measure.source);
    if (pair >= release_pair_count || change == nullptr)
        return std::nullopt;
    return Measure{ChangeBetweenReleases{pair, change->group}};
}

std::vector<std::size_t> listed_measures(std::size_t release, std::size_t pair)
{
    std::vector<std::size_t> listed;
    const auto list = [&listed](const Measure &measure) {
        if (const std::optional<std::size_t> index = index_of_measure(measure))
            listed.push_back(*index);
    };
    for (const HouseholdGroup group :
         {HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other})
        list(slot_in({false, group}, release));
    for (std::size_t race = 0; race < race_count; ++race)
        list(slot_in({true, race_group(race)}, release));
    for (const TenureFigure figure : tenure_figures)
        list({TenureInRelease{release, figure}});
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        if (!follows_release(measure) && measure.pair().value_or(pair) == pair)
            listed.push_back(index);
    }
    return listed;
}

bool is_diverging(const Measure &measure)
{
    if (const std::optional<std::size_t> indicator = measure.indicator())
        return is_index(indicators.at(*indicator));
    return (measure.kind() == MeasureKind::figure && measure.block() == Block::growth) ||
           measure.kind() == MeasureKind::release_change;
}

std::optional<HouseholdsChange> measure_change(const Measure &measure, std::size_t county)
{
    const auto *change = std::get_if<ChangeBetweenReleases>(&measure.source);
    if (change == nullptr || change->pair >= release_pair_count)
        return std::nullopt;
    return households_change(county, release_pairs.at(change->pair), change->group);
}

std::optional<HouseholdsBehind> households_behind(const Measure &measure, std::size_t county)
{
    if (county >= county_count)
        return std::nullopt;
    if (const std::optional<HouseholdsChange> change = measure_change(measure, county))
        return HouseholdsBehind{change->earlier.count, change->later.count};
    if (const auto *tenure = std::get_if<TenureInRelease>(&measure.source)) {
        if (const std::optional<std::uint32_t> households = tenure_households_behind(*tenure, county))
            return HouseholdsBehind{*households, std::nullopt};
        return std::nullopt;
    }
    const std::optional<ReleaseSlot> slot = release_slot(measure);
    if (!slot || !slot->share)
        return std::nullopt;
    const std::size_t release = follows_release(measure).value_or(release_2013_2017);
    return HouseholdsBehind{release_households(county, release, slot->group).count, std::nullopt};
}

bool rests_on_few(const Measure &measure, std::size_t county)
{
    const std::optional<HouseholdsBehind> behind = households_behind(measure, county);
    return behind && behind->few();
}

bool none_in_survey(const Measure &measure, std::size_t county)
{
    if (const auto *tenure = std::get_if<TenureInRelease>(&measure.source))
        return tenure_none_in_survey(*tenure, county);
    const std::optional<ReleaseSlot> slot = release_slot(measure);
    if (!slot || county >= county_count)
        return false;
    const ReleaseHouseholds counted =
        release_households(county, follows_release(measure).value_or(release_2013_2017), slot->group);
    return counted.count == 0 && counted.origin == Origin::survey;
}

std::optional<double> measure_value(const Measure &measure, std::size_t county)
{
    return std::visit(
        each_kind{[county](const TableFigure &figure) {
                      // The stored rates, two decimals of rounded hours, tie by the dozen.
                      if (works_out_growth(figure))
                          return growth_rate(county, figure.column);
                      return figure_value(cell(county, figure.column));
                  },
                  [county](const HouseholdShare &share) -> std::optional<double> {
                      const std::optional<double> count = figure_value(cell(county, households_column(share.race)));
                      double households = 0;
                      for (std::size_t race = 0; race < race_count; ++race)
                          households += figure_value(cell(county, households_column(race))).value_or(0);
                      if (!count || households <= 0)
                          return std::nullopt;
                      return *count / households;
                  },
                  [county](const ModelledHours &hours) {
                      return modelled_hours_per_household(county, hours.activity, hours.period);
                  },
                  [county](const IndicatorFigure &measured) { return indicator_value(measured.indicator, county); },
                  [county](const ReleaseSource auto &release) { return release_measure_value(release, county); },
                  [county](const TenureInRelease &tenure) { return tenure_measure_value(tenure, county); }},
        measure.source);
}

std::optional<Origin> measure_origin(const Measure &measure, std::size_t county)
{
    const CountyRow &row = county_row(county);
    return std::visit(each_kind{[&row](const TableFigure &figure) -> std::optional<Origin> {
                                    return cell_origin(row, figure.column);
                                },
                                [&row](const HouseholdShare &share) -> std::optional<Origin> {
                                    return cell_origin(row, households_column(share.race));
                                },
                                [&row](const ModelledHours &hours) -> std::optional<Origin> {
                                    // From every race group's households: as good as the poorest of them.
                                    Origin poorest = Origin::reference;
                                    for (std::size_t race = 0; race < race_count; ++race) {
                                        const std::size_t column =
                                            figure_column(hours_block(hours.period), race, hours.activity);
                                        poorest = std::max(poorest, cell_origin(row, column));
                                    }
                                    return poorest;
                                },
                                [](const IndicatorFigure &) -> std::optional<Origin> { return std::nullopt; },
                                [county](const ReleaseSource auto &release) -> std::optional<Origin> {
                                    return release_measure_origin(release, county);
                                },
                                // As the tables publish them, in every county and release.
                                [](const TenureInRelease &) -> std::optional<Origin> { return Origin::survey; }},
                      measure.source);
}
