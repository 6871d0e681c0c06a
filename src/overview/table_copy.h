// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "measures.h"

#include <QString>

#include <cstddef>
#include <span>

// A row of the table as shown: its county, and its rank as the table writes
// it: "17", "none" without a figure, "left out" where the figure rests on
// too few households to be ranked.
struct ShownRow {
    std::size_t county = 0;
    QString rank;
};

// The overview's table as shown, for a spreadsheet: tab-separated, a header
// row, then one line per row in the order given. Each line: the county as
// the table names it ("Cook County"), its figure of the measure shown as a
// plain number (a share in per cent), its rank, its provenance, and where a
// figure reads as more certain than it is what it rests on (measure_copy.h):
// for a change its lowest and highest rates and its households at either
// end, for a share its households, and a note. The headers name the measure
// and its unit. Every line ends in a newline.
QString shown_table(std::span<const ShownRow> rows, const Measure &shown);
