// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of a cell of a table of county figures. Read
// aloud, a row of bare numbers does not tell a figure from a rank, nor one
// measure from another; each cell says what it is. The overview's table and
// Compare's both speak their cells with this.

#include "measure_values.h"
#include "measures.h"

#include <QString>

#include <cstddef>
#include <optional>

// What a cell of a county's row holds.
enum class CellMeaning : unsigned char { county, figure, rank, provenance };

// The text a screen reader says of a county's cell on a measure, whose ranks
// among the counties are ranks:
// a county: its name, "Alexander County";
// a figure: the figure as the table shows it, then the measure's title,
// "3.137, All households, volunteering hours per household, 2013–2017",
// or "no figure, " and the title; a figure that rests on too few households
// then says so: "…; rests on 4 and 24 households: too few for the change to mean much";
// a rank: "rank 101 of 102 on All households, volunteering hours per household",
// with ", tied with 2 other counties" where it is shared, or "no rank: no figure on " and the name;
// a provenance: its words, "derived: survey figure".
// beside is the other measure of a row that shows two: where both have one
// name, a rank says the measure's period too, so that the two ranks differ.
QString spoken_cell(CellMeaning meaning, const Measure &measure, const MeasureRanks &ranks, std::size_t county,
                    const std::optional<Measure> &beside = std::nullopt);
