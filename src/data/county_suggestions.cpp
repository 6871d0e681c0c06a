// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_suggestions.h"

#include "figure_columns.h"

#include <array>
#include <string>

namespace {

bool is_alnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A word's loose spelling: Saint as St, and Mc at its start as Mac, so that
// "mc" and "mac" find McLean and Macon alike.
std::string loose_word(std::string word)
{
    if (word == "saint")
        return "st";
    if (word.starts_with("mc"))
        word.insert(1, 1, 'a');
    return word;
}

// Lower-case letters and digits only, word by word in their loose spelling.
std::string loose_key(std::string_view text)
{
    std::string key;
    std::string word;
    for (const char c : text) {
        if (is_alnum(c)) {
            word += lower(c);
        } else if (!word.empty()) {
            key += loose_word(word);
            word.clear();
        }
    }
    return key + loose_word(word);
}

// The names' keys, worked out once.
const std::array<std::string, county_count> &name_keys()
{
    static const auto keys = [] {
        std::array<std::string, county_count> built;
        for (std::size_t i = 0; i < county_count; ++i)
            built.at(i) = loose_key(geo.at(i));
        return built;
    }();
    return keys;
}

} // namespace

std::vector<std::size_t> loose_matches(std::string_view typed)
{
    std::vector<std::size_t> matches;
    const std::string key = loose_key(typed);
    if (key.empty())
        return matches;
    const auto &keys = name_keys();
    for (std::size_t i = 0; i < county_count; ++i) {
        if (keys.at(i).find(key) != std::string::npos)
            matches.push_back(i);
    }
    return matches;
}

std::vector<std::string_view> names_that_find(std::size_t county)
{
    const std::string_view name = geo.at(county);
    std::vector<std::string_view> names;
    for (const std::string_view suffix :
         {std::string_view(), std::string_view(", Illinois"), std::string_view(" County, Illinois")}) {
        if (!name.ends_with(suffix))
            continue;
        const std::string_view shorter = name.substr(0, name.size() - suffix.size());
        if (cty_find(shorter) == &county_row(county))
            names.push_back(shorter);
    }
    return names;
}
