// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns every county's households in the nine survey releases,
// data/release_households.tsv, into a C++ source file of constant data. The
// counties must be the table's, in its order, each with the nine releases
// oldest first; a malformed line stops the build with a message naming it.
#include "embed_source.h"
#include "survey_releases.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the releases against the county table and writes two parallel constant tables: the
// figures per household group, and the survey counts behind them. main reads both sources whole,
// then walks the releases once by county and release, so a line's position alone fixes which
// county and release it must name. group turns one race group's cells into initializer text, using
// read_count and origin_code. The output is opened only after the last check, so a malformed
// source leaves it untouched. Cells are addressed by their index in this list, so a change of
// order here means changing the numbers in main too.
constexpr std::array<std::string_view, 15> header{"county",       "release",      "all",           "white_not_hispanic",
                                                  "hispanic",     "black",        "black_origin",  "white",
                                                  "white_origin", "white_lowest", "white_highest", "other",
                                                  "other_origin", "other_lowest", "other_highest"};

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned type,
// and stop == end rejects a tail, so "12,767" fails at its comma. A number too large for 32 bits
// fails as well. On failure value may already hold the leading digits, so use it only after true.
bool read_count(std::string_view text, std::uint32_t &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// An empty result stands for an unknown word, which group reports. A known word is pasted
// unchanged behind Origin::, so it must also be an enumerator's name.
std::string origin_code(std::string_view word)
{
    if (word == "reference" || word == "survey" || word == "estimate")
        return "Origin::" + std::string(word);
    return {};
}

std::string release_text(const SurveyRelease &release)
{
    return std::to_string(release.first_year) + '-' + std::to_string(release.last_year);
}

// One group's figure as a ReleaseHouseholds initializer; empty on a malformed cell.
std::string group(const std::string &source, std::size_t line, const std::vector<std::string> &cells, std::size_t first,
                  bool bounded)
{
    std::uint32_t count = 0;
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;
    // The comma operator drops fail's false and returns the empty string. A success starts with a
    // brace, so main can tell the two apart.
    if (!read_count(cells[first], count))
        return fail(source, line, std::string(header.at(first)) + " \"" + cells[first] + "\" is not a count"), "";
    const std::string origin = origin_code(cells[first + 1]);
    if (origin.empty())
        return fail(source, line, "unknown origin \"" + cells[first + 1] + '"'), "";
    // A figure without bounds is its own lowest and highest. The black group depends on this: it
    // has only cells 5 and 6, and first + 2 would already be white's count in cell 7.
    lowest = highest = count;
    if (bounded && (!read_count(cells[first + 2], lowest) || !read_count(cells[first + 3], highest)))
        return fail(source, line, "the bounds of " + std::string(header.at(first)) + " are not counts"), "";
    if (!(lowest <= count && count <= highest))
        return fail(source, line, std::string(header.at(first)) + " lies outside its bounds"), "";
    // With the test above, this makes both bounds of a survey or reference figure equal to it: 120
    // passes with 120 and 120, not with 110 and 130. An estimate may have equal bounds.
    if (origin != "Origin::estimate" && lowest != highest)
        return fail(source, line, std::string(header.at(first)) + " has bounds but is no estimate"), "";
    return '{' + std::to_string(count) + ", " + origin + ", " + std::to_string(lowest) + ", " +
           std::to_string(highest) + '}';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_releases RELEASES.tsv TABLE.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::string source = argv[1];
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> names;
    if (!read_headed_rows(source, header, "the releases", lines) || !read_county_names(argv[2], names))
        return 1;
    // The loops below index lines directly, so the number of rows must be settled first;
    // read_headed_rows has already settled the cells in each.
    if (lines.size() != 1 + county_count * release_count)
        return fail(source, lines.size(), "not every county has the nine releases"), 1;

    std::ostringstream out;
    out << "// Generated from release_households.tsv by embed_releases: edit that, not this file.\n"
           "#include \"survey_releases.h\"\n\n"
           "// By county, then release: all, white, black, other races (as HouseholdGroup counts them).\n"
           "extern const std::array<std::array<std::array<ReleaseHouseholds, household_group_count>, release_count>, "
           "county_count> release_figures;\n"
           "constinit const std::array<std::array<std::array<ReleaseHouseholds, household_group_count>, "
           "release_count>, county_count> release_figures = {{\n";
    // Both tables are filled in one pass but follow each other in the output, so the second is
    // held here.
    std::ostringstream counts;
    for (std::size_t county = 0; county < county_count; ++county) {
        out << "    {{\n";
        counts << "    {{\n";
        for (std::size_t release = 0; release < release_count; ++release) {
            const std::size_t line = 1 + county * release_count + release;
            const std::vector<std::string> &cells = lines[line];
            if (!is_table_county(source, line + 1, cells[0], names, county))
                return 1;
            if (cells[1] != release_text(survey_releases.at(release)))
                return fail(source, line + 1,
                            "release \"" + cells[1] + "\" is not " + release_text(survey_releases.at(release))),
                       1;
            std::array<std::uint32_t, 3> survey{}; // all, white not Hispanic, Hispanic
            for (std::size_t c = 0; c < survey.size(); ++c)
                if (!read_count(cells[2 + c], survey.at(c)))
                    return fail(source, line + 1,
                                std::string(header.at(2 + c)) + " \"" + cells[2 + c] + "\" is not a count"),
                           1;
            const std::uint32_t all = survey[0];
            if (surveyed_everywhere(HouseholdGroup::black) && cells[6] != "survey")
                return fail(source, line + 1,
                            "black households are survey figures in every release, not \"" + cells[6] + '"'),
                       1;
            // All three are built before the test, so one run can report a fault in each group.
            const std::string black = group(source, line + 1, cells, 5, false);
            const std::string white = group(source, line + 1, cells, 7, true);
            const std::string other = group(source, line + 1, cells, 11, true);
            if (black.empty() || white.empty() || other.empty())
                return 1;
            // In HouseholdGroup's order: the race groups, then all households.
            out << "        {{" << white << ", " << black << ", " << other << ", {" << all << ", Origin::survey, "
                << all << ", " << all << "}}},\n";
            // The order is all, black, white not Hispanic, Hispanic, which is not that of the
            // source's columns.
            counts << "        {" << all << ", " << cells[5] << ", " << survey[1] << ", " << survey[2] << "},\n";
        }
        out << "    }},\n";
        counts << "    }},\n";
    }
    out << "}};\n\n"
           "// By county, then release: the survey figures behind them.\n"
           "extern const std::array<std::array<ReleaseSurveyCounts, release_count>, county_count> release_counts;\n"
           "constinit const std::array<std::array<ReleaseSurveyCounts, release_count>, county_count> release_counts "
           "= {{\n"
        << counts.str() << "}};\n";
    return write_generated(argv[3], out.str()) ? 0 : 1;
}
