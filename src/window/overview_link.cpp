// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window knows of the overview and of the comparison of measures:
// how to open them, and how to be asked to look a county up, as a person
// would by typing its name and pressing the button of the panel that shows
// the figure.
#include "compare_window.h"
#include "county_entry.h"
#include "county_name_fit.h"
#include "county_table.h"
#include "main_window.h"
#include "overview_window.h"

#include <QPushButton>
#include <QWidget>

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

void Projapp::show_compare()
{
    if (compare == nullptr) {
        // A county chosen there is looked up as its households.
        compare = new CompareWindow(
            [this](std::size_t county) { look_up(county, figure_column(Block::households, 0)); }, master);
        if (last_found)
            compare->mark_looked_up(*last_found);
    }
    compare->show();
    compare->raise();
    compare->activateWindow();
}

void Projapp::look_up(std::size_t county, std::size_t table_column)
{
    fill_entry(county);
    // The 2008-2012 hours have no panel; the 2013-2017 ones do.
    Block block = column_meaning(table_column).value().block;
    if (block == Block::earlier_hours)
        block = Block::hours;
    panel(block).button->click();
    // The answer is in this window: bring it in front of the overview.
    master->raise();
    master->activateWindow();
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
    if (compare != nullptr)
        compare->mark_looked_up(county);
}
