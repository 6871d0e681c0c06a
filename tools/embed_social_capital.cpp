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
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks the indicator descriptions and the county figures, and writes them as constant tables
// that share one long string of figure texts. The source is read whole: its first lines describe
// the indicators, one property per line, and the rest hold one county each. main has
// check_descriptions pass the first part before turning its columns into Indicator initializers,
// then converts each figure with read_figure and records where its text lies. The output is
// written only once every county has been matched.
constexpr std::size_t cell_count = 2 + indicator_count; // name, FIPS code, figures

// The lines describing the indicators, in order, by the name in their first cell.
constexpr std::array<std::string_view, 9> description_rows{"key",  "name",      "group",          "source",    "year",
                                                           "unit", "direction", "direction_text", "definition"};
// The index of "direction" in description_rows, to be kept in step with it: this row is written as
// an enumerator, the others as texts.
constexpr std::size_t direction_row = 6;

// A figure's text read as a number: the whole text, finite.
bool read_figure(std::string_view text, double &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the isfinite test. An empty text fails here,
    // so main handles empty cells before calling.
    return error == std::errc() && stop == end && std::isfinite(value);
}

// Needs at least as many lines as description_rows has entries, which main makes sure of first.
bool check_descriptions(const std::string &source, const std::vector<std::vector<std::string>> &lines)
{
    std::set<std::string> keys;
    for (std::size_t row = 0; row < description_rows.size(); ++row) {
        const std::vector<std::string> &cells = lines.at(row);
        if (cells[0] != description_rows.at(row) || cells[1] != (row == 0 ? "fips" : ""))
            return fail(source, row + 1, "is not the \"" + std::string(description_rows.at(row)) + "\" line");
        for (std::size_t c = 2; c < cell_count; ++c) {
            // c - 1 counts the indicators from one: column 2 is indicator 1.
            if (cells[c].empty())
                return fail(source, row + 1, "indicator " + std::to_string(c - 1) + " has no " + cells[0]);
            if (row == 0 && !keys.insert(cells[c]).second)
                return fail(source, row + 1, "key \"" + cells[c] + "\" comes twice");
            // The word is pasted behind Direction:: in the output, so another word would otherwise
            // show up only when the generated source is compiled.
            if (row == direction_row && cells[c] != "higher_more" && cells[c] != "higher_less")
                return fail(source, row + 1, "unknown direction \"" + cells[c] + '"');
        }
    }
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
    if (!read_rows(source, cell_count, lines) || !read_county_names(argv[2], names))
        return 1;
    if (lines.size() < description_rows.size())
        return fail(source, lines.size(), "does not describe every indicator"), 1;
    if (!check_descriptions(source, lines))
        return 1;

    std::ostringstream out;
    out << "// Generated from social_capital.tsv by embed_social_capital: edit that, not this file.\n"
           "#include \"social_capital_figures.h\"\n\n"
           "constinit const std::array<Indicator, indicator_count> indicators = {{\n";
    // Each column of the source becomes one Indicator. Its fields are initialized by position, so
    // the order of description_rows must be that of the struct's members.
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
        if (!is_table_county(source, line + 1, cells[0], names, county))
            return 1;
        figures << "    {{";
        for (std::size_t c = 2; c < cell_count; ++c) {
            // An empty cell is allowed and keeps the value 0; its text length of 0 tells it from a
            // measured "0", whose length is 1.
            double value = 0;
            if (!cells[c].empty() && !read_figure(cells[c], value))
                return fail(source, line + 1, lines[0][c] + " \"" + cells[c] + "\" is not a number"), 1;
            std::array<char, 32> number{};
            // Seventeen significant digits bring back the same double when the output is compiled,
            // and even the longest such number fits in 32 characters.
            std::snprintf(number.data(), number.size(), "%.17g", value);
            // The text's start is the length of texts before this cell is appended, so the append
            // must come after. With "12.5" and "7" as the first cells, the entries are {12.5, 0,
            // 4} and {7, 4, 1}, and texts is "12.57".
            figures << (c > 2 ? ", " : "") << '{' << number.data() << ", " << texts.size() << ", " << cells[c].size()
                    << '}';
            texts += cells[c];
        }
        figures << "}},\n";
    }
    // A surplus county has already failed in is_table_county, so a difference here means too few.
    if (lines.size() != description_rows.size() + county_count)
        return fail(source, lines.size(), "the table's last counties are missing"), 1;
    // The generated view takes sizeof all_texts - 1 to leave out the literal's terminating null,
    // so that its length is that of texts.
    out << "namespace {\n\nconstinit const char all_texts[] = " << quoted(texts)
        << ";\n\n} // namespace\n\n"
           "constinit const std::string_view social_capital_texts(all_texts, sizeof all_texts - 1);\n\n"
           "constinit const std::array<std::array<SocialCapitalFigure, indicator_count>, county_count> "
           "social_capital_figures = {{\n"
        << figures.str() << "}};\n";

    return write_generated(argv[3], out.str()) ? 0 : 1;
}
