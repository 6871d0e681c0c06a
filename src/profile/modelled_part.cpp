// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The modelled figures, headed as modelled and kept apart from the survey
// figures: each race group's hours of each activity (households × fixed
// minutes per household), their money value at a fixed wage, and their
// growth taken apart into the households' own change and the change of the
// fixed minutes, which every county shares.
#include "profile_parts.h"

#include "county_provenance.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "figure_words.h"
#include "growth_rates.h"
#include "number_words.h"

namespace {

// Yearly rates are small numbers: 0.0123 keeps its digits at four decimals, where two would leave
// 0.01.
constexpr int rate_decimals = 4;

ReportCell rate_cell(std::optional<double> rate, const QString &spoken)
{
    // A missing rate is written "NA" on screen and in the copy, never as 0, which would read as no
    // change.
    if (!rate)
        return {Figures::tr("NA"), Figures::tr("NA"), spoken, true};
    return {signed_number(*rate, rate_decimals), fixed_number(*rate, rate_decimals), spoken, true};
}

// The cells of a growth rate and its two parts.
std::vector<ReportCell> growth_cells(std::size_t county, std::size_t race, std::size_t activity, const QString &whose)
{
    // Each way out of this function returns exactly three cells, rate, households' part and
    // minutes' part, for the three growth columns of modelled_part.
    const std::size_t column = figure_column(Block::growth, race, activity);
    const std::optional<double> rate = growth_rate(county, column);
    // Just the first cell says "NA" and the two parts stay blank, but all three speak the reason,
    // so a blank cell explains itself.
    if (!rate) {
        const QString none = Profile::tr("%1: NA, no households in one of the two periods").arg(whose);
        return {rate_cell(rate, none), {{}, {}, none, true}, {{}, {}, none, true}};
    }
    const QString said = Profile::tr("%1: growth, rate a year %2").arg(whose, signed_number(*rate, rate_decimals));
    const std::optional<GrowthParts> parts = growth_parts(county, column);
    // The split is shown only if there is one, its parts add up to the rate and the minutes' part
    // has a value. Otherwise showing parts beside the rate would suggest a sum that does not hold,
    // so a single figure is given with the parts left blank.
    if (!parts || !parts->parts_sum_to_rate || !parts->minutes_part) {
        // No hours now: the table's own figure of the fall, as it stands, to its two decimals.
        const double stored = figure_value(county_row(county)[column]).value_or(*rate);
        // The stored figure, or the computed rate where the table's cell holds no number. The same
        // words go to all three cells, so that none of them is heard as a growth rate.
        const QString fall =
            Profile::tr("%1: %2, not a growth rate, only the fall to no hours").arg(whose, signed_number(stored, 2));
        return {{signed_number(stored, 2), fixed_number(stored, 2), fall, true},
                {{}, {}, fall, true},
                {{}, {}, fall, true}};
    }
    // The test above has made sure of the minutes' part, which is read here without a further
    // check. Each cell is rounded on its own, so the last digit may seem off: parts of 0.00344 and
    // 0.00344 show as 0.0034 each, beside a rate of 0.0069.
    return {rate_cell(rate, said),
            rate_cell(parts->households_part, Profile::tr("%1: the households' own change, %2 a year")
                                                  .arg(whose, signed_number(parts->households_part, rate_decimals))),
            rate_cell(parts->minutes_part, Profile::tr("%1: the change of the fixed minutes, the same in every "
                                                       "county, %2 a year")
                                               .arg(whose, signed_number(*parts->minutes_part, rate_decimals)))};
}

} // namespace

