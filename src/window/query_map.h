// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each query shows where: a query copies chosen columns of a county row
// into chosen result cells, optionally behind a fixed prefix.

#include <array>
#include <cstddef>
#include <string_view>

// The window's four panels, one per button.
enum class Panel { households, hours, growth, money };

struct QueryEntry {
    std::size_t table_column;
    int row;
    int column;
    std::string_view prefix;
};

// The household counts: white, black and other races, each in column 1.
constexpr std::array<QueryEntry, 3> household_map(int white_row, int black_row, int other_row)
{
    return {{{1, white_row, 1, {}}, {2, black_row, 1, {}}, {3, other_row, 1, {}}}};
}

inline constexpr int panel_races = 3;         // rows: white, black, other races
inline constexpr int panel_activities = 3;    // columns: socializing, volunteering, civic obligations
inline constexpr std::size_t panel_cells = 9; // panel_races * panel_activities
inline constexpr std::size_t race_stride = 4; // three figures and an empty separator column

// A three-by-three panel: race r's activity a is table column
// base + 4r + a, shown at grid row first_row + r, grid column a + 1.
constexpr std::array<QueryEntry, panel_cells> panel_map(std::size_t base, int first_row, std::string_view prefix)
{
    std::array<QueryEntry, panel_cells> map{};
    std::size_t entry = 0;
    for (int r = 0; r < panel_races; ++r) {
        for (int a = 0; a < panel_activities; ++a)
            map.at(entry++) = {base + race_stride * std::size_t(r) + std::size_t(a), first_row + r, a + 1, prefix};
    }
    return map;
}
