// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_words.h"

#include "each_kind.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "figure_words.h"
#include "growth_words.h"
#include "measure_correlation.h"
#include "number_words.h"
#include "release_measure_words.h"
#include "rho_words.h"
#include "social_capital.h"
#include "tenure_measure_words.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// Text of the county's cell as the table holds it, before any reading as a number; measure_text
// passes it to figure_value to get the rate as the table rounds it. The result is a view and owns
// no characters.
std::string_view cell(std::size_t county, std::size_t column)
{
    return county_row(county).at(column);
}

// The column of a race group's households.
constexpr std::size_t households_column(std::size_t race)
{
    // Shares hold only a race index, so this turns it into the table column whose name figure_name
    // can give.
    return figure_column(Block::households, race);
}

// The block whose words say where a figure comes from: a count of the
// releases and its share are counts, a change is worked out from counts.
std::optional<Block> origin_words_block(const Measure &measure)
{
    // The release kinds are named here so that they borrow the wording of a table block. Any other
    // kind keeps its own block, which may be empty; measure_provenance then takes its other path.
    switch (measure.kind()) {
    case MeasureKind::release_households:
    case MeasureKind::release_share:
    case MeasureKind::release_tenure: return Block::households;
    case MeasureKind::release_change: return Block::growth;
    default: return measure.block();
    }
}

// Two decimals below 10, one below 100, none above: enough to tell counties
// apart on every indicator's scale without the sources' sixteen digits.
int indicator_decimals(double value)
{
    // The size decides, not the sign, so −12.34 gets one decimal just as 12.34 does.
    const double size = std::abs(value);
    return size < 10 ? 2 : size < 100 ? 1 : 0;
}

// As many decimals as the source writes, to seven significant digits at most,
// as the JEC writes its figures; Penn State writes sixteen.
constexpr int shown_digits = 7;

// Works from two limits: the decimals present in the source text and those that seven significant
// digits leave room for. The value must be the number that text stands for. Zero is set apart
// because its logarithm is minus infinity, which has no int to convert to.
QString indicator_shown(std::size_t indicator, std::size_t county, double value)
{
    const QString text = QString::fromUtf8(indicator_text(indicator, county));
    const qsizetype point = text.indexOf(u'.');
    // Counts the characters after the point, so it relies on plain decimal text: "0.2732308" gives
    // 7, and a text without a point gives 0.
    const int written_decimals = point < 0 ? 0 : int(text.size() - point - 1);
    // Digits before the first significant one are not counted: 0.2732308 has seven.
    const int whole_digits = value == 0 ? 1 : int(std::floor(std::log10(std::abs(value)))) + 1;
    // For 1234.5678 there are 4 whole digits and 4 written decimals, so 7 − 4 = 3 decimals are
    // shown. For 0.05 the whole digits come to −1 and would allow 8, but the clamp holds it to the
    // 2 written. Eight whole digits would give −1, which the clamp raises to 0.
    return shown_number(value, std::clamp(shown_digits - whole_digits, 0, written_decimals));
}

} // namespace

QString measure_group(const Measure &measure)
{
    // std::visit needs one return type from all the cases, and the first lambda spells out QString
    // because its bare {} has no type to deduce. There is no catch-all, so a new kind of source
    // fails to compile until it gets a heading.
    return std::visit(each_kind{[](const TableFigure &figure) -> QString {
                                    // A column without a meaning falls back to a default-made one,
                                    // so the switch always has a block to go by.
                                    const ColumnMeaning meaning =
                                        column_meaning(figure.column).value_or(ColumnMeaning{});
                                    switch (meaning.block) {
                                    case Block::households: return Figures::tr("Households");
                                    case Block::hours:
                                        return Figures::tr("Hours, %1").arg(period_name(Period::years_2013_2017));
                                    case Block::earlier_hours:
                                        return Figures::tr("Hours, %1").arg(period_name(Period::years_2008_2012));
                                    case Block::growth:
                                        // Growth columns fall under two headings, depending on the
                                        // race group and activity. A column that names no activity
                                        // is looked up as activity 0.
                                        if (counts_no_hours_now(meaning.race, meaning.activity.value_or(0)))
                                            return Figures::tr("Not a growth rate");
                                        return Figures::tr("Growth");
                                    case Block::money: return Figures::tr("Money");
                                    }
                                    // Reached only by a block the switch doesn't name; the heading
                                    // is then empty.
                                    return {};
                                },
                                [](const HouseholdShare &) { return Figures::tr("Households"); },
                                [](const ModelledHours &) { return Figures::tr("Hours per household (modelled)"); },
                                [](const IndicatorFigure &measured) {
                                    const QString group = QString::fromUtf8(indicators.at(measured.indicator).group);
                                    return Figures::tr("County indices: %1").arg(group);
                                },
                                [](const ReleaseSource auto &release) { return release_group_heading(release); },
                                [](const TenureInRelease &tenure) { return tenure_group_heading(tenure); }},
                      measure.source);
}

