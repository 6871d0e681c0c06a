// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that explain the figures: what each button, column header and
// the entry are for, and whose figure a result cell shows. Kept together so
// that they read as one explanation and say nothing the data does not.

#include "county_table.h"
#include "figure_relations.h"
#include "query_map.h"

#include <QString>

#include <cstddef>

QString panel_tooltip(Panel panel);
QString activity_header_tooltip(int activity); // 1 socializing, 2 volunteering, 3 civic obligations
QString entry_tooltip();

// "2013–2017", or for growth rates "2008–2012 to 2013–2017".
QString panel_period(Panel panel);

// Hours per household as a decimal and as the exact fraction: "2.25 (9/4)"; "0" for none.
QString hours_rate(Ratio rate);

// "socializing", "volunteering" or "civic obligations"; activity 1, 2 or 3.
QString activity_name(int activity);

// "White households" ... "Other-races households"; race 0, 1 or 2.
QString race_group(int race);

// What a result cell shows before any query: "Black households, volunteering hours".
QString cell_label(Panel panel, int race, int activity);

// What a figure means and how it follows from the households, for the cell
// of a panel's race and activity that shows a table column of a county row:
// "Hours = households × 2.25 hours per household (9/4) ...".
QString figure_meaning(const CountyRow &county, std::size_t table_column, Panel panel, int race, int activity);

// Whose figure a table column of a county row is, shown in a panel's cell of
// that race and activity, and where it comes from:
// "Lake County, Illinois: black households, volunteering hours, 2013–2017 (census count)".
QString figure_description(const CountyRow &county, std::size_t table_column, Panel panel, int race, int activity);
