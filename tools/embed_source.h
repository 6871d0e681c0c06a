// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the build's embedders share: the table's layout as the program itself
// is compiled with it, how they read a source's lines and the table's
// counties, how they stop the build on a malformed line, and how they write
// the generated source and the texts in it.

#include "county_table.h" // first_county_row, column_count, county_count

#include <cstddef>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parts of text between separators: one more than there are separators.
inline std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Says what is wrong with a line of a source, as a compiler would; always false.
inline bool fail(const std::string &source, std::size_t line, const std::string &why)
{
    std::cerr << source << ':' << line << ": error: " << why << '\n';
    return false;
}

// Writes the generated source.
inline bool write_generated(const std::string &output, const std::string &text)
{
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
        return fail(output, 0, "cannot write the generated source");
    return true;
}

// Text as a C++ string literal. The sources are printable ASCII, so only
// quotes and backslashes need escaping.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// The lines of a source, without their ends; line n of the file is lines[n - 1].
// Stops at a byte that is neither printable ASCII nor a tab.
inline bool read_lines(const std::string &source, std::vector<std::string> &lines)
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
        lines.push_back(std::move(line));
    }
    return true;
}

// The tab-separated cells of a source's line; false when there are not count of them.
inline bool split_cells(const std::string &source, std::size_t number, std::string_view line, std::size_t count,
                        std::vector<std::string_view> &cells)
{
    cells = split(line, '\t');
    if (cells.size() != count)
        return fail(source, number, "has " + std::to_string(cells.size()) + " cells, not " + std::to_string(count));
    return true;
}

// Every line of a source, each of count cells.
inline bool read_rows(const std::string &source, std::size_t count, std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::string> lines;
    if (!read_lines(source, lines))
        return false;
    std::vector<std::string_view> cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!split_cells(source, i + 1, lines[i], count, cells))
            return false;
        rows.emplace_back(cells.begin(), cells.end());
    }
    return true;
}

// Every line of a source headed as given: the header first, then rows of as many cells.
inline bool read_headed_rows(const std::string &source, std::span<const std::string_view> header,
                             const std::string &what, std::vector<std::vector<std::string>> &rows)
{
    if (!read_rows(source, header.size(), rows))
        return false;
    for (std::size_t c = 0; c < header.size(); ++c)
        if (rows.empty() || rows[0][c] != header[c])
            return fail(source, 1, "the header is not that of " + what);
    return true;
}

// The county table: its heading rows, then a row per county.
inline bool read_table(const std::string &table, std::vector<std::vector<std::string>> &rows)
{
    constexpr std::size_t row_count = first_county_row + county_count;
    if (!read_rows(table, column_count, rows))
        return false;
    if (rows.size() != row_count)
        return fail(table, rows.size(),
                    "the table has " + std::to_string(rows.size()) + " lines, not " + std::to_string(row_count));
    return true;
}

// The county names of the table, in its order.
inline std::vector<std::string> county_names(const std::vector<std::vector<std::string>> &table)
{
    std::vector<std::string> names;
    for (std::size_t row = first_county_row; row < table.size(); ++row)
        names.push_back(table[row].front());
    return names;
}

inline bool read_county_names(const std::string &table, std::vector<std::string> &names)
{
    std::vector<std::vector<std::string>> rows;
    if (!read_table(table, rows))
        return false;
    names = county_names(rows);
    return true;
}

// Whether a source's line names the table's county at index county: the
// sources list the counties in the table's order, as the program indexes them
// alike. Says otherwise.
inline bool is_table_county(const std::string &source, std::size_t line, std::string_view name,
                            const std::vector<std::string> &names, std::size_t county)
{
    if (county >= names.size())
        return fail(source, line, "is one county more than the table has");
    if (name != names[county])
        return fail(source, line, '"' + std::string(name) + "\" is not the table's county \"" + names[county] + '"');
    return true;
}
