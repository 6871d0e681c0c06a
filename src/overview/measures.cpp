// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measures.h"

#include "county_provenance.h"
#include "figure_value.h"
#include "growth_rates.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Measures", text);
}

constexpr std::size_t household_columns = 3;
constexpr std::size_t activities = 3;

constexpr std::array<Measure, measure_count> all_measures()
{
    std::array<Measure, measure_count> list{};
    std::size_t at = 0;
    for (std::size_t column = 1; column <= household_columns; ++column)
        list.at(at++) = {MeasureKind::count, column};
    for (std::size_t column = 1; column <= household_columns; ++column)
        list.at(at++) = {MeasureKind::share, column};
    const std::array<std::pair<MeasureKind, std::size_t>, 4> blocks{{{MeasureKind::hours, hours_column},
                                                                     {MeasureKind::earlier_hours, earlier_hours_column},
                                                                     {MeasureKind::growth, growth_column},
                                                                     {MeasureKind::money, money_column}}};
    for (const auto &[kind, base] : blocks) {
        for (std::size_t race = 0; race < 3; ++race) {
            for (std::size_t activity = 0; activity < activities; ++activity)
                list.at(at++) = {kind, base + 4 * race + activity};
        }
    }
    return list;
}

QString race_households(std::size_t race)
{
    switch (race) {
    case 0: return tr("White households");
    case 1: return tr("Black households");
    default: return tr("Other-races households");
    }
}

QString activity(std::size_t activity)
{
    switch (activity) {
    case 0: return tr("socializing");
    case 1: return tr("volunteering");
    default: return tr("civic obligations");
    }
}

std::string_view cell(std::size_t county, std::size_t column)
{
    return dat.at(first_county_row + county).at(column);
}

// Growth rates worked out from the unrounded hours, but for other races'
// civic obligations, whose hours are 0 in every county.
constexpr std::size_t other_civic_growth_column = 39;
bool works_out_growth(const Measure &measure)
{
    return measure.kind == MeasureKind::growth && measure.table_column != other_civic_growth_column;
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
    const std::size_t column = measure.table_column;
    if (measure.kind == MeasureKind::count)
        return race_households(column - 1);
    if (measure.kind == MeasureKind::share)
        return tr("%1, share of all households").arg(race_households(column - 1));
    const QString race = race_households(column_race(column));
    const QString what = activity((column - hours_column) % 4); // each race group's block has four columns
    switch (measure.kind) {
    case MeasureKind::growth: return tr("%1, growth rate of %2 hours").arg(race, what);
    case MeasureKind::money: return tr("%1, money value of %2 hours").arg(race, what);
    default: return tr("%1, %2 hours").arg(race, what);
    }
}

QString measure_period(const Measure &measure)
{
    switch (measure.kind) {
    case MeasureKind::earlier_hours: return tr("2008–2012");
    case MeasureKind::growth: return tr("2008–2012 to 2013–2017");
    default: return tr("2013–2017");
    }
}

QString measure_title(const Measure &measure)
{
    return tr("%1, %2").arg(measure_name(measure), measure_period(measure));
}

bool is_diverging(const Measure &measure)
{
    return measure.kind == MeasureKind::growth;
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
    for (std::size_t column = 1; column <= household_columns; ++column)
        households += figure_value(cell(county, column)).value_or(0);
    if (households <= 0)
        return std::nullopt;
    return *figure / households;
}

QString measure_text(const Measure &measure, std::size_t county)
{
    if (measure.kind == MeasureKind::share) {
        const std::optional<double> share = measure_value(measure, county);
        return share ? format_measure_value(measure, *share) : tr("NA");
    }
    const QString stored = QString::fromLatin1(cell(county, measure.table_column));
    if (const std::optional<double> rate = works_out_growth(measure) ? measure_value(measure, county) : std::nullopt)
        return tr("%1 (%2 a year)").arg(stored, growth_percent(*rate));
    return measure.kind == MeasureKind::money ? QStringLiteral("$") + stored : stored;
}

QString format_measure_value(const Measure &measure, double value)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    switch (measure.kind) {
    case MeasureKind::share: {
        // Two significant digits below 1 %, where a tenth is too coarse to tell counties apart.
        const double percent = value * 100;
        return tr("%1 %").arg(english.toString(percent, 'f', percent < 1 ? 2 : 1));
    }
    case MeasureKind::growth: {
        // As the table writes rates: at most two decimals, no trailing zeros, "0" for none.
        QString text = QString::number(value, 'f', 2);
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
        return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
    }
    case MeasureKind::money: return QStringLiteral("$") + english.toString(std::round(value), 'f', 0);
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
    return tr("%1 %").arg(text);
}
