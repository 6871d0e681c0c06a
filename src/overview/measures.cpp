// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measures.h"

#include "figure_value.h"
#include "figure_words.h"
#include "growth_rates.h"

#include <QLocale>

#include <cmath>

namespace {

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
    return measure.kind == MeasureKind::figure && measure.block() == Block::growth &&
           measure.table_column != other_civic_growth_column;
}

} // namespace

const std::array<Measure, measure_count> measures = all_measures();

std::optional<std::size_t> measure_of_column(std::size_t table_column)
{
    for (std::size_t index = 0; index < measures.size(); ++index) {
        if (measures.at(index).table_column == table_column && measures.at(index).kind != MeasureKind::share)
            return index;
    }
    return std::nullopt;
}

QString measure_name(const Measure &measure)
{
    if (measure.kind == MeasureKind::share)
        return Figures::tr("%1, share of all households").arg(figure_name(measure.table_column));
    return figure_name(measure.table_column);
}

QString measure_period(const Measure &measure)
{
    return block_period(measure.block());
}

QString measure_title(const Measure &measure)
{
    return Figures::tr("%1, %2").arg(measure_name(measure), measure_period(measure));
}

bool is_diverging(const Measure &measure)
{
    return measure.block() == Block::growth;
}

std::optional<double> measure_value(const Measure &measure, std::size_t county)
{
    // The stored rates, two decimals of rounded hours, tie by the dozen.
    if (works_out_growth(measure))
        return growth_rate(county, measure.table_column);
    const std::optional<double> figure = figure_value(cell(county, measure.table_column));
    if (measure.kind != MeasureKind::share || !figure)
        return figure;
    double households = 0;
    for (std::size_t race = 0; race < race_count; ++race)
        households += figure_value(cell(county, figure_column(Block::households, race))).value_or(0);
    if (households <= 0)
        return std::nullopt;
    return *figure / households;
}

QString measure_text(const Measure &measure, std::size_t county)
{
    if (measure.kind == MeasureKind::share) {
        const std::optional<double> share = measure_value(measure, county);
        return share ? format_measure_value(measure, *share) : Figures::tr("NA");
    }
    const QString shown = shown_figure(county, measure.table_column);
    if (const std::optional<double> rate = works_out_growth(measure) ? measure_value(measure, county) : std::nullopt)
        return Figures::tr("%1 (%2 a year)").arg(shown, growth_percent(*rate));
    return shown;
}

QString format_measure_value(const Measure &measure, double value)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (measure.kind == MeasureKind::share) {
        // Two significant digits below 1 %, where a tenth is too coarse to tell counties apart.
        const double percent = value * 100;
        return Figures::tr("%1 %").arg(english.toString(percent, 'f', percent < 1 ? 2 : 1));
    }
    switch (measure.block()) {
    case Block::growth: {
        // As the table writes rates: at most two decimals, no trailing zeros, "0" for none.
        QString text = QString::number(value, 'f', 2);
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
        return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
    }
    case Block::money: return stored_text(block_prefix(Block::money)) + english.toString(std::round(value), 'f', 0);
    default: {
        const bool whole = value == std::round(value);
        return english.toString(value, 'f', whole ? 0 : 1);
    }
    }
}

QString growth_percent(double rate)
{
    const double percent = std::expm1(rate) * 100;
    // A second decimal where one would say no change at all.
    QString text = QString::number(percent, 'f', std::abs(percent) < 0.05 ? 2 : 1);
    if (text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212)); // a real minus sign
    return Figures::tr("%1 %").arg(text);
}
