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
// beside it (src/overview), which may ask it to look a county up.

#include "query_map.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <tuple>

class CountyEntry;
class LookupStatus;
class QDialog;
class QGridLayout;
class QLayout;
class QLabel;
class QPushButton;
class QWidget;
class OverviewWindow;
class ScreenReaderNotice;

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
    // Looks a county (an index into geo) up as if its name were typed and the
    // button of the panel that shows table_column pressed.
    void look_up(std::size_t county, std::size_t table_column);

private:
    static constexpr int grid_rows = 21;
    static constexpr int grid_columns = 4;

    static constexpr int panel_count = 4;
    // Where the layout put a panel: its button and the grid row of its first figures.
    struct PanelPlace {
        QPushButton *button;
        int first_row;
    };

    void add_menus(QLayout &top);
    QLabel *add_label(int row, int column, const QString &text);
    QPushButton *add_button(int row, const QString &text, void (Projapp::*handler)(), Panel panel);
    void add_result_cell(int row, int column, Panel panel, const QString &description);
    // Lays out a panel's three rows from rr on, advancing rr; returns their grid rows.
    std::tuple<int, int, int> add_panel_rows(int &rr, Panel panel);
    void run_query(std::span<const QueryEntry> map, Panel panel);
    // What the status beside the entry says after a query, and the panels of
    // other counties than the one just found drawn fainter.
    void report_found(Panel panel);
    void report_not_found(const QString &typed, Panel panel);
    void mute_other_counties();
    QString last_found_name() const; // empty before a query has found a county
    PanelPlace panel_place(Panel panel) const;
    // A panel's figures with their labels and county, tab-separated; empty before its first query.
    QString panel_text(Panel panel) const;
    // The same for a screen reader to say after a query.
    QString panel_announcement(Panel panel) const;
    // Puts the county's name in the entry, as if typed: as much of it as shows whole.
    void fill_entry(std::size_t county);
    // A query found the county (an index into geo): the overview marks it.
    void county_found(std::size_t county);
    // The table column whose figure a panel's cell shows.
    std::size_t figure_column(Panel panel, int row, int column) const;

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

    std::array<std::array<QLabel *, grid_columns>, grid_rows> result_cells{};
    ScreenReaderNotice *notice;
    LookupStatus *status;
    QDialog *figures_help = nullptr; // made when first asked for
    // The county whose figures each panel shows; empty before its first query.
    std::array<QString, panel_count> panel_counties;
    OverviewWindow *overview = nullptr;    // made when first asked for
    std::optional<std::size_t> last_found; // the county the last query found, an index into geo
};
