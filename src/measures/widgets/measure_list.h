// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chooser's list of measures, as the overview and Compare both list them:
// each under the heading of its group, a heading there to be read, not
// chosen. A measure's row holds its index in measures, and its description
// as the row's tooltip.

#include <cstddef>
#include <optional>
#include <span>

class QComboBox;

// Lists these measures (indices into measures, in order), a heading before
// each where its group differs from the one before.
void list_measures(QComboBox &chooser, std::span<const std::size_t> listed);
// The measure a row lists; none for a heading or a row out of range.
std::optional<std::size_t> listed_measure(const QComboBox &chooser, int row);
// The row that lists a measure; -1 where none does.
int row_listing(const QComboBox &chooser, std::size_t measure);
// Lists another measure, of the same group, on a measure's row.
void relist(QComboBox &chooser, int row, std::size_t measure);
