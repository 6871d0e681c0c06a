// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Works out from the county outlines, data/county_shapes.tsv, which counties
// share a border, and writes the lists as a C++ source file of constant data.
// Two counties are neighbours where their outlines have an edge in common:
// two consecutive points, walked either way. The outlines keep each shared
// border common to both counties point for point, so no tolerance is needed,
// and counties that meet at a single corner are not neighbours. The build
// stops, naming the county, where the outlines break that: an edge borne by
// more than two counties, a county with no neighbour, lists that are not
// symmetric, or edges borne by one county that do not close into one ring,
// the state's border (a border drawn apart in its two counties, or a gap).
#include "shapes_source.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<std::int32_t, std::int32_t>;
using Edge = std::pair<Key, Key>; // its lesser end first

Key key(const Point &p)
{
    return {p.x, p.y};
}

std::string point_text(const Key &p)
{
    return std::to_string(p.first) + ',' + std::to_string(p.second);
}

// A county's line in the source: after the unit and header lines.
std::size_t line_of(std::size_t county)
{
    return county + 3;
}

// Each edge of positive length of every outline, with the counties that bear
// it (a county twice if its outline runs along the edge twice).
std::map<Edge, std::vector<std::size_t>> edge_bearers(const std::vector<Shape> &shapes)
{
    std::map<Edge, std::vector<std::size_t>> bearers;
    for (std::size_t county = 0; county < shapes.size(); ++county) {
        const std::vector<Point> &ring = shapes[county].outline;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Key a = key(ring[i]);
            const Key b = key(ring[(i + 1) % ring.size()]);
            if (a != b)
                bearers[std::minmax(a, b)].push_back(county);
        }
    }
    return bearers;
}

bool find_neighbours(const std::string &source, const std::vector<std::string> &names,
                     const std::map<Edge, std::vector<std::size_t>> &bearers, std::vector<std::set<std::size_t>> &lists)
{
    lists.assign(names.size(), {});
    for (const auto &[edge, counties] : bearers) {
        const std::string where = " the edge " + point_text(edge.first) + ' ' + point_text(edge.second);
        if (counties.size() > 2)
            return fail(source, line_of(counties[2]), names[counties[2]] + ": a third county on" + where);
        if (counties.size() == 2 && counties[0] == counties[1])
            return fail(source, line_of(counties[0]), names[counties[0]] + ": its outline runs twice along" + where);
        if (counties.size() == 2) {
            lists[counties[0]].insert(counties[1]);
            lists[counties[1]].insert(counties[0]);
        }
    }
    for (std::size_t county = 0; county < lists.size(); ++county) {
        if (lists[county].empty())
            return fail(source, line_of(county),
                        names[county] + " borders no other county: it shares no edge, at most a corner");
        for (const std::size_t other : lists[county])
            if (!lists[other].contains(county))
                return fail(source, line_of(county),
                            names[county] + " borders " + names[other] + ", but not the other way round");
    }
    return true;
}

// The edges that only one county bears run along the state's border, so they
// must make one ring. Where a shared border's points differ between its two
// counties, or counties leave a gap, those edges branch or make a second ring.
bool state_border_is_one_ring(const std::string &source, const std::vector<std::string> &names,
                              const std::vector<Shape> &shapes, const std::map<Edge, std::vector<std::size_t>> &bearers)
{
    std::map<Key, std::vector<Key>> next;
    std::vector<std::vector<Edge>> unshared(shapes.size());
    for (const auto &[edge, counties] : bearers) {
        if (counties.size() != 1)
            continue;
        next[edge.first].push_back(edge.second);
        next[edge.second].push_back(edge.first);
        unshared[counties[0]].push_back(edge);
    }
    for (std::size_t county = 0; county < shapes.size(); ++county)
        for (const auto &[a, b] : unshared[county])
            for (const Key &end : {a, b})
                if (next[end].size() != 2)
                    return fail(
                        source, line_of(county),
                        names[county] + ": at " + point_text(end) +
                            " its outline parts from its neighbour's: a border drawn apart in its two counties");
    if (next.empty())
        return fail(source, shapes.size() + 2, "no edge of the outlines is on the state's border");
    // Walk the ring from a point of it; a ring passes each of its points once.
    std::set<Key> walked;
    Key previous = next.begin()->first;
    Key at = next.at(previous).front();
    walked.insert(previous);
    while (walked.insert(at).second) {
        const std::vector<Key> &ends = next.at(at);
        const Key onward = ends[0] == previous ? ends[1] : ends[0];
        previous = std::exchange(at, onward);
    }
    for (std::size_t county = 0; county < shapes.size(); ++county)
        for (const auto &[a, b] : unshared[county])
            if (!walked.contains(a))
                return fail(source, line_of(county),
                            names[county] + ": the edge " + point_text(a) + ' ' + point_text(b) +
                                " borders no county yet is off the state's border: a gap, or a border drawn apart");
    return true;
}

std::string generated(const std::vector<std::string> &names, const std::vector<std::set<std::size_t>> &lists)
{
    std::size_t total = 0;
    for (const std::set<std::size_t> &list : lists)
        total += list.size();
    std::ostringstream out;
    out << "// Generated from county_shapes.tsv by embed_neighbours: edit that, not this file.\n"
           "#include \"county_neighbours.h\"\n\n"
           "#include <array>\n\n"
           "namespace {\n\n"
           "// By county in table order, one list after another.\n"
           "constinit const std::array<std::size_t, "
        << total << "> lists = {{\n";
    std::ostringstream starts;
    std::size_t start = 0;
    for (std::size_t county = 0; county < lists.size(); ++county) {
        out << "    // " << names[county] << "\n   ";
        for (const std::size_t other : lists[county])
            out << ' ' << other << ',';
        out << '\n';
        starts << start << ", ";
        start += lists[county].size();
    }
    out << "}};\n\n"
           "} // namespace\n\n"
           "extern const std::span<const std::size_t> neighbour_lists;\n"
           "constinit const std::span<const std::size_t> neighbour_lists = lists;\n\n"
           "extern const std::array<std::size_t, county_count + 1> neighbour_starts;\n"
           "constinit const std::array<std::size_t, county_count + 1> neighbour_starts = {{"
        << starts.str() << start << "}};\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_neighbours SHAPES.tsv TABLE.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::string source = argv[1];
    std::vector<std::string> names;
    std::uint32_t unit = 0;
    std::vector<Shape> shapes;
    if (!read_county_names(argv[2], names) || !read_shapes(source, names, unit, shapes))
        return 1;
    const std::map<Edge, std::vector<std::size_t>> bearers = edge_bearers(shapes);
    std::vector<std::set<std::size_t>> lists;
    if (!find_neighbours(source, names, bearers, lists) || !state_border_is_one_ring(source, names, shapes, bearers))
        return 1;
    return write_generated(argv[3], generated(names, lists)) ? 0 : 1;
}
