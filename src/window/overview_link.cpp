// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window knows of the overview: how to open it, and how to be asked
// to look a county up, as a person would by typing its name and pressing the
// button of the panel that shows the figure.
#include "county_entry.h"
#include "county_name_fit.h"
#include "county_table.h"
#include "main_window.h"
#include "overview_window.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace {

// The table column a query map shows in the cell at (row, column).
template <std::size_t n> std::size_t column_shown_at(const std::array<QueryEntry, n> &map, int row, int column)
{
    const auto *entry =
        std::ranges::find_if(map, [&](const QueryEntry &e) { return e.row == row && e.column == column; });
    Q_ASSERT(entry != map.end());
    return entry->table_column;
}

Panel panel_of_column(std::size_t table_column)
{
    if (table_column < hours_column)
        return Panel::households;
    if (table_column < growth_column)
        return Panel::hours; // the 2008-2012 hours have no panel; the 2013-2017 ones do
    if (table_column < money_column)
        return Panel::growth;
    return Panel::money;
}

} // namespace

void Projapp::show_overview(std::optional<std::size_t> table_column)
{
    if (overview == nullptr) {
        overview =
            new OverviewWindow([this](std::size_t county, std::size_t column) { look_up(county, column); }, master);
        if (last_found)
            overview->mark_looked_up(*last_found);
    }
    if (table_column)
        overview->show_measure(*table_column);
    overview->show();
    overview->raise();
    overview->activateWindow();
}

void Projapp::look_up(std::size_t county, std::size_t table_column)
{
    fill_entry(county);
    panel_place(panel_of_column(table_column)).button->click();
}

void Projapp::fill_entry(std::size_t county)
{
    cty->setText(name_that_fits(*cty, county));
}

void Projapp::county_found(std::size_t county)
{
    last_found = county;
    if (overview != nullptr)
        overview->mark_looked_up(county);
}

std::size_t Projapp::figure_column(Panel panel, int row, int column) const
{
    if (panel == Panel::households)
        return column_shown_at(household_map(W, B, othr), row, column);
    const std::size_t base = panel == Panel::hours    ? hours_column
                             : panel == Panel::growth ? growth_column
                                                      : money_column;
    return column_shown_at(panel_map(base, panel_place(panel).first_row, {}), row, column);
}
