// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each column of a county row holds, decoded in one place. Column 0 is
// the county's name; columns 1-3 its households by race group; then four
// blocks of nine figures (hours 2013-2017, hours 2008-2012, growth rates,
// money values), each block three race groups of three activities with an
// empty column after each group. Everything that needs a column's meaning,
// or the column of a meaning, asks here rather than counting columns itself.

#include "county_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The kinds of figure a county row holds, one block of columns each.
enum class Block : unsigned char { households, hours, earlier_hours, growth, money };
inline constexpr std::array<Block, 5> blocks{Block::households, Block::hours, Block::earlier_hours, Block::growth,
                                             Block::money};

// The two periods of the survey the figures come from.
enum class Period : unsigned char { years_2013_2017, years_2008_2012 };

// Race groups (0 white, 1 black, 2 other races) and activities (0 socializing,
// 1 volunteering, 2 civic obligations) are counted from 0 everywhere.
inline constexpr std::size_t race_count = 3;
inline constexpr std::size_t activity_count = 3;

// A group of a county's households: one of the race groups, whose value is
// its number as above, or all households together. The one encoding of a race
// group for every figure, the table's and the survey releases' alike.
enum class HouseholdGroup : unsigned char { white, black, other, all };
inline constexpr std::size_t household_group_count = 4;

// A race group (0 white, 1 black, 2 other races) as a group of households, and back.
constexpr HouseholdGroup race_group(std::size_t race)
{
    return HouseholdGroup(race);
}
constexpr std::size_t race_of(HouseholdGroup group)
{
    return std::size_t(group);
}

// The first column of each block.
constexpr std::size_t block_column(Block block)
{
    switch (block) {
    case Block::households: return 1;
    case Block::hours: return hours_column;
    case Block::earlier_hours: return earlier_hours_column;
    case Block::growth: return growth_column;
    case Block::money: return money_column;
    }
    return 0;
}

// What the window puts in front of a block's stored texts: "$" before money values.
constexpr std::string_view block_prefix(Block block)
{
    return block == Block::money ? std::string_view("$") : std::string_view();
}

// A figure column's meaning; households have no activity.
struct ColumnMeaning {
    Block block;
    std::size_t race;
    std::optional<std::size_t> activity;

    friend constexpr bool operator==(const ColumnMeaning &, const ColumnMeaning &) = default;
};

// The column of a block's race group and activity (ignored for households).
constexpr std::size_t figure_column(Block block, std::size_t race, std::size_t activity = 0)
{
    constexpr std::size_t race_stride = activity_count + 1; // three figures and an empty separator
    if (block == Block::households)
        return block_column(block) + race;
    return block_column(block) + race_stride * race + activity;
}

// The meaning of a column; none for the name column, the separators and past the last.
constexpr std::optional<ColumnMeaning> column_meaning(std::size_t column)
{
    constexpr std::size_t race_stride = activity_count + 1;
    if (column >= 1 && column <= race_count)
        return ColumnMeaning{Block::households, column - 1, std::nullopt};
    for (const Block block : blocks) {
        const std::size_t first = block_column(block);
        if (block == Block::households || column < first || column >= first + race_count * race_stride)
            continue;
        const std::size_t offset = column - first;
        if (offset % race_stride == activity_count)
            return std::nullopt; // a separator
        return ColumnMeaning{block, offset / race_stride, offset % race_stride};
    }
    return std::nullopt;
}

// Every figure column of a three-by-three block, race by race and, within a
// race, activity by activity.
constexpr std::array<std::size_t, race_count * activity_count> block_columns(Block block)
{
    std::array<std::size_t, race_count * activity_count> columns{};
    for (std::size_t race = 0; race < race_count; ++race) {
        for (std::size_t activity = 0; activity < activity_count; ++activity)
            columns.at(race * activity_count + activity) = figure_column(block, race, activity);
    }
    return columns;
}

// The periods whose households a block's figures follow from: 2008-2012
// then 2013-2017 for a growth rate, one period otherwise.
std::span<const Period> block_periods(Block block);

// The county row of a county (an index into geo), and the reverse.
const CountyRow &county_row(std::size_t county);
std::size_t county_index(const CountyRow &row);
