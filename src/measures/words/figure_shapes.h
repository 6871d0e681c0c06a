// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shapes a county's figure takes in a table's cell: what a table must
// have room for, whatever the digits. Figures come in few shapes
// ("0,000,000", "$000", "-0.00 (−0.0 % a year)"), and so do the lines of the
// notes under them.

#include "measures.h"

#include <QStringList>

#include <cstddef>

// The figure as the tables write it (measure_text) and each line of the note
// under it (measure_note), every digit a 0.
QStringList figure_shapes(const Measure &measure, std::size_t county);
