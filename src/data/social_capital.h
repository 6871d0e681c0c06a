// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// County indices of social capital, to set beside the modelled hours:
// indices and indicators of the Joint Economic Committee (published 2018) and
// of Penn State's rural development centre (2014), each figure as its source
// writes it. Constant data generated at build time from
// data/social_capital.tsv; nothing here allocates or depends on a toolkit.

#include "county_table.h" // county_count

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

inline constexpr std::size_t indicator_count = 13;

// Whether a higher figure means more social capital; violent crime does not.
enum class Direction : unsigned char { higher_more, higher_less };

struct Indicator {
    std::string_view key;    // "jec_county_index"
    std::string_view name;   // "County social capital index"
    std::string_view group;  // "Joint Economic Committee (published 2018)", for grouping in a list
    std::string_view source; // "Joint Economic Committee, Social Capital Project"
    // The year of the figures where the source gives one, "2014", "2012 and
    // 2016"; else only when the source was published, "published 2018".
    std::string_view year;
    std::string_view unit; // "index", "per 1,000 people", "per cent"
    Direction direction;
    std::string_view direction_text; // "higher means more social capital"
    std::string_view definition;     // one sentence
};

extern const std::array<Indicator, indicator_count> indicators;

// An index of several figures, not a count or a rate of its own; the indices
// run either side of 0, their mean over US counties.
inline bool is_index(const Indicator &indicator)
{
    return indicator.unit == "index";
}

// The indicator with this key ("jec_voting"), if any.
std::optional<std::size_t> indicator_of_key(std::string_view key);

// Whether the year is one of the figures rather than the source's publication.
inline bool is_data_year(std::string_view year)
{
    return !year.empty() && year.front() >= '0' && year.front() <= '9';
}

// A county's figure (county an index into geo); none where the source has
// none, or for an index out of range.
std::optional<double> indicator_value(std::size_t indicator, std::size_t county);

// The figure as its source writes it; empty where there is none.
std::string_view indicator_text(std::size_t indicator, std::size_t county);

// Every county's figure of one indicator, in table order: one side of a
// rank correlation.
std::array<std::optional<double>, county_count> indicator_values(std::size_t indicator);
