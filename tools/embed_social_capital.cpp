// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the counties' measured social capital, data/social_capital.tsv, into
// a C++ source file of constant data: the indicators' descriptions, then
// every figure with its text. The counties must be the table's, in its order;
// a malformed line stops the build with a message that names it.
#include "embed_source.h"
#include "social_capital.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t cell_count = 2 + indicator_count; // name, FIPS code, figures

// The lines describing the indicators, in order, by the name in their first cell.
constexpr std::array<std::string_view, 9> description_rows{"key",  "name",      "group",          "source",    "year",
                                                           "unit", "direction", "direction_text", "definition"};
constexpr std::size_t direction_row = 6;

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// The lines of a tab-separated file, split into cells; false when a line
// holds a byte that is not printable ASCII.
bool read_lines(const std::string &source, std::vector<std::vector<std::string>> &lines)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return fail(source, 0, "cannot open it");
    std::string line;
    while (std::getline(in, line)) {
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            if (c != '\t' && (byte < 0x20 || byte > 0x7e)) {
                std::ostringstream why;
                why << "byte 0x" << std::hex << int(byte) << " is not printable ASCII";
                return fail(source, lines.size() + 1, why.str());
            }
        }
        const std::vector<std::string_view> cells = split(line, '\t');
        lines.emplace_back(cells.begin(), cells.end());
    }
    return true;
}

// A figure's text read as a number: the whole text, finite.
bool read_figure(std::string_view text, double &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

bool check_descriptions(const std::string &source, const std::vector<std::vector<std::string>> &lines)
{
    std::set<std::string> keys;
    for (std::size_t row = 0; row < description_rows.size(); ++row) {
        const std::vector<std::string> &cells = lines.at(row);
        if (cells[0] != description_rows.at(row) || cells[1] != (row == 0 ? "fips" : ""))
            return fail(source, row + 1, "is not the \"" + std::string(description_rows.at(row)) + "\" line");
        for (std::size_t c = 2; c < cell_count; ++c) {
            if (cells[c].empty())
                return fail(source, row + 1, "indicator " + std::to_string(c - 1) + " has no " + cells[0]);
            if (row == 0 && !keys.insert(cells[c]).second)
                return fail(source, row + 1, "key \"" + cells[c] + "\" comes twice");
            if (row == direction_row && cells[c] != "higher_more" && cells[c] != "higher_less")
                return fail(source, row + 1, "unknown direction \"" + cells[c] + '"');
        }
    }
    return true;
}

// The county names of the table, in its order.
bool read_table_names(const std::string &table, std::vector<std::string> &names)
{
    std::vector<std::vector<std::string>> lines;
    if (!read_lines(table, lines))
        return false;
    if (lines.size() != first_county_row + county_count)
        return fail(table, lines.size(), "the table does not have " + std::to_string(county_count) + " counties");
    for (std::size_t row = first_county_row; row < lines.size(); ++row)
        names.push_back(lines[row][0]);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_social_capital SOCIAL_CAPITAL.tsv TABLE.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::string source = argv[1];
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> names;
    if (!read_lines(source, lines) || !read_table_names(argv[2], names))
        return 1;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].size() != cell_count)
            return fail(source, line + 1,
                        "has " + std::to_string(lines[line].size()) + " cells, not " + std::to_string(cell_count)),
                   1;
    }
    if (lines.size() < description_rows.size())
        return fail(source, lines.size(), "does not describe every indicator"), 1;
    if (!check_descriptions(source, lines))
        return 1;

    std::ostringstream out;
    out << "// Generated from social_capital.tsv by embed_social_capital: edit that, not this file.\n"
           "#include \"social_capital_figures.h\"\n\n"
           "constinit const std::array<Indicator, indicator_count> indicators = {{\n";
    for (std::size_t c = 2; c < cell_count; ++c) {
        out << "    {";
        for (std::size_t row = 0; row < description_rows.size(); ++row) {
            const std::string &text = lines[row][c];
            out << (row ? ", " : "")
                << (row == direction_row ? "Direction::" + text : "std::string_view(" + quoted(text) + ')');
        }
        out << "},\n";
    }
    out << "}};\n\n";

    std::string texts;
    std::ostringstream figures;
    for (std::size_t line = description_rows.size(); line < lines.size(); ++line) {
        const std::size_t county = line - description_rows.size();
        const std::vector<std::string> &cells = lines[line];
        if (county >= county_count)
            return fail(source, line + 1, "is one county more than the table has"), 1;
        if (cells[0] != names[county])
            return fail(source, line + 1, '"' + cells[0] + "\" is not the table's county \"" + names[county] + '"'), 1;
        figures << "    {{";
        for (std::size_t c = 2; c < cell_count; ++c) {
            double value = 0;
            if (!cells[c].empty() && !read_figure(cells[c], value))
                return fail(source, line + 1, lines[0][c] + " \"" + cells[c] + "\" is not a number"), 1;
            std::array<char, 32> number{};
            std::snprintf(number.data(), number.size(), "%.17g", value);
            figures << (c > 2 ? ", " : "") << '{' << number.data() << ", " << texts.size() << ", " << cells[c].size()
                    << '}';
            texts += cells[c];
        }
        figures << "}},\n";
    }
    if (lines.size() != description_rows.size() + county_count)
        return fail(source, lines.size(), "the table's last counties are missing"), 1;
    out << "namespace {\n\nconstinit const char all_texts[] = " << quoted(texts)
        << ";\n\n} // namespace\n\n"
           "constinit const std::string_view social_capital_texts(all_texts, sizeof all_texts - 1);\n\n"
           "constinit const std::array<std::array<SocialCapitalFigure, indicator_count>, county_count> "
           "social_capital_figures = {{\n"
        << figures.str() << "}};\n";

    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file)
        return fail(argv[3], 0, "cannot write the generated source"), 1;
    return 0;
}
