// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measures.h"

#include "figure_relations.h"
#include "figure_value.h"
#include "figure_words.h"
#include "growth_rates.h"
#include "hours_per_household.h"
#include "measure_correlation.h"
#include "number_words.h"
#include "release_measures.h"
#include "social_capital.h"

#include <algorithm>
#include <cmath>
#include <variant>

static_assert(measure_count == 3 + 3 + 4 * 9 + per_household_count + release_measure_count + indicator_count);

namespace {

// One function for each kind of source, for std::visit.
template <class... Each> struct each_kind : Each... {
    using Each::operator()...;
};
template <class... Each> each_kind(Each...) -> each_kind<Each...>;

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
    constexpr std::array groups{ReleaseGroup::all, ReleaseGroup::white, ReleaseGroup::black, ReleaseGroup::other};
    // All households' share would be the whole in every county.
    constexpr std::array race_groups{ReleaseGroup::white, ReleaseGroup::black, ReleaseGroup::other};
    for (std::size_t release = 0; release < release_count; ++release) {
        for (const ReleaseGroup group : groups)
            list.at(at++) = {HouseholdsInRelease{release, group}};
        for (const ReleaseGroup group : race_groups)
            list.at(at++) = {ShareInRelease{release, group}};
    }
    for (std::size_t change = 0; change < release_change_count; ++change) {
        for (const ReleaseGroup group : groups)
            list.at(at++) = {ChangeBetweenReleases{change, group}};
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

// Growth rates worked out from the unrounded hours, but for other races'
// civic obligations, whose hours are 0 in every county.
constexpr std::size_t other_civic_growth_column = figure_column(Block::growth, 2, 2);
bool works_out_growth(const TableFigure &figure)
{
    return column_meaning(figure.column).value_or(ColumnMeaning{}).block == Block::growth &&
           figure.column != other_civic_growth_column;
}

// The block whose words say where a figure comes from: a count of the
// releases and its share are counts, a change is worked out from counts.
std::optional<Block> origin_words_block(const Measure &measure)
{
    switch (measure.kind()) {
    case MeasureKind::release_households:
    case MeasureKind::release_share: return Block::households;
    case MeasureKind::release_change: return Block::growth;
    default: return measure.block();
    }
}

// Two decimals below 10, one below 100, none above: enough to tell counties
// apart on every indicator's scale without the sources' sixteen digits.
int indicator_decimals(double value)
{
    const double size = std::abs(value);
    return size < 10 ? 2 : size < 100 ? 1 : 0;
}

// As many decimals as the source writes, to seven significant digits at most,
// as the JEC writes its figures; Penn State writes sixteen.
constexpr int shown_digits = 7;
QString indicator_shown(std::size_t indicator, std::size_t county, double value)
{
    const QString text = QString::fromUtf8(indicator_text(indicator, county));
    const qsizetype point = text.indexOf(u'.');
    const int written_decimals = point < 0 ? 0 : int(text.size() - point - 1);
    // Digits before the first significant one are not counted: 0.2732308 has seven.
    const int whole_digits = value == 0 ? 1 : int(std::floor(std::log10(std::abs(value)))) + 1;
    return shown_number(value, std::clamp(shown_digits - whole_digits, 0, written_decimals));
}

} // namespace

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
                  [](const ReleaseSource auto &) -> std::optional<Block> { return std::nullopt; }},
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

std::optional<Measure> in_release(const Measure &measure, std::size_t release)
{
    if (release >= release_count)
        return std::nullopt;
    if (const auto *counted = std::get_if<HouseholdsInRelease>(&measure.source))
        return Measure{HouseholdsInRelease{release, counted->group}};
    if (const auto *share = std::get_if<ShareInRelease>(&measure.source))
        return Measure{ShareInRelease{release, share->group}};
    return std::nullopt;
}

QString measure_group(const Measure &measure)
{
    return std::visit(each_kind{[](const TableFigure &figure) -> QString {
                                    const ColumnMeaning meaning =
                                        column_meaning(figure.column).value_or(ColumnMeaning{});
                                    switch (meaning.block) {
                                    case Block::households: return Figures::tr("Households");
                                    case Block::hours:
                                        return Figures::tr("Hours, %1").arg(period_name(Period::years_2013_2017));
                                    case Block::earlier_hours:
                                        return Figures::tr("Hours, %1").arg(period_name(Period::years_2008_2012));
                                    case Block::growth:
                                        if (counts_no_hours_now(meaning.race, meaning.activity.value_or(0)))
                                            return Figures::tr("Not a growth rate");
                                        return Figures::tr("Growth");
                                    case Block::money: return Figures::tr("Money");
                                    }
                                    return {};
                                },
                                [](const HouseholdShare &) { return Figures::tr("Households"); },
                                [](const ModelledHours &) { return Figures::tr("Hours per household (modelled)"); },
                                [](const IndicatorFigure &measured) {
                                    const QString group = QString::fromUtf8(indicators.at(measured.indicator).group);
                                    return Figures::tr("County indices: %1").arg(group);
                                },
                                [](const ReleaseSource auto &release) { return release_group_heading(release); }},
                      measure.source);
}

QString measure_name(const Measure &measure)
{
    return std::visit(
        each_kind{[](const TableFigure &figure) { return figure_name(figure.column); },
                  [](const HouseholdShare &share) {
                      return Figures::tr("%1, share of all households").arg(figure_name(households_column(share.race)));
                  },
                  [](const ModelledHours &hours) { return hours_per_household_name(hours.activity); },
                  [](const IndicatorFigure &measured) { return indicator_name(measured.indicator); },
                  [](const ReleaseSource auto &release) { return release_measure_name(release); }},
        measure.source);
}

