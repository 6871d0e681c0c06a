// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The county outlines' tab-separated source as the build reads it: the map
// unit, a header line, then per county in table order its name, FIPS code,
// land area, label point and outline. Shared by the tools that embed the
// outlines and what follows from them.

#include "embed_source.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline constexpr std::string_view unit_key = "metres_per_map_unit";
inline constexpr std::string_view header = "county\tfips\tland_area\tlabel\toutline";
inline constexpr std::size_t cells_per_line = 5;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Shape {
    std::string fips;
    std::uint64_t land_area = 0;
    Point label;
    std::vector<Point> outline;
};

// The whole of text as a decimal number in the range of T; a sign only where T has one.
template <typename T> inline bool parse_number(std::string_view text, T &value)
{
    const char *const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// "x,y" in whole map units.
inline bool parse_point(std::string_view text, Point &point)
{
    const std::vector<std::string_view> parts = split(text, ',');
    return parts.size() == 2 && parse_number(parts[0], point.x) && parse_number(parts[1], point.y);
}

inline bool is_fips(std::string_view text)
{
    return text.size() == 5 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline bool read_shape(const std::string &source, std::size_t number, const std::vector<std::string_view> &cells,
                       Shape &shape)
{
    shape.fips = cells[1];
    if (!is_fips(cells[1]))
        return fail(source, number, "FIPS code \"" + shape.fips + "\" is not five digits");
    if (!parse_number(cells[2], shape.land_area))
        return fail(source, number, "land area \"" + std::string(cells[2]) + "\" is not a whole number");
    if (!parse_point(cells[3], shape.label))
        return fail(source, number, "label \"" + std::string(cells[3]) + "\" is not a point x,y");
    const std::vector<std::string_view> points = split(cells[4], ' ');
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!parse_point(points[i], shape.outline.emplace_back()))
            return fail(source, number,
                        "outline point " + std::to_string(i + 1) + " \"" + std::string(points[i]) +
                            "\" is not a point x,y");
    }
    if (shape.outline.size() < 3)
        return fail(source, number, "the outline has fewer than three points");
    return true;
}

// The source: the map unit, a header line, then per county in table order
// its name, FIPS code, land area, label point and outline.
inline bool read_shapes(const std::string &source, const std::vector<std::string> &names, std::uint32_t &unit,
                        std::vector<Shape> &shapes)
{
    std::vector<std::string> lines;
    if (!read_lines(source, lines))
        return false;
    const std::vector<std::string_view> unit_cells = split(lines.empty() ? std::string_view() : lines[0], '\t');
    if (unit_cells.size() != 2 || unit_cells[0] != unit_key || !parse_number(unit_cells[1], unit) || unit == 0)
        return fail(source, 1, "does not give the metres_per_map_unit as a positive whole number");
    if (lines.size() < 2 || lines[1] != header)
        return fail(source, 2, "is not the header line");
    std::vector<std::string_view> cells;
    for (std::size_t number = 3; number <= lines.size(); ++number) {
        if (!split_cells(source, number, lines[number - 1], cells_per_line, cells) ||
            !is_table_county(source, number, cells[0], names, shapes.size()) ||
            !read_shape(source, number, cells, shapes.emplace_back()))
            return false;
    }
    if (shapes.size() != names.size())
        return fail(source, shapes.size() + 2, "the outlines do not cover every county");
    return true;
}
