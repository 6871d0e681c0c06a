// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <span>

// Every figure of the given counties, for a spreadsheet: tab-separated, a
// header row, then one line per county in the order given. Each figure column
// of the table (as stored, without a currency sign) is followed by a column
// saying where it comes from; the headers name the figure and its period:
// "County", "White households, 2013–2017", "White households, 2013–2017,
// provenance", ... Every line ends in a newline.
QString county_sheet(std::span<const std::size_t> counties);
