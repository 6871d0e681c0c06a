// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which measure's texts run widest in a font, so that a table sizes a column
// once for every measure it may show by measuring the cells of that measure
// alone: a view measures its cells at some cost each. The distinct texts of
// every measure are found once a process; each call only measures them.

struct Measure;
class QFontMetrics;

// The measure whose figures, as the tables write them, run widest, or the
// lines of the notes under them (measure_note).
const Measure &widest_figures(const QFontMetrics &metrics);
// How wide the widest of those runs in the font, whatever its digits: room
// for every figure and note line of every measure.
int widest_figure_width(const QFontMetrics &metrics);
// The measure whose provenance ("derived: estimate", "JEC, published 2018") runs widest.
const Measure &widest_provenance(const QFontMetrics &metrics);
// The measure whose figure header's longest line runs widest.
const Measure &widest_header(const QFontMetrics &metrics);
