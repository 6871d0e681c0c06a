// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_entry.h"
#include "county_table.h"
#include "explanation.h"
#include "figure_texts.h"
#include "figure_words.h"
#include "main_window.h"
#include "result_cell.h"
#include "screen_reader_notice.h"
#include "typed_lookup.h"

void Projapp::run_query(std::span<const QueryEntry> map, Block block)
{
    const std::optional<std::size_t> found = find_typed(cty->text());
    if (!found) {
        report_not_found(cty->text(), block);
        return;
    }
    const std::size_t county = *found;
    const CountyRow &row = county_row(county);
    for (const QueryEntry &entry : map) {
        put_cell(entry.row, entry.column, stored_text(entry.prefix) + stored_text(row[entry.table_column]));
        // Whose figure it now is, for the tooltip and for screen readers.
        explain(*result_cells.at(std::size_t(entry.row)).at(std::size_t(entry.column)),
                figure_description(county, entry.table_column) + u'\n' + figure_meaning(county, entry.table_column));
    }
    panel(block).county = county;
    last_block = block;
    county_found(county);
    report_found(block);
    // The cells change silently; a screen reader user hears what they now show.
    notice->announce(panel_announcement(block));
}

void Projapp::cty_c()
{
    run_query(household_map(W, B, othr), Block::households);
}

void Projapp::tspent()
{
    run_query(panel_map(Block::hours, w2017), Block::hours);
}

void Projapp::Over()
{
    run_query(panel_map(Block::growth, fiveyr), Block::growth);
}

void Projapp::prod()
{
    run_query(panel_map(Block::money, mv2017), Block::money);
}
