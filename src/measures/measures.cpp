// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measures.h"

#include "figure_relations.h"
#include "figure_value.h"
#include "figure_words.h"
#include "growth_rates.h"
#include "hours_per_household.h"
#include "social_capital.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// Builds one fixed list of measures and answers for any of them: its name, period, unit, value in
// a county, the text shown and where the figure comes from. The answers branch on the measure's
// kind first and, for table figures, on the block of the column. An indicator keeps its own index
// in table_column, so the kind must be known before that number is read as a column. measure_value
// works out the number, and measure_text words it. The sum checked here is 3 household counts, 3
// shares, 4 blocks of 9 columns, the hours per household and the indicators.
static_assert(measure_count == 3 + 3 + 4 * 9 + per_household_count + indicator_count);

namespace {

// One running position fills the list in a fixed order, and the indices measure_of_column returns
// depend on that order. A new run of measures needs measure_count raised with it, or at() goes
// past the end and throws.
constexpr std::array<Measure, measure_count> all_measures()
{
    std::array<Measure, measure_count> list{};
    std::size_t at = 0;
    for (std::size_t race = 0; race < race_count; ++race)
        list.at(at++) = {MeasureKind::figure, figure_column(Block::households, race)};
    for (std::size_t race = 0; race < race_count; ++race)
        list.at(at++) = {MeasureKind::share, figure_column(Block::households, race)};
    for (const Block block : {Block::hours, Block::earlier_hours, Block::growth, Block::money}) {
        for (const std::size_t column : block_columns(block))
            list.at(at++) = {MeasureKind::figure, column};
    }
    // Race 0 only completes the column number here. These measures cover all race groups, and
    // activity_of and period_of read back just the activity and the block.
    for (const Block block : {Block::hours, Block::earlier_hours}) {
        for (std::size_t activity = 0; activity < activity_count; ++activity)
            list.at(at++) = {MeasureKind::per_household, figure_column(block, 0, activity)};
    }
    for (std::size_t indicator = 0; indicator < indicator_count; ++indicator)
        list.at(at++) = {MeasureKind::indicator, indicator};
    return list;
}

std::string_view cell(std::size_t county, std::size_t column)
{
    return county_row(county).at(column);
}

// Growth rates worked out from the unrounded hours, but for other races'
// civic obligations, whose hours are 0 in every county.
constexpr std::size_t other_civic_growth_column = figure_column(Block::growth, 2, 2);
bool works_out_growth(const Measure &measure)
{
    // The kind is tested first, because an indicator's table_column is not a column of the table
    // and its block would mean nothing.
    return measure.kind == MeasureKind::figure && measure.block() == Block::growth &&
           measure.table_column != other_civic_growth_column;
}

// The activity and period of hours per household.
std::size_t activity_of(const Measure &measure)
{
    // value() throws for a column without a meaning, so this is only for measures whose
    // table_column is a real table column.
    return column_meaning(measure.table_column).value().activity.value_or(0);
}
Period period_of(const Measure &measure)
{
    // Any block other than the earlier hours counts as the later period.
    return measure.block() == Block::earlier_hours ? Period::years_2008_2012 : Period::years_2013_2017;
}

bool is_standardized(std::size_t indicator)
{
    // Only the start of the unit is compared, so a unit that goes on after these words still
    // counts.
    return indicators.at(indicator).unit.starts_with("standardized index");
}

// Two decimals below 10, one below 100, none above: enough to tell counties
// apart on every indicator's scale without the sources' sixteen digits.
QString rounded(double value)
{
    const double size = std::abs(value);
    // The size is judged before rounding: 3.14159 gives "3.14", 42.57 gives "42.6" and 1234.6
    // gives "1,235", while 9.996 still gets two decimals and reads "10.00".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', size < 10 ? 2 : size < 100 ? 1 : 0);
}

// At most seven significant digits, as the JEC writes its figures; Penn State writes sixteen.
constexpr int shown_digits = 7;
QString indicator_shown(std::size_t indicator, std::size_t county, double value)
{
    // The source's own text is preferred, and the number is written afresh only when that text has
    // too many digits.
    const QString text = QString::fromUtf8(indicator_text(indicator, county));
    QString digits = text;
    digits.remove(u'-').remove(u'.');
    // Leading zeros are not significant: "-0.0123456" comes down to the six digits 123456 and is
    // shown as it stands, while "0.1234567890123456" has sixteen and becomes "0.1234568".
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits.size() <= shown_digits ? text : QString::number(value, 'g', shown_digits);
}

} // namespace

const std::array<Measure, measure_count> measures = all_measures();

std::optional<std::size_t> measure_of_column(std::size_t table_column)
{
    for (std::size_t index = 0; index < measures.size(); ++index) {
        // The kind must match as well as the number, since a household column is in the list
        // twice, as a count and as a share, and an indicator's index can equal a column's number.
        if (measures.at(index).table_column == table_column && measures.at(index).kind == MeasureKind::figure)
            return index;
    }
    return std::nullopt;
}

