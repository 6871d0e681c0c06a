// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_texts.h"

#include "county_provenance.h"
#include "figure_relations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <span>
#include <string_view>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FigureTexts", text);
}

QString measure(Panel panel)
{
    switch (panel) {
    case Panel::households: return tr("number of households");
    case Panel::hours: return tr("hours");
    case Panel::growth: return tr("growth rate");
    case Panel::money: return tr("money value");
    }
    return {};
}

QString origin_words(Origin origin)
{
    switch (origin) {
    case Origin::published: return tr("published figure");
    case Origin::census_count: return tr("census count");
    case Origin::estimate: return tr("estimate");
    }
    return {};
}

QString period_name(Period period)
{
    return period == Period::years_2013_2017 ? tr("2013–2017") : tr("2008–2012");
}

QString range(const HouseholdsOrigin &households)
{
    return tr("between %1 and %2")
        .arg(QString::fromLatin1(households.lowest()), QString::fromLatin1(households.highest()));
}

// Where a figure comes from. An estimate names the range the census counts
// leave for its households, as stored: the window computes nothing from figures.
QString provenance_words(const CountyRow &county, std::size_t table_column, Panel panel, int race)
{
    const Origin origin = cell_origin(county, table_column);
    if (origin != Origin::estimate)
        return origin_words(origin);
    const std::size_t group = column_race(table_column);
    if (panel == Panel::households) {
        return tr("estimate; the census counts put it %1")
            .arg(range(households_origin(county, Period::years_2013_2017, group)));
    }
    // Hours, money and growth follow from the households; a growth rate from both periods'.
    const std::span<const Period> periods = column_periods(table_column);
    QStringList ranges;
    for (const Period period : periods) {
        const HouseholdsOrigin &households = households_origin(county, period, group);
        if (households.origin != Origin::estimate)
            continue;
        ranges << (periods.size() == 1 ? range(households)
                                       : tr("%1 in %2").arg(range(households), period_name(period)));
    }
    return tr("estimate, from %1 put %2 by the census counts")
        .arg(race_group(race).toLower(), ranges.join(tr(" and ")));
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
        return tr("no change");
    const double percent = std::expm1(rate) * 100;
    const QString number = QString::number(std::abs(percent), 'f', 1);
    return percent < 0 ? tr("about −%1 % a year").arg(number) : tr("about +%1 % a year").arg(number);
}

QString household_meaning(int race)
{
    switch (race) {
    case 0: return tr("Households whose householder is white alone, Hispanic or not.");
    case 1: return tr("Households whose householder is black alone.");
    default: return tr("Every other household: other races, and two or more races.");
    }
}

QString hours_meaning(int race, int activity)
{
    const Ratio rate = hours_per_household.at(std::size_t(race)).at(std::size_t(activity - 1));
    return tr("Hours = households × %1 hours per household, the fixed rate for %2 and %3; the period of time "
              "these hours cover is not stated.")
        .arg(hours_rate(rate), race_group(race).toLower(), activity_name(activity));
}

QString growth_meaning(const QString &rate_text, int race, int activity)
{
    if (rate_text == u"NA") {
        return tr("NA: no rate, as there were no %1 in 2008–2012 or in 2013–2017.").arg(race_group(race).toLower());
    }
    QString how = tr("Growth = ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1, a continuous annual rate: "
                     "%2 is %3.")
                      .arg(growth_years)
                      .arg(rate_text, yearly_change(rate_text));
    if (hours_per_household.at(std::size_t(race)).at(std::size_t(activity - 1)).numerator != 0)
        return how;
    return how + u' ' +
           tr("%1 are counted with no hours of %2 in 2013–2017, so this rate only shows that fall to none "
              "(taken as 1 hour).")
               .arg(race_group(race), activity_name(activity));
}

} // namespace

QString hours_rate(Ratio rate)
{
    if (rate.numerator == 0)
        return QStringLiteral("0");
    return tr("%1 (%2/%3)").arg(QString::number(rate.value(), 'f', 2)).arg(rate.numerator).arg(rate.denominator);
}

QString activity_name(int activity)
{
    switch (activity) {
    case 1: return tr("socializing");
    case 2: return tr("volunteering");
    default: return tr("civic obligations");
    }
}

QString panel_tooltip(Panel panel)
{
    switch (panel) {
    case Panel::households:
        return tr("Households by race of the householder, American Community Survey 2013–2017: white alone, "
                  "black alone, and other races (every other household). Census counts, or estimates where the "
                  "survey does not split white and other households; each figure's tooltip says which.");
    case Panel::hours:
        return tr("Hours that the households of each race group spend socializing, volunteering and on civic "
                  "obligations: 2013–2017 households × fixed hours per household for that race and activity. "
                  "The period of time these hours cover is not stated. Each figure's tooltip gives its rate.");
    case Panel::growth:
        return tr("Annual growth of those hours from 2008–2012 to 2013–2017, as a continuous rate: "
                  "ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1. A fraction, not a percentage: each figure's "
                  "tooltip gives its yearly change in per cent. \"NA\": no such households in one of the two "
                  "periods. Other-races households count no hours of civic obligations in 2013–2017, so their "
                  "rate only shows that.")
            .arg(growth_years);
    case Panel::money:
        return tr("Money value of those hours, 2013–2017, in dollars: hours × $%1 an hour.").arg(dollars());
    }
    return {};
}

QString activity_header_tooltip(int activity_column)
{
    return tr("Column of %1: hours, their growth rate and their money value, by race group.")
        .arg(activity_name(activity_column));
}

QString entry_tooltip()
{
    return tr("A county's name, or part of one, exactly as the table writes it: case and spaces count, "
              "as in \"DeKalb\", \"St. Clair\" or \"LaSalle\". Each button shows the first county, in "
              "alphabetical order, whose name contains the text. While you type, a list offers the "
              "counties that match loosely; pick one to fill it in.\n"
              "White and other-races households are estimates in most counties; each figure's tooltip says "
              "which.");
}

QString panel_period(Panel panel)
{
    return panel == Panel::growth ? tr("2008–2012 to 2013–2017") : tr("2013–2017");
}

QString race_group(int race)
{
    switch (race) {
    case 0: return tr("White households");
    case 1: return tr("Black households");
    default: return tr("Other-races households");
    }
}

QString cell_label(Panel panel, int race, int activity_column)
{
    if (panel == Panel::households)
        return tr("%1, %2").arg(race_group(race), measure(panel));
    return tr("%1, %2 %3").arg(race_group(race), activity_name(activity_column), measure(panel));
}

QString figure_meaning(const CountyRow &county, std::size_t table_column, Panel panel, int race, int activity)
{
    switch (panel) {
    case Panel::households: return household_meaning(race);
    case Panel::hours: return hours_meaning(race, activity);
    case Panel::growth: {
        const std::string_view rate = county.at(table_column);
        return growth_meaning(QString::fromLatin1(rate), race, activity);
    }
    case Panel::money: return tr("Money value = the unrounded hours × $%1 an hour, in whole dollars.").arg(dollars());
    }
    return {};
}

QString figure_description(const CountyRow &county, std::size_t table_column, Panel panel, int race,
                           int activity_column)
{
    const QString name = QString::fromLatin1(county[0]);
    return tr("%1: %2, %3 (%4)")
        .arg(name, cell_label(panel, race, activity_column).toLower(), panel_period(panel),
             provenance_words(county, table_column, panel, race));
}
