// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the build's embedders share: the table's layout as the program itself
// is compiled with it, how they split a source's lines, and how they stop the
// build on a malformed line.

#include "county_table.h" // first_county_row, column_count, county_count

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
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