QString measure_period(const Measure &measure)
{
    if (const std::optional<std::size_t> indicator = measure.indicator())
        return indicator_source_year(*indicator);
    return std::visit(
        each_kind{[](const ReleaseSource auto &release) { return release_measure_period(release); },
                  [&measure](const auto &) { return block_period(measure.block().value_or(Block::households)); }},
        measure.source);
}

QString measure_title(const Measure &measure)
{
    return Figures::tr("%1, %2").arg(measure_name(measure), measure_period(measure));
}

QString measure_title_with_unit(const Measure &measure)
{
    return Figures::tr("%1 (%2)").arg(measure_title(measure), measure_unit(measure));
}

QString measure_unit(const Measure &measure)
{
    return std::visit(
        each_kind{
            [&measure](const TableFigure &) { return block_unit(measure.block().value_or(Block::households)); },
            [](const HouseholdShare &) { return Figures::tr("share of all households"); },
            [](const ModelledHours &) { return hours_per_household_unit(); },
            [](const IndicatorFigure &measured) { return QString::fromUtf8(indicators.at(measured.indicator).unit); },
            [](const ReleaseSource auto &release) { return release_measure_unit(release); }},
        measure.source);
}

QString measure_description(const Measure &measure)
{
    return std::visit(
        each_kind{[&measure](const TableFigure &) {
                      const Block block = measure.block().value_or(Block::households);
                      if (block == Block::households)
                          return Figures::tr("From the table: survey figures, reference figures and estimates "
                                             "within bounds. Unit: households.");
                      return Figures::tr("From the table, modelled: households times fixed hours per household of "
                                         "each race group. Unit: %1.")
                          .arg(block_unit(block));
                  },
                  [](const HouseholdShare &share) {
                      return Figures::tr("The county's %1 over all its households, from the table's household counts.")
                          .arg(figure_name(households_column(share.race)).toLower());
                  },
                  [](const ModelledHours &hours) {
                      return Figures::tr("Modelled: the county's %1 hours over its households, all race groups "
                                         "together. Each race group has fixed hours per household, so these differ "
                                         "between counties only with the mix of race groups. Unit: %2.")
                          .arg(activity_name(hours.activity), hours_per_household_unit());
                  },
                  [](const IndicatorFigure &measured) {
                      // Where the other source has a like figure, how far the two agree.
                      const QString agreement = counterpart_agreement(measured.indicator);
                      const QString said = indicator_description(measured.indicator);
                      return agreement.isEmpty() ? said : said + u' ' + agreement;
                  },
                  [](const ReleaseSource auto &release) { return release_measure_description(release); }},
        measure.source);
}

bool is_diverging(const Measure &measure)
{
    if (const std::optional<std::size_t> indicator = measure.indicator())
        return is_index(indicators.at(*indicator));
    return (measure.kind() == MeasureKind::figure && measure.block() == Block::growth) ||
           measure.kind() == MeasureKind::release_change;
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
                  [county](const ReleaseSource auto &release) { return release_measure_value(release, county); }},
        measure.source);
}

QString measure_text(const Measure &measure, std::size_t county)
{
    const std::optional<double> value = measure_value(measure, county);
    return std::visit(
        each_kind{
            [&](const TableFigure &figure) {
                if (!value || measure.block() != Block::growth)
                    return shown_figure(county, figure.column);
                // The table's rate as it rounds it, and the yearly change of the unrounded one.
                QString rate =
                    format_measure_value(measure, figure_value(cell(county, figure.column)).value_or(*value));
                if (!works_out_growth(figure))
                    return rate;
                return Figures::tr("%1 (%2 a year)").arg(rate, yearly_percent(*value));
            },
            [&](const HouseholdShare &) { return value ? format_measure_value(measure, *value) : Figures::tr("NA"); },
            [&](const ModelledHours &) {
                return value ? format_measure_value(measure, *value) : Figures::tr("no figure");
            },
            [&](const IndicatorFigure &measured) {
                return value ? indicator_shown(measured.indicator, county, *value) : Figures::tr("no figure");
            },
            [&](const ReleaseSource auto &source) { return release_measure_text(source, value); }},
        measure.source);
}

QString format_measure_value(const Measure &measure, double value)
{
    switch (measure.kind()) {
    // Three decimals: the race mix moves these by hundredths, and two would tie counties by the dozen.
    case MeasureKind::per_household: return shown_number(value, 3);
    case MeasureKind::indicator: return shown_number(value, indicator_decimals(value));
    case MeasureKind::release_change: return release_rate_text(value);
    case MeasureKind::share:
    case MeasureKind::release_share: return percent_text(value);
    case MeasureKind::figure:
    case MeasureKind::release_households: break;
    }
    switch (measure.block().value_or(Block::households)) {
    // Two decimals, as the table rounds its rates, with the direction written out.
    case Block::growth: return signed_number(value, 2);
    case Block::money: return stored_text(block_prefix(Block::money)) + shown_number(std::round(value));
    default: {
        const bool whole = value == std::round(value);
        return shown_number(value, whole ? 0 : 1);
    }
    }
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
                                }},
                      measure.source);
}

QString measure_provenance(const Measure &measure, std::size_t county)
{
    // A count and its share say where the count comes from; hours, growth,
    // money and hours per household that they are worked out from counts.
    const std::optional<Origin> origin = measure_origin(measure, county);
    const std::optional<Block> block = origin_words_block(measure);
    if (origin && block)
        return figure_origin_name(*block, *origin);
    return indicator_source_year(measure.indicator().value_or(0));
}
