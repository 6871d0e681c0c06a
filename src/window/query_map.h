// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each query shows where: a query copies chosen columns of a county row
// into chosen result cells, optionally behind a fixed prefix. The columns and
// the prefix are the data's (figure_columns.h); the grid rows the window's.

#include "figure_columns.h"

#include <array>
#include <cstddef>
#include <string_view>

struct QueryEntry {
    std::size_t table_column;
    int row;
    int column;
    std::string_view prefix;
};

inline constexpr int panel_races = int(race_count);          // rows: white, black, other races
inline constexpr int panel_activities = int(activity_count); // columns: socializing, volunteering, civic obligations
inline constexpr std::size_t panel_cells = race_count * activity_count;

// The household counts: white, black and other races, each in column 1.
constexpr std::array<QueryEntry, race_count> household_map(int white_row, int black_row, int other_row)
{
    const std::array rows{white_row, black_row, other_row};
    std::array<QueryEntry, race_count> map{};
    for (std::size_t race = 0; race < race_count; ++race)
        map.at(race) = {figure_column(Block::households, race), rows.at(race), 1, block_prefix(Block::households)};
    return map;
}

// A three-by-three panel of a block: race r's activity a shown at grid row
// first_row + r, grid column a + 1, behind the block's prefix.
constexpr std::array<QueryEntry, panel_cells> panel_map(Block block, int first_row)
{
    std::array<QueryEntry, panel_cells> map{};
    for (std::size_t r = 0; r < race_count; ++r) {
        for (std::size_t a = 0; a < activity_count; ++a) {
            map.at(r * activity_count + a) = {figure_column(block, r, a), first_row + int(r), int(a) + 1,
                                              block_prefix(block)};
        }
    }
    return map;
}