QString measure_name(const Measure &measure)
{
    return std::visit(
        each_kind{[](const TableFigure &figure) { return figure_name(figure.column); },
                  [](const HouseholdShare &share) {
                      // Built on the household column's own name, so a share and the count it
                      // comes from are always called the same.
                      return Figures::tr("%1, share of all households").arg(figure_name(households_column(share.race)));
                  },
                  [](const ModelledHours &hours) { return hours_per_household_name(hours.activity); },
                  [](const IndicatorFigure &measured) { return indicator_name(measured.indicator); },
                  [](const ReleaseSource auto &release) { return release_measure_name(release); },
                  [](const TenureInRelease &tenure) { return tenure_measure_name(tenure); }},
        measure.source);
}

QString measure_period(const Measure &measure)
{
    // Indicators must leave here: the catch-all below accepts them too and would give them a
    // block's period instead of their source and year.
    if (const std::optional<std::size_t> indicator = measure.indicator())
        return indicator_source_year(*indicator);
    // The release and tenure cases win over the catch-all because they are more specific, whatever
    // their order. The catch-all serves table figures, household shares and modelled hours, with
    // the households' period where a measure has no block.
    return std::visit(
        each_kind{[](const ReleaseSource auto &release) { return release_measure_period(release); },
                  [](const TenureInRelease &tenure) { return tenure_measure_period(tenure); },
                  [&measure](const auto &) { return block_period(measure.block().value_or(Block::households)); }},
        measure.source);
}

QString measure_title(const Measure &measure)
{
    // measure_titled searches this text, so new wording for a name or period also changes which
    // words find a measure. Both parts go into one arg call, so a percent sign followed by a digit
    // in the name is not taken for a placeholder.
    return Figures::tr("%1, %2").arg(measure_name(measure), measure_period(measure));
}

QString measure_title_with_unit(const Measure &measure)
{
    // The unit is added here and not in measure_title, which keeps it out of what measure_titled
    // can match.
    return Figures::tr("%1 (%2)").arg(measure_title(measure), measure_unit(measure));
}

QString measure_unit(const Measure &measure)
{
    // The unit belongs to the measure and not to a county, so it can head a column or close a
    // description without looking up any figure.
    return std::visit(
        each_kind{
            [&measure](const TableFigure &) { return block_unit(measure.block().value_or(Block::households)); },
            [](const HouseholdShare &) { return Figures::tr("share of all households"); },
            [](const ModelledHours &) { return hours_per_household_unit(); },
            [](const IndicatorFigure &measured) { return QString::fromUtf8(indicators.at(measured.indicator).unit); },
            [](const ReleaseSource auto &release) { return release_measure_unit(release); },
            [](const TenureInRelease &tenure) { return tenure_measure_unit(tenure); }},
        measure.source);
}

QString measure_description(const Measure &measure)
{
    return std::visit(
        each_kind{[&measure](const TableFigure &figure) {
                      const Block block = measure.block().value_or(Block::households);
                      // Household counts are the one block not described as modelled, so they
                      // leave before the shared sentence on fixed hours is built.
                      if (block == Block::households)
                          return Figures::tr("From the table: survey figures, reference figures and estimates "
                                             "within bounds. Unit: households.");
                      const QString modelled =
                          Figures::tr("From the table, modelled: households times fixed hours per household of "
                                      "each race group.");
                      const QString unit = Figures::tr("Unit: %1.").arg(block_unit(block));
                      // Growth adds the rule for its column between the shared sentence and the
                      // unit; hours and money need only those two.
                      if (block == Block::growth)
                          return Figures::tr("%1 %2 %3").arg(modelled, growth_parts_rule(figure.column), unit);
                      return Figures::tr("%1 %2").arg(modelled, unit);
                  },
                  [](const HouseholdShare &share) {
                      // The name is lowered because it stands in the middle of a sentence. The
                      // closing words come from few_households_share_words, as they do for a
                      // release's share, so both descriptions state the same threshold.
                      return Figures::tr("The county's %1 over all its households, from the table's household counts, "
                                         "the same as the ACS release 2013–2017. %2")
                          .arg(figure_name(households_column(share.race)).toLower(), few_households_share_words());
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
                      // Joined only when there is something to add, so that a description without
                      // an agreement doesn't end in a stray space.
                      return agreement.isEmpty() ? said : said + u' ' + agreement;
                  },
                  [](const ReleaseSource auto &release) { return release_measure_description(release); },
                  [](const TenureInRelease &tenure) { return tenure_measure_description(tenure); }},
        measure.source);
}

