// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the county table's tab-separated source, and the provenance of its
// counties, into a C++ source file of constant data, so that the program
// carries both and reads no file. A malformed source stops the build with a
// message that names the line.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t row_count = 104;
constexpr std::size_t column_count = 52;
constexpr std::size_t first_county_row = 2;

std::vector<std::string> split_tabs(const std::string &line)
{
    std::vector<std::string> cells(1);
    for (const char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

bool fail(const std::string &source, std::size_t line, const std::string &why)
{
    std::cerr << source << ':' << line << ": error: " << why << '\n';
    return false;
}

bool read_table(const std::string &source, std::vector<std::vector<std::string>> &rows)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return fail(source, 0, "cannot open the table");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t number = rows.size() + 1;
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            if (c != '\t' && (byte < 0x20 || byte > 0x7e)) {
                std::ostringstream why;
                why << "byte 0x" << std::hex << int(byte) << " is not printable ASCII";
                return fail(source, number, why.str());
            }
        }
        rows.push_back(split_tabs(line));
        if (rows.back().size() != column_count)
            return fail(source, number,
                        "has " + std::to_string(rows.back().size()) + " cells, not " + std::to_string(column_count));
    }
    if (rows.size() != row_count)
        return fail(source, rows.size(),
                    "the table has " + std::to_string(rows.size()) + " lines, not " + std::to_string(row_count));
    return true;
}

// One provenance word of the source as the C++ enumerator it stands for.
bool origin_enumerator(const std::string &word, std::string &enumerator)
{
    static const std::array<std::array<std::string, 2>, 3> words{{
        {"published", "Origin::published"},
        {"census", "Origin::census_count"},
        {"estimate", "Origin::estimate"},
    }};
    for (const auto &[from, to] : words) {
        if (word == from) {
            enumerator = to;
            return true;
        }
    }
    return false;
}

// The provenance source: a header line, then per county in table order its
// name and the origin of its 2013-2017 and its 2008-2012 households.
bool read_provenance(const std::string &source, const std::vector<std::vector<std::string>> &table,
                     std::vector<std::array<std::string, 2>> &origins)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return fail(source, 0, "cannot open the provenance");
    std::string line;
    std::getline(in, line); // the header
    for (std::size_t number = 2; std::getline(in, line); ++number) {
        const std::vector<std::string> cells = split_tabs(line);
        const std::size_t county = first_county_row + origins.size();
        if (county >= table.size() || cells.size() != 3 || cells[0] != table[county][0])
            return fail(source, number, "is not the next county of the table with two origins");
        std::array<std::string, 2> row;
        for (std::size_t period = 0; period < 2; ++period) {
            if (!origin_enumerator(cells[period + 1], row.at(period)))
                return fail(source, number, "unknown origin \"" + cells[period + 1] + '"');
        }
        origins.push_back(row);
    }
    if (first_county_row + origins.size() != table.size())
        return fail(source, origins.size() + 1, "the provenance does not cover every county");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_table TABLE.tsv PROVENANCE.tsv OUTPUT.cpp\n";
        return 2;
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::array<std::string, 2>> origins;
    if (!read_table(argv[1], rows) || !read_provenance(argv[2], rows, origins))
        return 1;

    std::ostringstream out;
    out << "// Generated from county_table.tsv and county_provenance.tsv by embed_table:\n"
           "// edit those, not this file.\n"
           "#include \"county_provenance.h\"\n"
           "#include \"county_table.h\"\n\n"
           "constinit const CountyTable dat = {{\n";
    for (const auto &row : rows) {
        out << "    {{";
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? ", " : "") << quoted(row[c]);
        out << "}},\n";
    }
    out << "}};\n\nconstinit const std::array<std::string_view, county_count> geo = {{\n";
    for (std::size_t r = first_county_row; r < rows.size(); ++r)
        out << "    " << quoted(rows[r][0]) << ",\n";
    out << "}};\n\nconstinit const std::array<CountyProvenance, county_count> provenance = {{\n";
    for (const auto &[now, earlier] : origins)
        out << "    {" << now << ", " << earlier << "},\n";
    out << "}};\n";

    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file)
        return fail(argv[3], 0, "cannot write the generated source"), 1;
    return 0;
}
