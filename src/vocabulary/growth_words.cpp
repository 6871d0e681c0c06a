// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "growth_words.h"

#include "figure_columns.h"
#include "figure_relations.h"
#include "figure_words.h"
#include "growth_rates.h"
#include "number_words.h"

#include <cmath>
#include <optional>

namespace {

// Four decimals: the parts of rates stored with two.
constexpr int part_decimals = 4;

// "+ 0.5305" or "− 0.0231", a part added to the one before it.
QString added(double part)
{
    // Compares the texts as they will be shown, so sign and digits cannot disagree: −0.0231 gives
    // "− 0.0231", while −0.00003 rounds to "0.0000" and is written "+ 0.0000".
    const QChar sign =
        part < 0 && shown_number(part, part_decimals) != shown_number(0, part_decimals) ? QChar(0x2212) : QChar(u'+');
    return Figures::tr("%1 %2").arg(sign).arg(shown_number(std::abs(part), part_decimals));
}

// "ln(227 ⁄ 16) ⁄ 5": how a part is worked out.
QString log_ratio(long long now, long long before)
{
    // Only writes the formula and calculates nothing; callers work out the value separately, so
    // the two must be kept in step. For 227 and 16 over 5 years the value is 2.6524 ⁄ 5 = 0.5305.
    return Figures::tr("ln(%1 ⁄ %2) ⁄ %3")
        .arg(shown_number(double(now)), shown_number(double(before)))
        .arg(growth_years);
}

// What the other races' civic obligations "rate" is: the fall to no minutes.
QString fall_to_none(std::size_t race, std::size_t activity, const GrowthParts &parts, const QString &hours_before)
{
    // The first arg call fills %1 to %3. Each later call takes the lowest marker left, so
    // growth_years fills both places of %4 and the hours go to %5; swapping those calls would swap
    // the numbers. With the present hours counted as 1, ln(1 ⁄ hours) is −ln(hours), hence the
    // formula.
    return Figures::tr("Not a growth rate, so not taken apart: %1 have no minutes of %2 in 2013–2017 (%3 → 0 "
                       "minutes a household), so their hours now are none, counted as 1 hour, and the figure is "
                       "−ln(hours 2008–2012) ⁄ %4 = −ln(%5) ⁄ %4: it only shows the fall to none, the same fall in "
                       "every county.")
        .arg(race_name(race).toLower(), activity_name(activity), shown_number(double(parts.minutes_before)))
        .arg(growth_years)
        .arg(hours_before);
}

} // namespace

QString growth_parts_text(std::size_t county, std::size_t growth_column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(growth_column);
    const std::optional<GrowthParts> parts = growth_parts(county, growth_column);
    // Both optionals are checked here, before anything below dereferences them.
    if (!meaning || meaning->block != Block::growth || !parts)
        return {};
    const std::size_t race = meaning->race;
    const std::size_t activity = meaning->activity.value_or(0);
    // Has to come before the sum below, which dereferences minutes_part. Parts that do not add up
    // to the stored rate take this way out too, since the equation would then be untrue.
    if (!parts->minutes_part || !parts->parts_sum_to_rate) {
        const std::string_view before = county_row(county).at(figure_column(Block::earlier_hours, race, activity));
        return fall_to_none(race, activity, *parts, stored_text(before));
    }
    // Added up again from the parts, because the stored rate has too few decimals to show the sum:
    // −0.0047 + 0.5305 = 0.5258, beside a stored 0.53.
    const double rate = parts->households_part + *parts->minutes_part;
    // Nine values fill %1 to %9, then the second call fills %10 and %11. The arguments must stay
    // in the order of the marker numbers, which a translation may rearrange in its sentence.
    return Figures::tr("About %1 a year (stored as %2) = %3 from its %4 (%5 → %6, %7) %8 from the fixed minutes "
                       "(%9 → %10 minutes a household, %11), the same in every county: nothing in it is time use "
                       "measured in the county.")
        .arg(signed_number(rate, part_decimals), stored_text(county_row(county).at(growth_column)),
             signed_number(parts->households_part, part_decimals), race_name(race).toLower(),
             shown_number(double(parts->households_before)), shown_number(double(parts->households_now)),
             log_ratio(parts->households_now, parts->households_before), added(*parts->minutes_part),
             shown_number(double(parts->minutes_before)))
        .arg(shown_number(double(parts->minutes_now)), log_ratio(parts->minutes_now, parts->minutes_before));
}

// Needs no county: the minutes come from the two tables of fixed hours per household, so the text
// depends on the column alone and keeps the households' part as a formula.
QString growth_parts_rule(std::size_t growth_column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(growth_column);
    if (!meaning || meaning->block != Block::growth)
        return {};
    const std::size_t race = meaning->race;
    const std::size_t activity = meaning->activity.value_or(0);
    const auto minutes = [&](const HoursPerHousehold &rates) {
        const Ratio rate = rates.at(race).at(activity);
        // Multiplying before dividing keeps whole minutes exact: 4 ⁄ 15 of an hour gives 240 ⁄ 15
        // = 16.
        return rate.numerator * 60 / rate.denominator;
    };
    const long long before = minutes(earlier_hours_per_household);
    const long long now = minutes(hours_per_household);
    // Must be caught before the logarithm below: ln(0) is minus infinity, which signed_number
    // would write as "NA" in the middle of the sentence.
    if (now == 0) {
        return Figures::tr("Not a growth rate: %1 have no minutes of %2 in 2013–2017 (%3 → 0 minutes a household), "
                           "so the figure is −ln(hours 2008–2012) ⁄ %4 and only shows the fall to none.")
            .arg(race_name(race).toLower(), activity_name(activity), shown_number(double(before)))
            .arg(growth_years);
    }
    // The minutes' part is calculated here by the formula that log_ratio spells out. The casts to
    // double matter: 227 ⁄ 16 in whole numbers would be 14 and give +0.5278 in place of +0.5305.
    return Figures::tr("Modelled hours are households × fixed minutes, so each rate is the %1' own change, "
                       "ln(households 2013–2017 ⁄ 2008–2012) ⁄ %2, plus the fixed minutes' change, %3 = %4 (%5 → %6 "
                       "minutes a household), the same in every county: nothing in it is time use measured in the "
                       "county.")
        .arg(race_name(race).toLower())
        .arg(growth_years)
        .arg(log_ratio(now, before),
             signed_number(std::log(double(now) / double(before)) / growth_years, part_decimals),
             shown_number(double(before)), shown_number(double(now)));
}