QString measure_text(const Measure &measure, std::size_t county)
{
    // Looked up once for all kinds. Each case decides what an empty value reads as: "NA" for
    // shares and releases, "no figure" for modelled hours and indicators, and the table's own text
    // for table figures.
    const std::optional<double> value = measure_value(measure, county);
    return std::visit(
        each_kind{
            [&](const TableFigure &figure) {
                // Households, hours and money show the table's text even where a value exists.
                // Growth joins them only when it has no value, which also makes it sound to
                // dereference the value further down.
                if (!value || measure.block() != Block::growth)
                    return shown_figure(county, figure.column);
                // The table's rate as it rounds it, and the yearly change of the unrounded one.
                QString rate =
                    format_measure_value(measure, figure_value(cell(county, figure.column)).value_or(*value));
                // A figure for which no growth is worked out gets the rate alone, as a yearly
                // percentage beside it would claim a change.
                if (!works_out_growth(figure))
                    return rate;
                return Figures::tr("%1 (%2 a year)").arg(rate, yearly_percent(*value));
            },
            [&](const HouseholdShare &) { return value ? format_measure_value(measure, *value) : Figures::tr("NA"); },
            [&](const ModelledHours &) {
                return value ? format_measure_value(measure, *value) : Figures::tr("no figure");
            },
            [&](const IndicatorFigure &measured) {
                // Uses the source's own decimals, unlike format_measure_value, which has no county
                // and so no source text to count them from.
                return value ? indicator_shown(measured.indicator, county, *value) : Figures::tr("no figure");
            },
            [&](const ReleaseSource auto &source) { return release_measure_text(source, value); },
            [&](const TenureInRelease &tenure) { return tenure_measure_text(tenure, value); }},
        measure.source);
}

QString format_measure_value(const Measure &measure, double value)
{
    // Kinds with a format of their own return here. Table figures and release counts break out and
    // are written by their block instead.
    switch (measure.kind()) {
    // Three decimals: the race mix moves these by hundredths, and two would tie counties by the dozen.
    case MeasureKind::per_household: return shown_number(value, 3);
    case MeasureKind::indicator: return shown_number(value, indicator_decimals(value));
    case MeasureKind::release_change: return release_rate_text(value);
    case MeasureKind::share:
    case MeasureKind::release_share:
    case MeasureKind::release_tenure: return percent_text(value);
    case MeasureKind::figure:
    case MeasureKind::release_households: break;
    }
    switch (measure.block().value_or(Block::households)) {
    // Two decimals, as the table rounds its rates, with the direction written out.
    case Block::growth: return signed_number(value, 2);
    // Rounded to whole dollars before the prefix goes on: 156.5 becomes 157, written "$157".
    case Block::money: return stored_text(block_prefix(Block::money)) + shown_number(std::round(value));
    default: {
        // Whole numbers carry no decimals and others carry one, so 1366 reads "1,366" while 52.25
        // is cut to a single decimal. Each number is judged by itself, so one legend may hold both
        // forms.
        const bool whole = value == std::round(value);
        return shown_number(value, whole ? 0 : 1);
    }
    }
}

QString measure_provenance(const Measure &measure, std::size_t county)
{
    // A count and its share say where the count comes from; hours, growth,
    // money and hours per household that they are worked out from counts. A
    // change says its poorer end's origin; its note says what it sets against what.
    const std::optional<Origin> origin = measure_origin(measure, county);
    const std::optional<Block> block = origin_words_block(measure);
    // Both are needed: the block picks the wording, such as "derived: …" for what is worked out
    // from counts, and the origin fills it in. An indicator goes on to the last return, which
    // names its source and year.
    if (origin && block)
        return figure_origin_name(*block, *origin);
    return indicator_source_year(measure.indicator().value_or(0));
}

std::optional<std::size_t> measure_titled(const QString &words)
{
    for (std::size_t index = 0; index < measures.size(); ++index) {
        // The first match in catalogue order wins, so "black households" may stop at any title
        // that contains it, a share or a change included. Empty words are contained in every title
        // and so find the first measure. Callers wanting one measure should pass enough of its
        // title to tell it apart.
        if (measure_title(measures.at(index)).contains(words, Qt::CaseInsensitive))
            return index;
    }
    return std::nullopt;
}

// "agrees only weakly with Penn State social capital index, NERCRD 2014 (ρ = …, n = 102)".
QString agreement_with(std::size_t indicator, std::size_t other)
{
    // Each index is wrapped as a measure of its own, because the correlation is taken between
    // measures and not between indicators.
    const std::optional<RankCorrelation> correlation =
        measure_correlation({IndicatorFigure{indicator}}, {IndicatorFigure{other}});
    // An empty result makes counterpart_agreement drop its whole sentence, and measure_description
    // then shows the indicator's description alone.
    if (!correlation)
        return {};
    // The verb depends on ρ alone: 0.55 gives "agrees moderately with", 0.39 "agrees only weakly
    // with", and anything below 0 "runs against". The interval doesn't alter it, but
    // correlation_brief puts it in the brackets for the reader to weigh.
    return Figures::tr("%1 %2 (%3)")
        .arg(agreement_words(correlation->rho), measure_title({IndicatorFigure{other}}),
             correlation_brief(correlation));
}

QString counterpart_agreement(std::size_t indicator)
{
    const std::optional<std::size_t> other = counterpart(indicator);
    if (!other)
        return {};
    // Empty when the pair has no rank correlation, even though a counterpart exists, so it needs
    // its own test.
    const QString agreement = agreement_with(indicator, *other);
    if (agreement.isEmpty())
        return {};
    // The agreement starts with its verb, so this sentence supplies the subject and the full stop.
    return Figures::tr("Over the Illinois counties it %1.").arg(agreement);
}
