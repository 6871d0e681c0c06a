// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's one window. Projapp lays out a fixed grid on the top-level
// widget it is given: a heading, the county entry, four query buttons with
// their row labels and column headers, and 30 result cells. Each button runs
// the same query procedure with its own query map: read the entry, find the
// county, copy the mapped cells of its row into the result cells. The window
// holds no county data; it asks cty_find for a row and shows its texts.
//
// Around the grid, never in its place: a menu bar above it (help, the
// overview), a status beside the entry in cells the grid leaves free (which
// county the panels show, or that none was found, with the county meant on
// offer), fainter panels for an earlier county, tooltips, copy menus, and
// what screen readers are told. It opens the overview of all counties
// beside it (src/overview), which may ask it to look a county up, and a
// county's trends across the survey releases (src/trends) and its profile
// (src/profile), which follow it.
//
// The names the program keeps from its design: Projapp, its fields master,
// frame4, cty, the buttons b1-b4 and the grid rows pop, W, B, othr, time,
// w2017, b2017, othr2017, chngsc, fiveyr, bchng, othrchng, mv2017, bmv2017,
// omv2017; put_cell; the handlers cty_c, tspent, Over and prod; and in
// src/data dat, geo and cty_find. Everything else is named for what it does.
// Which file holds which member: main_window.cpp lays out the grid
// (constructor, put_cell, the add_ helpers); queries.cpp runs the queries (the
// handlers, run_query); panel_text.cpp words a panel for copies and screen
// readers; lookup_feedback.cpp says beside the entry what a query found and
// fades panels of other counties; overview_link.cpp opens the overview and
// the comparison of measures, and looks up what they ask for; trends_link.cpp
// opens the trends across survey releases; profile_link.cpp the county
// profile; help_windows.cpp opens help and About.

#include "figure_columns.h"
#include "query_map.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

class CountyEntry;
class LookupStatus;
class QDialog;
class QGridLayout;
class QLayout;
class QLabel;
class QPushButton;
class QWidget;
class CompareWindow;
class OverviewWindow;
class ProfileWindow;
class TrendsWindow;
class ResultCell;
class ScreenReaderNotice;

// What the program asks of the application as a whole, before its window is
// made: its style and how screen readers are told of its widgets. Called by
// main and by the tests.
void set_up_application();

class Projapp
{
    Q_DECLARE_TR_FUNCTIONS(Projapp)

public:
    // Builds the whole window on master; master's children own every widget.
    explicit Projapp(QWidget &master);

    // Shows text in the result cell at (row, column), replacing what it showed.
    void put_cell(int row, int column, const QString &text);

    // The four buttons' handlers.
    void cty_c();
    void tspent();
    void Over();
    void prod();

    // What surrounds the grid: help on the figures, and on the program.
    void show_figures_help();
    void show_about();

    // The overview of all counties, made on first use; on a figure column's measure if given.
    void show_overview(std::optional<std::size_t> table_column);
    // Any two measures of the counties against each other, made on first use.
    void show_compare();
    // A county's households across the survey releases, made on first use:
    // the county given, or else the one last found when it is made.
    void show_trends(std::optional<std::size_t> county);
    // A county's profile beside the state and its neighbours, made on first
    // use: the county given, or else the one last found when it is made.
    void show_profile(std::optional<std::size_t> county);
    // Looks a county (an index into geo) up as if its name were typed and the
    // button of the panel that shows table_column pressed. A measure no panel
    // holds (none) keeps the panel the window shows now, or the households
    // panel before any query, and the status says where that measure is.
    void look_up(std::size_t county, std::optional<std::size_t> table_column);

private:
    static constexpr int grid_rows = 21;
    static constexpr int grid_columns = 4;

    // What each panel is: the block of figures it shows, its button, the grid
    // row of its first figures and the county it shows (an index into geo;
    // none before its first query). In the window's order.
    struct PanelPlace {
        Block block{};
        QPushButton *button = nullptr;
        int first_row = 0;
        std::optional<std::size_t> county;
    };
    static constexpr std::size_t panel_count = 4;

    void add_menus(QLayout &top);
    QLabel *add_label(int row, int column, const QString &text);
    QPushButton *add_button(int row, const QString &text, void (Projapp::*handler)(), Block block);
    void add_result_cell(int row, int column, Block block, std::size_t table_column);
    // Lays out a panel's three rows from rr on, advancing rr; returns their grid rows.
    std::tuple<int, int, int> add_panel_rows(int &rr, Block block);
    void run_query(std::span<const QueryEntry> map, Block block);
    // What the status beside the entry says after a query, and the panels of
    // other counties than the one just found drawn fainter.
    void report_found(Block block);
    void report_not_found(const QString &typed, Block block);
    void mute_other_counties();
    QString last_found_name() const; // empty before a query has found a county
    PanelPlace &panel(Block block);
    const PanelPlace &panel(Block block) const;
    // The result cells of a panel, row by row.
    std::vector<ResultCell *> panel_cells(const PanelPlace &place) const;
    // A panel's figures, headed by what they are, with its county and period,
    // tab-separated as numbers a spreadsheet reads; empty before its first query.
    QString panel_text(Block block) const;
    // The same for a screen reader to say after a query.
    QString panel_announcement(Block block) const;
    // Puts the county's name in the entry, as if typed: as much of it as shows whole.
    void fill_entry(std::size_t county);
    // A query found the county (an index into geo): the overview marks it.
    void county_found(std::size_t county);
    // A county was looked up, here or in the window found_in (the trends or
    // the profile, whose own entry found it): the overview and Compare mark
    // it, the trends and the profile show it, found_in as it is.
    void share_look_up(std::size_t county, const QWidget *found_in);

    QWidget *master;
    QWidget *frame4;
    QGridLayout *grid;
    CountyEntry *cty;
    QPushButton *b1;
    int pop{};
    int W{}, B{}, othr{};
    QPushButton *b2;
    int time{};
    int w2017{}, b2017{}, othr2017{};
    QPushButton *b3;
    int chngsc{};
    int fiveyr{}, bchng{}, othrchng{};
    QPushButton *b4;
    int mv2017{}, bmv2017{}, omv2017{};

    std::array<PanelPlace, panel_count> panels{{{Block::households, nullptr, 0, {}},
                                                {Block::hours, nullptr, 0, {}},
                                                {Block::growth, nullptr, 0, {}},
                                                {Block::money, nullptr, 0, {}}}};
    std::array<std::array<ResultCell *, grid_columns>, grid_rows> result_cells{};
    ScreenReaderNotice *notice;
    LookupStatus *status;
    QDialog *figures_help = nullptr;       // made when first asked for
    OverviewWindow *overview = nullptr;    // made when first asked for
    CompareWindow *compare = nullptr;      // made when first asked for
    TrendsWindow *trends = nullptr;        // made when first asked for
    ProfileWindow *profile = nullptr;      // made when first asked for
    std::optional<std::size_t> last_found; // the county the last query found, an index into geo
    std::optional<Block> last_block;       // the panel of the last query that found a county
};