// One row for each pair of race group and activity, with nine cells: five made in the loop, three
// from growth_cells, and the origin. Hours and money are of the later period alone, while the
// growth columns compare it with the earlier one.
ReportTable modelled_part(std::size_t county)
{
    const QString now = period_name(Period::years_2013_2017);
    const QString before = period_name(Period::years_2008_2012);
    ReportTable table;
    table.heading = Profile::tr("Modelled: hours, growth rates and money values");
    table.intro = Profile::tr("Not survey figures, and not time use measured in the county: hours are a race group's "
                              "households × a fixed number of minutes per household, the same in every county; "
                              "money values are those hours at $%1 an hour; a growth rate from %2 to %3 is the "
                              "households' own change plus the change of the fixed minutes, which is the same for "
                              "every county.")
                      .arg(shown_number(dollars_per_hour.value(), 2), before, now);
    table.caption = Profile::tr("Modelled hours, money values and growth rates (households × fixed minutes per "
                                "household), %1, %2; growth from %3")
                        .arg(county_name(county), now, before);
    table.columns = {{Profile::tr("Households"), {}},
                     {Profile::tr("Activity"), {}},
                     {Profile::tr("Minutes per\nhousehold"), Profile::tr("minutes")},
                     {Profile::tr("Hours"), Profile::tr("hours")},
                     {Profile::tr("Money\nvalue"), Profile::tr("dollars")},
                     {Profile::tr("Growth, rate\na year"), {}},
                     {Profile::tr("Households'\nchange"), Profile::tr("rate a year")},
                     {Profile::tr("Fixed minutes'\nchange"), Profile::tr("rate a year")},
                     {Profile::tr("Origin"), {}}};
    const CountyRow &row = county_row(county);
    // Set once a pair of race and activity counts no hours now, and kept for the rest of the loop,
    // so the note is added once after the rows.
    bool falls_to_none = false;
    for (std::size_t race = 0; race < race_count; ++race) {
        for (std::size_t activity = 0; activity < activity_count; ++activity) {
            falls_to_none = falls_to_none || counts_no_hours_now(race, activity);
            const QString whose =
                Profile::tr("%1, %2, %3").arg(race_name(race), activity_name(activity), county_short_name(county));
            // Held as hours per household and shown as minutes: 0.5 hours gives 30. The value
            // depends on race group and activity, not on the county, so this column is the same in
            // every county's table.
            const double minutes = hours_per_household.at(race).at(activity).value() * 60;
            const std::size_t hours = figure_column(Block::hours, race, activity);
            const std::size_t money = figure_column(Block::money, race, activity);
            // Taken from the growth column, since growth rests on the households of both periods;
            // an origin read from the hours column would speak for one of them.
            const QString origin =
                figure_origin_name(Block::growth, cell_origin(row, figure_column(Block::growth, race, activity)));
            std::vector<ReportCell> cells{
                text_cell(race_name(race)),
                text_cell(activity_heading(activity)),
                {shown_number(minutes), plain_number(minutes),
                 Profile::tr("%1 minutes per household, fixed, %2").arg(shown_number(minutes), whose), true},
                {shown_figure(county, hours), copied_figure(county, hours),
                 Profile::tr("%1 hours, modelled, %2, %3").arg(shown_figure(county, hours), whose, now), true},
                {shown_figure(county, money), copied_figure(county, money),
                 Profile::tr("%1, money value, modelled, %2, %3").arg(shown_figure(county, money), whose, now), true}};
            // The vector growth_cells returns lives until the loop ends and nobody else holds it,
            // so its cells can be moved out rather than copied.
            for (ReportCell &cell : growth_cells(county, race, activity, whose))
                cells.push_back(std::move(cell));
            // Comes after the growth cells because Origin is the last column.
            cells.push_back({origin, origin, Profile::tr("%1: %2").arg(whose, origin), false});
            table.rows.push_back(std::move(cells));
        }
    }
    // The wording names one race group and one activity, while the test would be met by any pair.
    // It fits as long as counts_no_hours_now is true of that pair alone; another pair would need
    // its own note.
    if (falls_to_none)
        table.notes << Profile::tr("Other-races households count no hours of civic obligations in %1, so that row's "
                                   "rate is not a growth rate: it only shows the fall to none.")
                           .arg(now);
    // Added to each table, whether or not a row says NA, because it also explains the Origin
    // column.
    table.notes << Profile::tr("NA: the race group had no households in one of the two periods. Origin: the poorer of "
                               "the households' origins in the two periods.");
    table.source = Profile::tr("Modelled by Veltrane from the households of ACS 5-year %1 and %2. The minutes per "
                               "household and the wage come with the figures, and no source names where they are "
                               "from; the activities are American Time Use Survey codes T120101, t150402 and t100201.")
                       .arg(before, now);
    return table;
}
