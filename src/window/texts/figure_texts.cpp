// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_texts.h"

#include "county_provenance.h"
#include "figure_relations.h"
#include "figure_words.h"

#include <QStringList>

#include <cmath>
#include <span>
#include <string_view>

namespace {

QString range(const HouseholdsOrigin &households)
{
    return Figures::tr("between %1 and %2").arg(stored_text(households.lowest()), stored_text(households.highest()));
}

// Where a figure comes from. An estimate names the range the census counts
// leave for its households, as stored: the window computes nothing from figures.
QString provenance_words(std::size_t county, const ColumnMeaning &meaning, std::size_t column)
{
    const CountyRow &row = county_row(county);
    const Origin origin = cell_origin(row, column);
    if (origin != Origin::estimate)
        return origin_name(origin);
    if (meaning.block == Block::households) {
        return Figures::tr("estimate; the census counts put it %1")
            .arg(range(households_origin(row, Period::years_2013_2017, meaning.race)));
    }
    // Hours, money and growth follow from the households; a growth rate from both periods'.
    const std::span<const Period> periods = block_periods(meaning.block);
    QStringList ranges;
    for (const Period period : periods) {
        const HouseholdsOrigin &households = households_origin(row, period, meaning.race);
        if (households.origin != Origin::estimate)
            continue;
        ranges << (periods.size() == 1 ? range(households)
                                       : Figures::tr("%1 in %2").arg(range(households), period_name(period)));
    }
    return Figures::tr("estimate, from %1 put %2 by the census counts")
        .arg(race_name(meaning.race).toLower(), ranges.join(Figures::tr(" and ")));
}

// The wage an hour is valued at: "8.25".
QString dollars()
{
    return QString::number(dollars_per_hour.value(), 'f', 2);
}

// A rate such as "-0.02" as the yearly change it stands for: "about −2.0 % a year".
QString yearly_change(const QString &rate_text)
{
    const double rate = rate_text.toDouble();
    if (rate == 0)
        return Figures::tr("no change");
    const double percent = std::expm1(rate) * 100;
    const QString number = QString::number(std::abs(percent), 'f', 1);
    return percent < 0 ? Figures::tr("about −%1 % a year").arg(number) : Figures::tr("about +%1 % a year").arg(number);
}

QString household_meaning(std::size_t race)
{
    switch (race) {
    case 0: return Figures::tr("Households whose householder is white alone, Hispanic or not.");
    case 1: return Figures::tr("Households whose householder is black alone.");
    default: return Figures::tr("Every other household: other races, and two or more races.");
    }
}

QString hours_meaning(Block block, std::size_t race, std::size_t activity)
{
    const HoursPerHousehold &rates = block == Block::earlier_hours ? earlier_hours_per_household : hours_per_household;
    const Ratio rate = rates.at(race).at(activity);
    return Figures::tr("Hours = households × %1 hours per household, the fixed rate for %2 and %3; the period of "
                       "time these hours cover is not stated.")
        .arg(hours_rate(rate), race_name(race).toLower(), activity_name(activity));
}

QString growth_meaning(const QString &rate_text, std::size_t race, std::size_t activity)
{
    if (rate_text == u"NA") {
        return Figures::tr("NA: no rate, as there were no %1 in %2 or in %3.")
            .arg(race_name(race).toLower(), period_name(Period::years_2008_2012), period_name(Period::years_2013_2017));
    }
    QString how = Figures::tr("Growth = ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1, a continuous annual rate: "
                              "%2 is %3.")
                      .arg(growth_years)
                      .arg(rate_text, yearly_change(rate_text));
    if (hours_per_household.at(race).at(activity).numerator != 0)
        return how;
    return how + u' ' +
           Figures::tr("%1 are counted with no hours of %2 in 2013–2017, so this rate only shows that fall to none "
                       "(taken as 1 hour).")
               .arg(race_name(race), activity_name(activity));
}

} // namespace

QString hours_rate(Ratio rate)
{
    if (rate.numerator == 0)
        return QStringLiteral("0");
    return Figures::tr("%1 (%2/%3)")
        .arg(QString::number(rate.value(), 'f', 2))
        .arg(rate.numerator)
        .arg(rate.denominator);
}

QString panel_tooltip(Block block)
{
    switch (block) {
    case Block::households:
        return Figures::tr(
            "Households by race of the householder, American Community Survey 2013–2017: white alone, "
            "black alone, and other races (every other household). Census counts, or estimates where the "
            "survey does not split white and other households; each figure's tooltip says which.");
    case Block::hours:
    case Block::earlier_hours:
        return Figures::tr("Hours that the households of each race group spend socializing, volunteering and on civic "
                           "obligations: 2013–2017 households × fixed hours per household for that race and activity. "
                           "The period of time these hours cover is not stated. Each figure's tooltip gives its rate.");
    case Block::growth:
        return Figures::tr("Annual growth of those hours from 2008–2012 to 2013–2017, as a continuous rate: "
                           "ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1. A fraction, not a percentage: each figure's "
                           "tooltip gives its yearly change in per cent. \"NA\": no such households in one of the two "
                           "periods. Other-races households count no hours of civic obligations in 2013–2017, so "
                           "their rate only shows that.")
            .arg(growth_years);
    case Block::money:
        return Figures::tr("Money value of those hours, 2013–2017, in dollars: hours × $%1 an hour.").arg(dollars());
    }
    return {};
}

QString activity_header_tooltip(std::size_t activity)
{
    return Figures::tr("Column of %1: hours, their growth rate and their money value, by race group.")
        .arg(activity_name(activity));
}

QString entry_tooltip()
{
    return Figures::tr("A county's name, or part of one, exactly as the table writes it: case and spaces count, "
                       "as in \"DeKalb\", \"St. Clair\" or \"LaSalle\". Each button shows the first county, in "
                       "alphabetical order, whose name contains the text. While you type, a list offers the "
                       "counties that match loosely; pick one to fill it in.\n"
                       "White and other-races households are estimates in most counties; each figure's tooltip says "
                       "which.");
}

QString figure_meaning(std::size_t county, std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    if (!meaning)
        return {};
    const std::size_t activity = meaning->activity.value_or(0);
    switch (meaning->block) {
    case Block::households: return household_meaning(meaning->race);
    case Block::hours:
    case Block::earlier_hours: return hours_meaning(meaning->block, meaning->race, activity);
    case Block::growth: return growth_meaning(stored_text(county_row(county)[column]), meaning->race, activity);
    case Block::money:
        return Figures::tr("Money value = the unrounded hours × $%1 an hour, in whole dollars.").arg(dollars());
    }
    return {};
}

QString figure_description(std::size_t county, std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    if (!meaning)
        return {};
    return Figures::tr("%1: %2, %3 (%4)")
        .arg(county_name(county), figure_name(column).toLower(), block_period(meaning->block),
             provenance_words(county, *meaning, column));
}
