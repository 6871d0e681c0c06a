// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts that explain the figures: what each button, column header and
// the entry are for, and whose figure a result cell shows. Kept together so
// that they read as one explanation and say nothing the data does not; the
// words they are made of are the vocabulary's (figure_words.h).

#include "figure_columns.h"
#include "figure_relations.h"

#include <QString>

#include <cstddef>

QString panel_tooltip(Block block);
QString activity_header_tooltip(std::size_t activity);
QString entry_tooltip();

// Hours per household as a decimal and as the exact fraction: "2.25 (9/4)"; "0" for none.
QString hours_rate(Ratio rate);

// What a county's (an index into geo) figure in a column means and how it
// follows from the households: "Hours = households × 2.25 hours per household (9/4) ...";
// a growth rate taken apart into its households' and its minutes' parts (growth_parts_text).
QString figure_meaning(std::size_t county, std::size_t column);

// Whose figure it is and where it comes from:
// "Lake County, Illinois: black households, volunteering hours, 2013–2017 (derived from black households: survey
// figure, ...)".
QString figure_description(std::size_t county, std::size_t column);