QString measure_group(const Measure &measure)
{
    // Kinds that settle the group by themselves return here, and table figures go on to be grouped
    // by block. Shares come under the same heading as the household counts.
    switch (measure.kind) {
    case MeasureKind::share: return Figures::tr("Households");
    case MeasureKind::per_household: return Figures::tr("Hours per household (modelled)");
    case MeasureKind::indicator:
        return Figures::tr("Measured: %1").arg(QString::fromUtf8(indicators.at(measure.table_column).group));
    case MeasureKind::figure: break;
    }
    switch (measure.block()) {
    case Block::households: return Figures::tr("Households");
    case Block::hours: return Figures::tr("Hours, %1").arg(period_name(Period::years_2013_2017));
    case Block::earlier_hours: return Figures::tr("Hours, %1").arg(period_name(Period::years_2008_2012));
    case Block::growth: {
        const ColumnMeaning meaning = column_meaning(measure.table_column).value();
        // Growth columns are split by race group and activity: where the group counts no hours
        // now, the figure is a fall to nothing and gets a heading of its own.
        if (counts_no_hours_now(meaning.race, meaning.activity.value_or(0)))
            return Figures::tr("Not a growth rate");
        return Figures::tr("Growth");
    }
    case Block::money: return Figures::tr("Money");
    }
    return {};
}

QString measure_name(const Measure &measure)
{
    switch (measure.kind) {
    // A share keeps the column of its household count, so its name is built on that count's name.
    case MeasureKind::share: return Figures::tr("%1, share of all households").arg(figure_name(measure.table_column));
    case MeasureKind::per_household: return hours_per_household_name(activity_of(measure));
    case MeasureKind::indicator: return indicator_name(measure.table_column);
    case MeasureKind::figure: break;
    }
    return figure_name(measure.table_column);
}

QString measure_period(const Measure &measure)
{
    // Other kinds take the period from their column's block. For hours per household that is the
    // hours block chosen when the list was built.
    if (measure.kind == MeasureKind::indicator)
        return indicator_source_year(measure.table_column);
    return block_period(measure.block());
}

QString measure_title(const Measure &measure)
{
    return Figures::tr("%1, %2").arg(measure_name(measure), measure_period(measure));
}

QString measure_unit(const Measure &measure)
{
    switch (measure.kind) {
    case MeasureKind::share: return Figures::tr("share of all households");
    case MeasureKind::per_household: return hours_per_household_unit();
    case MeasureKind::indicator: return QString::fromUtf8(indicators.at(measure.table_column).unit);
    case MeasureKind::figure: break;
    }
    return block_unit(measure.block());
}

QString measure_description(const Measure &measure)
{
    switch (measure.kind) {
    case MeasureKind::indicator: return indicator_description(measure.table_column);
    case MeasureKind::per_household:
        return Figures::tr("Modelled: the county's %1 hours over its households, all race groups together. Each race "
                           "group has fixed hours per household, so these differ between counties only with the mix "
                           "of race groups. Unit: %2.")
            .arg(activity_name(activity_of(measure)), hours_per_household_unit());
    case MeasureKind::share:
        return Figures::tr("The county's %1 over all its households, from the table's household counts.")
            .arg(figure_name(measure.table_column).toLower());
    // Only table figures get past the switch. Household counts are told apart below because the
    // other blocks are modelled from them.
    case MeasureKind::figure: break;
    }
    if (measure.block() == Block::households)
        return Figures::tr(
            "From the table: survey figures, reference figures and estimates within bounds. Unit: households.");
    return Figures::tr("From the table, modelled: households times fixed hours per household of each race group. "
                       "Unit: %1.")
        .arg(block_unit(measure.block()));
}

bool is_diverging(const Measure &measure)
{
    switch (measure.kind) {
    case MeasureKind::indicator: return is_standardized(measure.table_column);
    // Growth can lie on either side of 0, while shares and hours per household cannot fall below
    // it.
    case MeasureKind::figure: return measure.block() == Block::growth;
    case MeasureKind::share:
    case MeasureKind::per_household: return false;
    }
    return false;
}

std::optional<double> measure_value(const Measure &measure, std::size_t county)
{
    // Indicators and hours per household return before the table's cell is read: the first have no
    // cell, and the second would find only one race group's hours there.
    if (measure.kind == MeasureKind::indicator)
        return indicator_value(measure.table_column, county);
    if (measure.kind == MeasureKind::per_household)
        return modelled_hours_per_household(county, activity_of(measure), period_of(measure));
    // The stored rates, two decimals of rounded hours, tie by the dozen.
    if (works_out_growth(measure))
        return growth_rate(county, measure.table_column);
    const std::optional<double> figure = figure_value(cell(county, measure.table_column));
    // For a share, the cell read above is the numerator. A plain figure is finished here, and a
    // share whose own count is missing is none, not 0.
    if (measure.kind != MeasureKind::share || !figure)
        return figure;
    double households = 0;
    // Another group's missing count adds 0 to the total, so the share is still worked out: counts
    // of 300 and 150 with the third missing make the first group's share 300 ÷ 450, about 0.67.
    for (std::size_t race = 0; race < race_count; ++race)
        households += figure_value(cell(county, figure_column(Block::households, race))).value_or(0);
    // Without any households there is nothing to divide by.
    if (households <= 0)
        return std::nullopt;
    return *figure / households;
}

