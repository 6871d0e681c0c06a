// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_suggestions.h"

#include "figure_columns.h"

#include <algorithm>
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

// The keys of the names without " County, Illinois", as a misspelling is compared with them.
const std::array<std::string_view, county_count> &short_keys()
{
    static const auto keys = [] {
        std::array<std::string_view, county_count> built;
        constexpr std::string_view suffix = "countyillinois";
        for (std::size_t i = 0; i < county_count; ++i) {
            const std::string_view key = name_keys().at(i);
            built.at(i) = key.ends_with(suffix) ? key.substr(0, key.size() - suffix.size()) : key;
        }
        return built;
    }();
    return keys;
}

// A typed key without the end of a longer name: "cokkcounty" is "cokk".
std::string_view without_county(std::string_view key)
{
    for (const std::string_view end : {"countyillinois", "illinois", "county"}) {
        if (key.ends_with(end))
            return key.substr(0, key.size() - end.size());
    }
    return key;
}

// Slips allowed in a name typed with this many letters and digits.
std::size_t slips_allowed(std::size_t length)
{
    if (length < 3)
        return 0; // "zz" is too short to mean any one county
    if (length <= 4)
        return 1;
    if (length <= 8)
        return 2;
    return 3;
}

// The slips (a letter left out, added, changed, or swapped with the next)
// between typed and each beginning of name, from the empty one to the whole.
std::vector<std::size_t> slips_to_beginnings(std::string_view typed, std::string_view name)
{
    // Three rows of the table of slips between beginnings: two back, for a swap.
    std::vector<std::size_t> before_last(name.size() + 1);
    std::vector<std::size_t> last(name.size() + 1);
    std::vector<std::size_t> row(name.size() + 1);
    for (std::size_t j = 0; j <= name.size(); ++j)
        row.at(j) = j;
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        before_last.swap(last);
        last.swap(row);
        row.at(0) = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const bool same = typed.at(i - 1) == name.at(j - 1);
            row.at(j) = std::min({last.at(j) + 1, row.at(j - 1) + 1, last.at(j - 1) + (same ? 0 : 1)});
            if (i > 1 && j > 1 && typed.at(i - 1) == name.at(j - 2) && typed.at(i - 2) == name.at(j - 1))
                row.at(j) = std::min(row.at(j), before_last.at(j - 2) + 1);
        }
    }
    return row;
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

std::optional<std::size_t> near_spelling(std::string_view typed)
{
    const std::string key = loose_key(typed);
    const std::string_view name = without_county(key);
    const std::size_t allowed = slips_allowed(name.size());
    if (allowed == 0)
        return std::nullopt;
    // The whole name first: "Cok" is a slip from Cook, though from the beginning of Coles too.
    for (const bool whole : {true, false}) {
        std::size_t fewest = allowed + 1;
        std::optional<std::size_t> nearest;
        bool tied = false;
        for (std::size_t i = 0; i < county_count; ++i) {
            const std::vector<std::size_t> slips = slips_to_beginnings(name, short_keys().at(i));
            const std::size_t count = whole ? slips.back() : std::ranges::min(slips);
            if (count < fewest) {
                fewest = count;
                nearest = i;
                tied = false;
            } else if (count == fewest) {
                tied = true;
            }
        }
        if (nearest)
            return tied ? std::nullopt : nearest;
    }
    return std::nullopt;
}
