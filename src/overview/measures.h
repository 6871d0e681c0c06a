// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the overview can show of every county: each figure column of the
// table, and for the household counts also their share of the county's
// households (a map of raw counts only shows where people live).

#include "figure_columns.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// A figure of the table as it stands, or a household count's share of all households.
enum class MeasureKind : unsigned char { figure, share };

struct Measure {
    MeasureKind kind;
    // The figure column shown; for a share, the count column it divides.
    std::size_t table_column;

    // The kind of figure the column holds.
    Block block() const { return column_meaning(table_column).value().block; }

    friend bool operator==(const Measure &, const Measure &) = default;
};

// Every figure column 1-3, 5-15, 17-27, 29-39 and 41-51, with the shares of
// the counts 1-3 after the counts, in the order a chooser lists them.
inline constexpr std::size_t measure_count = 3 + 3 + 4 * 9;
extern const std::array<Measure, measure_count> measures;

// The index in measures of the figure a table column holds (not its share);
// none for column 0 and the empty separator columns.
std::optional<std::size_t> measure_of_column(std::size_t table_column);

// "Black households, volunteering hours"; "White households, share of all households".
QString measure_name(const Measure &measure);
// "2013–2017", "2008–2012" or, for growth rates, "2008–2012 to 2013–2017".
QString measure_period(const Measure &measure);
// The two together, as a chooser or a column header shows them.
QString measure_title(const Measure &measure);

// A growth rate has a sign worth showing; every other measure runs up from 0.
bool is_diverging(const Measure &measure);

// The county's figure as a number; none where the table has "NA".
std::optional<double> measure_value(const Measure &measure, std::size_t county);
// The county's figure as shown: the table's text (money after "$"), a share as
// "61.2 %", a growth rate with its yearly change: "-0.02 (−2.1 % a year)".
QString measure_text(const Measure &measure, std::size_t county);
// A number of this measure written as its figures are, for a legend: "1,192,408", "-0.02", "$157", "4.5 %".
QString format_measure_value(const Measure &measure, double value);
// An annual growth rate as the yearly change it stands for: "−2.1 %".
QString growth_percent(double rate);
