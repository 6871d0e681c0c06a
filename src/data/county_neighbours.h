// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which counties share a border. Two counties are neighbours where their
// outlines (county_shapes.h) have an edge in common, a stretch of border of
// some length; counties that meet at a single point, as four do where their
// corners meet, are not. Worked out at build time from data/county_shapes.tsv
// and checked there: every county has a neighbour, and a county is its
// neighbours' neighbour. Plain data, no toolkit.

#include "county_table.h" // county_count

#include <cstddef>
#include <span>

// The neighbours of a county (an index into geo) as indices into geo, in
// table order; empty for an index out of range.
std::span<const std::size_t> county_neighbours(std::size_t county);
