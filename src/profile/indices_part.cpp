// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county indices and indicators of social capital, each with its source,
// its rank among the counties and which way is more social capital.
#include "profile_figures.h"
#include "profile_parts.h"

#include "figure_words.h"
#include "measure_words.h"
#include "social_capital.h"

// Walks the indicators by index and uses that one index to look up the name, source, figure and
// ranking of each, so a row can't mix two indicators. It takes a county and not a subject: the
// ranks set one county against the others, and profile_parts leaves this table out for Illinois. A
// missing figure still gets its row.
ReportTable indices_part(std::size_t county)
{
    ReportTable table;
    table.heading = Profile::tr("County indices of social capital");
    table.intro = county_indices_definition();
    table.caption = Profile::tr("County indices and indicators of social capital, %1").arg(county_name(county));
    table.columns = {{Profile::tr("Index or\nindicator"), {}},
                     {Profile::tr("Source"), {}},
                     {Profile::tr("Figure"), {}},
                     {Profile::tr("Unit"), {}},
                     {Profile::tr("Rank, highest\nfirst"), {}},
                     {Profile::tr("Which way"), {}}};
    for (std::size_t indicator = 0; indicator < indicator_count; ++indicator) {
        const Indicator &measured = indicators.at(indicator);
        const QString name = indicator_name(indicator);
        const QString source = indicator_source_year(indicator);
        // Unit and direction are stored as UTF-8 bytes and have to be decoded as such, or any
        // character beyond ASCII would come out garbled.
        const QString unit = QString::fromUtf8(measured.unit);
        const QString way = QString::fromUtf8(measured.direction_text);
        // Used just to tell whether there is a figure. The text comes from elsewhere: measure_text
        // for the screen, indicator_text for the copy.
        const std::optional<double> value = indicator_value(indicator, county);
        const QString shown = measure_text(Measure{IndicatorFigure{indicator}}, county);
        // Where the county has no figure, the copied text falls back on the shown one, so both say
        // the same. The rank runs from the highest figure down, whichever way means more social
        // capital, so it has to be read with the last column.
        table.rows.push_back(
            {text_cell(name),
             text_cell(source),
             {shown, value ? QString::fromUtf8(indicator_text(indicator, county)) : shown,
              Profile::tr("%1, %2, %3, %4").arg(shown, name, source, county_short_name(county)), true},
             text_cell(unit),
             standing_cell(Standings(indicator_values(indicator)).of(county), Profile::tr("by %1").arg(name)),
             text_cell(way)});
    }
    table.source = Profile::tr(
        "Sources: U.S. Congress, Joint Economic Committee, Social Capital Project, “The Geography of Social Capital "
        "in America”, April 2018; Penn State Northeast Regional Center for Rural Development, social capital "
        "variables for 2014 (Rupasingha, Goetz and Freshwater, 2006, with updates).");
    return table;
}
