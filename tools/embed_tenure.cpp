// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns every county's owner-occupied households and Hispanic householders in
// the nine survey releases, data/release_tenure.tsv, into a C++ source file of
// constant data. The counties must be the table's, in its order, each with
// the nine releases oldest first; every figure a whole number, no group with
// more owners than households and none with more households than there are
// in all. A malformed line stops the build with a message naming it.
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

constexpr std::array<std::string_view, 7> header{"county", "release",     "all",     "all_owner",
                                                 "black",  "black_owner", "hispanic"};
// The counts' cells, in the order of the header.
enum Cell : std::size_t { all = 2, all_owner, black, black_owner, hispanic };

bool read_count(std::string_view text, std::uint32_t &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

std::string release_text(const SurveyRelease &release)
{
    return std::to_string(release.first_year) + '-' + std::to_string(release.last_year);
}

// Whether the count in cell part is at most the one in cell whole; says otherwise.
bool fits(const std::string &source, std::size_t line, const std::array<std::uint32_t, header.size()> &counts,
          Cell part, Cell whole)
{
    if (counts.at(part) <= counts.at(whole))
        return true;
    return fail(source, line,
                std::string(header.at(part)) + ' ' + std::to_string(counts.at(part)) + " is more than " +
                    std::string(header.at(whole)) + ' ' + std::to_string(counts.at(whole)));
}

// One line as a ReleaseTenure initializer; empty on a malformed line.
std::string figures(const std::string &source, std::size_t line, const std::vector<std::string> &cells)
{
    std::array<std::uint32_t, header.size()> counts{};
    for (std::size_t c = all; c < header.size(); ++c)
        if (!read_count(cells[c], counts.at(c)))
            return fail(source, line, std::string(header.at(c)) + " \"" + cells[c] + "\" is not a whole number"), "";
    if (!fits(source, line, counts, all_owner, all) || !fits(source, line, counts, black_owner, black) ||
        !fits(source, line, counts, black, all) || !fits(source, line, counts, black_owner, all_owner) ||
        !fits(source, line, counts, hispanic, all))
        return {};
    return "{{" + std::to_string(counts[all]) + ", " + std::to_string(counts[all_owner]) + "}, {" +
           std::to_string(counts[black]) + ", " + std::to_string(counts[black_owner]) + "}, " +
           std::to_string(counts[hispanic]) + '}';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_tenure TENURE.tsv TABLE.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::string source = argv[1];
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> names;
    if (!read_headed_rows(source, header, "the tenure", lines) || !read_county_names(argv[2], names))
        return 1;

    std::ostringstream out;
    out << "// Generated from release_tenure.tsv by embed_tenure: edit that, not this file.\n"
           "#include \"release_tenure.h\"\n\n"
           "#include <array>\n\n"
           "// By county, then release.\n"
           "extern const std::array<std::array<ReleaseTenure, release_count>, county_count> release_tenures;\n"
           "constinit const std::array<std::array<ReleaseTenure, release_count>, county_count> release_tenures = "
           "{{\n";
    // Each line in its place, checked before the count of lines so that a
    // line out of order is named.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::size_t county = (line - 1) / release_count;
        const std::size_t release = (line - 1) % release_count;
        const std::vector<std::string> &cells = lines[line];
        if (!is_table_county(source, line + 1, cells[0], names, county))
            return 1;
        if (cells[1] != release_text(survey_releases.at(release)))
            return fail(source, line + 1,
                        "release \"" + cells[1] + "\" is not " + release_text(survey_releases.at(release))),
                   1;
        const std::string row = figures(source, line + 1, cells);
        if (row.empty())
            return 1;
        if (release == 0)
            out << "    {{\n";
        out << "        " << row << ",\n";
        if (release + 1 == release_count)
            out << "    }},\n";
    }
    if (lines.size() != 1 + county_count * release_count)
        return fail(source, lines.size(), "not every county has the nine releases"), 1;
    out << "}};\n";
    return write_generated(argv[3], out.str()) ? 0 : 1;
}
