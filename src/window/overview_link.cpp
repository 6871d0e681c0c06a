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
#include "lookup_status.h"
#include "main_window.h"
#include "overview_window.h"
#include "profile_window.h"
#include "trends_window.h"

#include <QPushButton>
#include <QWidget>

void Projapp::show_overview(std::optional<std::size_t> table_column)
{
    if (overview == nullptr) {
        overview = new OverviewWindow(master);
        QObject::connect(overview, &OverviewWindow::county_chosen, master,
                         [this](std::size_t county, std::optional<std::size_t> column) { look_up(county, column); });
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
        compare = new CompareWindow(master);
        QObject::connect(compare, &CompareWindow::county_chosen, master,
                         [this](std::size_t county) { look_up(county, figure_column(Block::households, 0)); });
        if (last_found)
            compare->mark_looked_up(*last_found);
    }
    compare->show();
    compare->raise();
    compare->activateWindow();
}

void Projapp::look_up(std::size_t county, std::optional<std::size_t> table_column)
{
    fill_entry(county);
    // A measure of the overview that no panel holds (a share, hours per
    // household, an indicator) leaves the panels as they are: the county is
    // shown on the panel the window shows now.
    const std::optional<ColumnMeaning> meaning = table_column ? column_meaning(*table_column) : std::nullopt;
    Block block = meaning ? meaning->block : last_block.value_or(Block::households);
    // The 2008-2012 hours have no panel; the 2013-2017 ones do.
    if (block == Block::earlier_hours)
        block = Block::hours;
    panel(block).button->click();
    if (!meaning && overview != nullptr && last_found == county)
        status->show_message(
            status->message() + u'\n' +
            tr("The overview shows “%1”; no panel here holds it.").arg(overview->shown_measure_title()));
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
    share_look_up(county, nullptr);
}

void Projapp::share_look_up(std::size_t county, const QWidget *found_in)
{
    last_found = county;
    if (overview != nullptr)
        overview->mark_looked_up(county);
    if (compare != nullptr)
        compare->mark_looked_up(county);
    if (trends != nullptr && trends != found_in)
        trends->show_county(county);
    if (profile != nullptr && profile != found_in)
        profile->show_county(county);
}
