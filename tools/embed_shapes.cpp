// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the county outlines' tab-separated source into a C++ source file of
// constant data, so that the program carries its map and reads no file. The
// counties must stand in the table's order, as the map is indexed like the
// table. A malformed source stops the build with a message that names the line.
#include "shapes_source.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t points_per_output_line = 8;

std::string point_text(const Point &point)
{
    return '{' + std::to_string(point.x) + ", " + std::to_string(point.y) + '}';
}

std::string generated(std::uint32_t unit, const std::vector<std::string> &names, const std::vector<Shape> &shapes)
{
    std::ostringstream out;
    out << "// Generated from county_shapes.tsv by embed_shapes: edit that, not this file.\n"
           "#include \"county_shapes.h\"\n\n"
           "namespace {\n";
    Point min = shapes.front().outline.front();
    Point max = min;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::vector<Point> &outline = shapes[i].outline;
        out << "\n// " << names[i] << "\nconstinit const std::array<MapPoint, " << outline.size() << "> outline_" << i
            << " = {{";
        for (std::size_t p = 0; p < outline.size(); ++p) {
            out << (p % points_per_output_line ? " " : "\n    ") << point_text(outline[p]) << ',';
            min = {std::min(min.x, outline[p].x), std::min(min.y, outline[p].y)};
            max = {std::max(max.x, outline[p].x), std::max(max.y, outline[p].y)};
        }
        out << "\n}};\n";
    }
    out << "\n} // namespace\n\nconstinit const double metres_per_map_unit = " << unit
        << ";\n\nconstinit const std::array<CountyShape, county_count> county_shapes = {{\n";
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape &shape = shapes[i];
        out << "    {\"" << shape.fips << "\", outline_" << i << ", " << point_text(shape.label) << ", "
            << shape.land_area << "ULL},\n";
    }
    out << "}};\n\nconstinit const MapExtent map_extent = {" << point_text(min) << ", " << point_text(max) << "};\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_shapes SHAPES.tsv TABLE.tsv OUTPUT.cpp\n";
        return 2;
    }
    std::vector<std::string> names;
    std::uint32_t unit = 0;
    std::vector<Shape> shapes;
    if (!read_county_names(argv[2], names) || !read_shapes(argv[1], names, unit, shapes))
        return 1;

    return write_generated(argv[3], generated(unit, names, shapes)) ? 0 : 1;
}
