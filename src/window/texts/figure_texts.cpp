// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_texts.h"

#include "county_provenance.h"
#include "figure_relations.h"
#include "figure_words.h"
#include "growth_words.h"
#include "number_words.h"

#include <QStringList>

#include <span>
#include <string_view>

namespace {

QString range(const HouseholdsOrigin &households)
{
    return Figures::tr("between %1 and %2").arg(stored_text(households.lowest()), stored_text(households.highest()));
}

// Where a race group's households of one period come from: the survey and
// its table, the program's estimate with the bounds the survey figures set
// (as stored: the window computes nothing from figures), or a reference figure.
QString households_words(const CountyRow &row, std::size_t race, Period period, bool name_period)
{
    const HouseholdsOrigin &households = households_origin(row, period, race);
    switch (households.origin) {
    case Origin::survey: return Figures::tr("survey figure, %1").arg(survey_source(race, period));
    case Origin::reference:
        return name_period ? Figures::tr("reference figure for %1, kept as given").arg(period_name(period))
                           : Figures::tr("reference figure, kept as given");
    case Origin::estimate:
        return name_period ? Figures::tr("estimate within bounds: the survey figures put it %1 in %2")
                                 .arg(range(households), period_name(period))
                           : Figures::tr("estimate within bounds: the survey figures put it %1").arg(range(households));
    }
    return {};
}

// Where a figure comes from: its households, and for hours, growth and money
// that the figure is worked out from them.
QString provenance_words(std::size_t county, const ColumnMeaning &meaning)
{
    const CountyRow &row = county_row(county);
    const std::span<const Period> periods = block_periods(meaning.block);
    QStringList words;
    for (const Period period : periods)
        words << households_words(row, meaning.race, period, periods.size() > 1);
    if (meaning.block == Block::households)
        return words.join(QStringLiteral("; "));
    return Figures::tr("derived from %1: %2").arg(race_name(meaning.race).toLower(), words.join(QStringLiteral("; ")));
}

// The wage an hour is valued at: "8.25".
QString dollars()
{
    return shown_number(dollars_per_hour.value(), 2);
}

// A rate such as "-0.02" as the yearly change it stands for: "about −2.0 % a year".
QString yearly_change(const QString &rate_text)
{
    const double rate = rate_text.toDouble();
    if (rate == 0)
        return Figures::tr("no change");
    return Figures::tr("about %1 a year").arg(yearly_percent(rate));
}

QString household_meaning(std::size_t race)
{
    QString who;
    switch (race) {
    case 0: who = Figures::tr("Households whose householder is white alone, Hispanic or not."); break;
    case 1: who = Figures::tr("Households whose householder is black alone."); break;
    default: who = Figures::tr("Every other household: other races, and two or more races."); break;
    }
    return who + u' ' +
           Figures::tr("ACS 5-year figures are survey estimates from a sample, with a margin of error that the "
                       "sources here do not give.");
}

QString hours_meaning(Block block, std::size_t race, std::size_t activity)
{
    const HoursPerHousehold &rates = block == Block::earlier_hours ? earlier_hours_per_household : hours_per_household;
    const Ratio rate = rates.at(race).at(activity);
    return Figures::tr("Derived, not counted: hours = households × %1 per household, the fixed rate for %2 and %3 "
                       "(American Time Use Survey activity %4, \"%5\"), rounded to whole hours. Per household, for "
                       "a period the source does not state.")
        .arg(hours_rate(rate), race_name(race).toLower(), activity_name(activity), activity_code(activity),
             activity_survey_name(activity));
}

QString growth_meaning(std::size_t county, std::size_t column, std::size_t race, std::size_t activity)
{
    const QString rate_text = stored_text(county_row(county).at(column));
    if (rate_text == u"NA") {
        return Figures::tr("NA: no rate, as there were no %1 in %2 or in %3.")
            .arg(race_name(race).toLower(), period_name(Period::years_2008_2012), period_name(Period::years_2013_2017));
    }
    // What the figure is made of: the households' change and the fixed minutes', or the fall to none.
    QString parts = growth_parts_text(county, column);
    if (counts_no_hours_now(race, activity))
        return parts;
    return Figures::tr("Derived: the annual compound growth rate (ACGR) of the %1 hours, ln(hours 2013–2017 ÷ "
                       "hours 2008–2012) ÷ %2, a continuous rate: %3 is %4.\n%5")
        .arg(activity_name(activity))
        .arg(growth_years)
        .arg(rate_text, yearly_change(rate_text), parts);
}

} // namespace

QString hours_rate(Ratio rate)
{
    if (rate.numerator == 0)
        return QStringLiteral("0");
    return Figures::tr("%1 (%2 hours, %3/%4)")
        .arg(minutes_per_household(rate.value()), shown_number(rate.value(), 2))
        .arg(rate.numerator)
        .arg(rate.denominator);
}

QString panel_tooltip(Block block)
{
    switch (block) {
    case Block::households:
        return Figures::tr(
            "Households by race of the householder: white alone, black alone, and other races (every other "
            "household). Survey figures of the American Community Survey (ACS 5-year, 2013–2017), or the "
            "program's estimates within bounds where the survey does not split white and other households; "
            "each figure's tooltip says which.");
    case Block::hours:
    case Block::earlier_hours:
        return Figures::tr(
            "Hours that the households of each race group spend socializing, volunteering and on civic "
            "obligations (American Time Use Survey activities T120101, t150402 and t100201). Derived, not "
            "counted: 2013–2017 households × a fixed number of minutes per household for that race and "
            "activity, per household for a period the source does not state. Each figure's tooltip gives its "
            "rate.");
    case Block::growth:
        return Figures::tr("Annual compound growth rate (ACGR) of those hours from 2008–2012 to 2013–2017, as a "
                           "continuous rate: ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1. A fraction, not a "
                           "percentage: each figure's tooltip gives its yearly change in per cent. \"NA\": no such "
                           "households in one of the two periods. Other-races households count no hours of civic "
                           "obligations in 2013–2017, so their figure there is not a growth rate: it only shows "
                           "that fall to none.")
            .arg(growth_years);
    case Block::money:
        return Figures::tr("Money value of those hours, 2013–2017, in dollars. Derived: the hours × $%1 an hour.")
            .arg(dollars());
    }
    return {};
}

QString activity_header_tooltip(std::size_t activity)
{
    return Figures::tr("Column of %1 (American Time Use Survey activity %2, \"%3\"): hours, their growth rate "
                       "and their money value, by race group.")
        .arg(activity_name(activity), activity_code(activity), activity_survey_name(activity));
}

QString entry_tooltip()
{
    return Figures::tr("A county's name, or part of one, exactly as the table writes it: case and spaces count, "
                       "as in \"DeKalb\", \"St. Clair\" or \"LaSalle\". Each button shows the first county, in "
                       "the table's order (alphabetical, with Mc filed as Mac and St. as Saint), whose name contains "
                       "the text. While you type, a list offers the counties that match loosely; pick one to fill it "
                       "in.\n"
                       "White and other-races households are the program's estimates within bounds in most "
                       "counties; each figure's tooltip says which.");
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
    case Block::growth: return growth_meaning(county, column, meaning->race, activity);
    case Block::money:
        return Figures::tr("Derived: money value = the unrounded %1 hours × $%2 an hour, in whole dollars.")
            .arg(activity_name(activity), dollars());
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
             provenance_words(county, *meaning));
}
