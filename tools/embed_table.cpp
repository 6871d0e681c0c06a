// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the county table's tab-separated source, and the provenance of its
// counties, into a C++ source file of constant data, so that the program
// carries both and reads no file. A malformed source stops the build with a
// message that names the line.
#include "county_provenance.h" // surveyed_everywhere, and race_count through the columns
#include "embed_source.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every text of the table and of the provenance, each written once, one after
// another: the generated rows say where a text begins and how long it is.
class Texts
{
public:
    // "{start, length}" of text, adding it if it is new.
    std::string place(const std::string &text)
    {
        auto [found, added] = starts.try_emplace(text, all.size());
        if (added)
            all += text;
        return '{' + std::to_string(found->second) + ", " + std::to_string(text.size()) + '}';
    }

    // The texts as a C++ array initialiser, a line of string literal at a time.
    std::string literal() const
    {
        constexpr std::size_t line_length = 100;
        std::string out;
        for (std::size_t at = 0; at < all.size(); at += line_length)
            out += "    " + quoted(all.substr(at, line_length)) + '\n';
        return out.empty() ? "    \"\"\n" : out;
    }

private:
    std::string all;
    std::map<std::string, std::size_t> starts;
};

// The provenance words, from best to poorest, and the enumerators they stand for.
constexpr std::array<std::array<std::string_view, 2>, 3> origin_words{{
    {"published", "Origin::reference"},
    {"census", "Origin::survey"},
    {"estimate", "Origin::estimate"},
}};

// A provenance word's place in origin_words; origin_words.size() for an unknown word.
std::size_t origin_rank(std::string_view word)
{
    std::size_t rank = 0;
    while (rank < origin_words.size() && origin_words.at(rank)[0] != word)
        ++rank;
    return rank;
}

// A whole number written as the table writes money: "0", "157", "12,767".
bool is_display_number(std::string_view text)
{
    const std::size_t first_group = text.size() % 4; // the digits before the first comma
    if (text.empty() || first_group == 0 || (text[0] == '0' && text.size() > 1))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool comma = i >= first_group && (i - first_group) % 4 == 0;
        if (comma ? text[i] != ',' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

// Whether one display number is larger than another: with the same grouping
// and no leading zeros, the longer text is, or else the later in digit order.
bool is_larger(std::string_view number, std::string_view than)
{
    return number.size() != than.size() ? number.size() > than.size() : number > than;
}

constexpr std::size_t period_count = 2;
constexpr std::size_t cells_per_count = 3; // origin, lowest, highest

struct CountOrigin {
    std::size_t rank = 0; // in origin_words
    std::string lowest;
    std::string highest;
};

// A county's households by period (2013-2017, 2008-2012), then race group.
using CountyOrigins = std::array<std::array<CountOrigin, race_count>, period_count>;

// One race group's households of one period: an origin word, then the bounds
// of an estimate, lowest first, left empty for a real count.
bool read_count_origin(const std::string &source, std::size_t line,
                       std::span<const std::string_view, cells_per_count> cells, CountOrigin &count)
{
    const std::string word(cells[0]);
    count = {origin_rank(word), std::string(cells[1]), std::string(cells[2])};
    if (count.rank == origin_words.size())
        return fail(source, line, "unknown origin \"" + word + '"');
    if (word != "estimate") {
        if (!count.lowest.empty() || !count.highest.empty())
            return fail(source, line, "a " + word + " count has no bounds");
        return true;
    }
    if (!is_display_number(count.lowest) || !is_display_number(count.highest))
        return fail(source, line,
                    "an estimate's bounds \"" + count.lowest + "\" and \"" + count.highest +
                        "\" are not whole numbers");
    if (is_larger(count.lowest, count.highest))
        return fail(source, line, "an estimate's bounds " + count.lowest + " and " + count.highest + " are reversed");
    return true;
}

// The provenance source: a header line, then per county in table order its
// name and, per period (2013-2017, 2008-2012) and race group (white, black,
// other), the origin of its households and the bounds of an estimate.
bool read_provenance(const std::string &source, const std::vector<std::string> &names,
                     std::vector<CountyOrigins> &origins)
{
    std::vector<std::string> lines;
    if (!read_lines(source, lines))
        return false;
    std::vector<std::string_view> cells;
    for (std::size_t number = 2; number <= lines.size(); ++number) { // after the header
        if (!split_cells(source, number, lines[number - 1], 1 + period_count * race_count * cells_per_count, cells) ||
            !is_table_county(source, number, cells[0], names, origins.size()))
            return false;
        CountyOrigins row;
        for (std::size_t period = 0; period < period_count; ++period) {
            for (std::size_t race = 0; race < race_count; ++race) {
                CountOrigin &count = row.at(period).at(race);
                const std::size_t first = 1 + (period * race_count + race) * cells_per_count;
                if (!read_count_origin(source, number, std::span(cells).subspan(first).first<cells_per_count>(), count))
                    return false;
                if (surveyed_everywhere(race) && origin_words.at(count.rank)[1] != "Origin::survey")
                    return fail(source, number,
                                "black households are survey figures in every county, not \"" +
                                    std::string(origin_words.at(count.rank)[0]) + '"');
            }
        }
        origins.push_back(row);
    }
    if (origins.size() != names.size())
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
    std::vector<CountyOrigins> origins;
    if (!read_table(argv[1], rows) || !read_provenance(argv[2], county_names(rows), origins))
        return 1;

    Texts texts;
    std::ostringstream rows_out;
    rows_out << "constinit const CountyTable dat = {{\n";
    for (const auto &row : rows) {
        rows_out << "    {{{";
        for (std::size_t c = 0; c < row.size(); ++c)
            rows_out << (c ? ", " : "") << texts.place(row[c]);
        rows_out << "}}},\n";
    }
    rows_out << "}};\n\nconstinit const std::array<std::string_view, county_count> geo = {{\n";
    for (std::size_t r = first_county_row; r < rows.size(); ++r)
        rows_out << "    " << quoted(rows[r][0]) << ",\n";
    rows_out << "}};\n\nconstinit const std::array<CountyProvenance, county_count> provenance = {{\n";
    for (const CountyOrigins &county : origins) {
        rows_out << "    {{{\n";
        for (const auto &period : county) {
            rows_out << "        {{";
            for (std::size_t race = 0; race < race_count; ++race) {
                const CountOrigin &count = period.at(race);
                rows_out << (race ? ", " : "") << '{' << origin_words.at(count.rank)[1] << ", "
                         << texts.place(count.lowest) << ", " << texts.place(count.highest) << '}';
            }
            rows_out << "}},\n";
        }
        rows_out << "    }}},\n";
    }
    rows_out << "}};\n";

    std::ostringstream out;
    out << "// Generated from county_table.tsv and county_provenance.tsv by embed_table:\n"
           "// edit those, not this file.\n"
           "#include \"county_provenance.h\"\n"
           "#include \"county_table.h\"\n\n"
           "namespace {\n\n"
           "constinit const char all_texts[] =\n"
        << texts.literal()
        << ";\n\n"
           "} // namespace\n\n"
           "constinit const std::string_view table_texts(all_texts, sizeof all_texts - 1);\n\n"
        << rows_out.str();

    return write_generated(argv[3], out.str()) ? 0 : 1;
}