QString measure_text(const Measure &measure, std::size_t county)
{
    if (measure.kind == MeasureKind::indicator || measure.kind == MeasureKind::per_household) {
        const std::optional<double> value = measure_value(measure, county);
        if (!value)
            return Figures::tr("no figure");
        // An indicator is shown in its source's digits where they are few enough, so this text can
        // differ from what format_measure_value makes of the same value.
        return measure.kind == MeasureKind::indicator ? indicator_shown(measure.table_column, county, *value)
                                                      : format_measure_value(measure, *value);
    }
    if (measure.kind == MeasureKind::share) {
        const std::optional<double> share = measure_value(measure, county);
        return share ? format_measure_value(measure, *share) : Figures::tr("NA");
    }
    QString shown = shown_figure(county, measure.table_column);
    // The table's own text stays in front and the rate worked out from the hours follows in
    // brackets. Without a rate, or for a column not worked out, the table's text stands alone.
    if (const std::optional<double> rate = works_out_growth(measure) ? measure_value(measure, county) : std::nullopt)
        return Figures::tr("%1 (%2 a year)").arg(shown, growth_percent(*rate));
    return shown;
}

QString format_measure_value(const Measure &measure, double value)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Three decimals: the race mix moves these by hundredths, and two would tie counties by the dozen.
    if (measure.kind == MeasureKind::per_household)
        return english.toString(value, 'f', 3);
    if (measure.kind == MeasureKind::indicator)
        return rounded(value);
    if (measure.kind == MeasureKind::share) {
        // Two significant digits below 1 %, where a tenth is too coarse to tell counties apart.
        const double percent = value * 100;
        // 0.00456 becomes "0.46 %" and 0.1234 becomes "12.3 %".
        return Figures::tr("%1 %").arg(english.toString(percent, 'f', percent < 1 ? 2 : 1));
    }
    switch (measure.block()) {
    case Block::growth: {
        // As the table writes rates: at most two decimals, no trailing zeros, "0" for none.
        QString text = QString::number(value, 'f', 2);
        // The test for a point ends the loop in time: "10.00" loses two zeros and the point and
        // stays "10", and "1.50" becomes "1.5".
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
        // A rate such as -0.001 is cut down to "-0", which would show a sign on nought.
        return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
    }
    case Block::money: return stored_text(block_prefix(Block::money)) + english.toString(std::round(value), 'f', 0);
    default: {
        // Households and both blocks of hours end here: 1200 reads "1,200" and 1200.5 reads
        // "1,200.5".
        const bool whole = value == std::round(value);
        return english.toString(value, 'f', whole ? 0 : 1);
    }
    }
}

std::optional<Origin> measure_origin(const Measure &measure, std::size_t county)
{
    if (!measure.from_table())
        return std::nullopt;
    // A share goes this way too: its column is its household count's, so it takes that count's
    // origin.
    if (measure.kind != MeasureKind::per_household)
        return cell_origin(county_row(county), measure.table_column);
    // From every race group's households: as good as the poorest of them.
    Origin poorest = Origin::reference;
    // The search starts from the best origin and takes the larger each time, so it relies on
    // Origin listing its values from best to poorest. A new value must be put in at its right
    // rank.
    for (std::size_t race = 0; race < race_count; ++race) {
        const std::size_t column = figure_column(measure.block(), race, activity_of(measure));
        poorest = std::max(poorest, cell_origin(county_row(county), column));
    }
    return poorest;
}

QString measure_provenance(const Measure &measure, std::size_t county)
{
    // A count and its share say where the count comes from; hours, growth,
    // money and hours per household that they are worked out from counts.
    if (const std::optional<Origin> origin = measure_origin(measure, county))
        return figure_origin_name(measure.block(), *origin);
    // Only measures that are not from the table get here, so table_column is an indicator's index.
    return indicator_source_year(measure.table_column);
}

QString growth_percent(double rate)
{
    // The rates are differences of logarithms, so expm1 turns them back into a yearly change: 0.05
    // gives about 5.1 %. It also stays exact for rates close to 0, where exp(rate) - 1 would lose
    // digits.
    const double percent = std::expm1(rate) * 100;
    // A second decimal where one would say no change at all.
    QString text = QString::number(percent, 'f', std::abs(percent) < 0.05 ? 2 : 1);
    if (text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212)); // a real minus sign
    return Figures::tr("%1 %").arg(text);
}
