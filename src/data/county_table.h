// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The county table built into the program: one code row, one unit row, then
// one row per Illinois county, every cell the display text the window shows.
// The table is constant data generated at build time from
// data/county_table.tsv; nothing here allocates, parses or depends on a
// toolkit, so the lookup stays a plain scan over string views.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t column_count = 52;
inline constexpr std::size_t county_count = 102;
inline constexpr std::size_t first_county_row = 2; // after the code and unit rows

// The first column of each block of figures in a county row; columns 1-3 hold
// the household counts. Each block is three race groups of three activities.
inline constexpr std::size_t hours_column = 5;          // hours, 2013-2017
inline constexpr std::size_t earlier_hours_column = 17; // hours, 2008-2012
inline constexpr std::size_t growth_column = 29;        // growth rates
inline constexpr std::size_t money_column = 41;         // money values, 2013-2017

// Every text of the table, one after another. The rows hold where each of
// their texts begins here and how long it is, not a pointer to it: a table of
// pointers would be rewritten by the loader at every start, some 90 KiB of
// pages each process would then hold on its own.
extern const std::string_view table_texts;

// A text of table_texts.
struct TextPlace {
    std::uint32_t start;
    std::uint32_t length;

    std::string_view text() const { return table_texts.substr(start, length); }
};

// One row of the table: its 52 cell texts, column 0 first.
struct CountyRow {
    std::array<TextPlace, column_count> cells;

    std::string_view operator[](std::size_t column) const { return cells[column].text(); }
    std::string_view at(std::size_t column) const { return cells.at(column).text(); }
};
using CountyTable = std::array<CountyRow, first_county_row + county_count>;

// The whole table; column 0 of a county row is its name.
extern const CountyTable dat;

// The county names in table order: the lookup's keys.
extern const std::array<std::string_view, county_count> geo;

// The first county row, in table order, whose name contains text exactly as
// typed (case, spaces and punctuation all count); nullptr when none does.
const CountyRow *cty_find(std::string_view text);
