// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for the figures, each said once: race groups, activities,
// periods, the kinds of figure with their units, where a figure comes from,
// and a figure's full name. The first window, the overview, the help, the
// copies and what screen readers hear all build their texts from these, in
// one translation context, so that a figure is named the same everywhere.

#include "county_provenance.h"
#include "figure_columns.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <string_view>

// The translation context of every text about the figures.
class Figures
{
    Q_DECLARE_TR_FUNCTIONS(Figures)
};

// "White households", "Black households", "Other-races households".
QString race_name(std::size_t race);
// "socializing", "volunteering", "civic obligations".
QString activity_name(std::size_t activity);
// "Socializing", ... for a heading.
QString activity_heading(std::size_t activity);
// "2013–2017" or "2008–2012".
QString period_name(Period period);
// The period a block's figures stand for: a growth rate's is "2008–2012 to 2013–2017".
QString block_period(Block block);
// What a block's figures are, in a list: "households", "hours", "growth rates", "money values".
QString block_name(Block block);
// What a block's figures count: "households", "hours", "rate a year", "dollars".
QString block_unit(Block block);
// Where a count of households comes from, in a few words: "reference figure",
// "survey figure" or "estimate".
QString origin_name(Origin origin);
// Where a figure worked out from counts of households comes from: "derived:
// reference figure", "derived: survey figure" or "derived: estimate".
QString derived_origin_name(Origin origin);
// Where a figure of a block comes from: a count's origin_name, and for hours,
// growth rates and money values, which are worked out from counts, derived_origin_name.
QString figure_origin_name(Block block, Origin origin);
// The survey and table a race group's survey figure comes from:
// "ACS 5-year 2013–2017, table B25003B".
QString survey_source(std::size_t race, Period period);
// The American Time Use Survey's code and name of an activity, as the
// table's code row holds it: "t150402", "Serving at volunteer events & cultural activities".
QString activity_code(std::size_t activity);
QString activity_survey_name(std::size_t activity);
// Hours per household in whole minutes, as the survey reports time: "220 minutes".
QString minutes_per_household(double hours);

// A figure column's full name: "Black households", "Black households,
// volunteering hours", "Black households, growth rate of volunteering hours",
// "Black households, money value of volunteering hours".
QString figure_name(std::size_t column);
// The name and its period: "Black households, volunteering hours, 2013–2017".
QString figure_title(std::size_t column);
// The title and its unit, as a column of numbers is headed: "..., 2013–2017 (dollars)".
QString figure_title_with_unit(std::size_t column);

// "All households, socializing hours per household": an activity's hours
// over the county's households, all race groups together.
QString hours_per_household_name(std::size_t activity);
// The unit of those: "hours per household".
QString hours_per_household_unit();

// A county index's or indicator's (an index into indicators) name as its
// source gives it: "County social capital index".
QString indicator_name(std::size_t indicator);
// Its source and the year of its figures, in a few words: "NERCRD 2014",
// "JEC 2012 and 2016"; where the source gives no such year, when it was
// published: "JEC, published 2018".
QString indicator_source_year(std::size_t indicator);
// Its source in full, its year, definition, unit and direction, and for an
// index what kind of figure it is: what a reader needs to take the figures
// for what they are.
QString indicator_description(std::size_t indicator);
// What the county indices of social capital are, and are not, in a few sentences.
QString county_indices_definition();

// A stored text of the table as the toolkit's string.
QString stored_text(std::string_view text);
// A county's (an index into geo) figure in a column as the window shows it: "$16,067,700".
QString shown_figure(std::size_t county, std::size_t column);
// The same figure as a number any spreadsheet reads: "16067700"; "NA" for none.
QString copied_figure(std::size_t county, std::size_t column);
// "Cook County, Illinois"; and without the state every county shares, "Cook County".
QString county_name(std::size_t county);
QString county_short_name(std::size_t county);
