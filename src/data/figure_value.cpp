// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>

namespace {

bool all_digits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, in groups of three after the first when commas separate them.
bool is_whole_part(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return all_digits(text);
    if (comma > 3 || !all_digits(text.substr(0, comma)))
        return false;
    for (std::size_t at = comma; at < text.size(); at += 4) {
        if (text[at] != ',' || !all_digits(text.substr(at + 1, 3)) || text.size() - at < 4)
            return false;
    }
    return true;
}

} // namespace

std::optional<double> figure_value(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const std::string_view unsigned_text = text.substr(negative ? 1 : 0);
    const std::size_t point = unsigned_text.find('.');
    const std::string_view whole = unsigned_text.substr(0, point);
    if (!is_whole_part(whole))
        return std::nullopt;
    if (point != std::string_view::npos && !all_digits(unsigned_text.substr(point + 1)))
        return std::nullopt;

    // from_chars wants the digits without separators. The longest figure has
    // eleven characters; anything much longer is not one.
    std::array<char, 32> plain{};
    if (text.size() > plain.size())
        return std::nullopt;
    const char *const plain_end = std::ranges::remove_copy(text, plain.begin(), ',').out;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain_end, value);
    if (error != std::errc() || end != plain_end)
        return std::nullopt;
    return value;
}

std::string figure_number(std::string_view text)
{
    if (!figure_value(text))
        return "NA";
    std::string plain;
    std::ranges::remove_copy(text, std::back_inserter(plain), ',');
    return plain;
}
