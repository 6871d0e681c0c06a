// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The number a figure's display text stands for, for whatever must compare or
// colour figures (the overview's map and ranks); the window itself shows the
// texts as stored and never parses them.

#include <optional>
#include <string>
#include <string_view>

// "9,563" is 9563, "2489.2", "-0.02" and "16,067,700" what they say; "NA",
// an empty text and anything not written as the table writes numbers (an
// optional minus, digits with commas between groups of three, an optional
// decimal part) stand for no number.
std::optional<double> figure_value(std::string_view text);

// The figure a display text stands for, written so that any spreadsheet in any
// locale reads it as a number: the stored digits with an optional minus and
// decimal point, the thousands separators dropped ("9,563" is "9563",
// "-0.02" and "2489.2" stay as they are). "NA" where the text stands for no number.
std::string figure_number(std::string_view text);
