// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A growth rate of modelled hours taken apart in words (growth_parts in
// growth_rates.h): the part that is the county's households' own change,
// and the part that is the change of the fixed minutes per household, the
// same in every county. Said wherever such a rate is shown: the first
// window's cells, the overview, Compare and the help. Money values grow as
// their hours do.

#include <QString>

#include <cstddef>

// A county's (an index into geo) growth rate of a growth column (29-39, not
// a separator), taken apart: "About +0.5258 a year (stored as 0.53) = −0.0047
// from its black households (12,116 → 11,835) + 0.5305 from the fixed
// minutes (16 → 227 minutes a household, ln(227 ⁄ 16) ⁄ 5), the same in
// every county." For other-races civic obligations, which have no minutes
// now, what the figure is instead; empty where the table has "NA".
QString growth_parts_text(std::size_t county, std::size_t growth_column);

// What every growth rate of modelled hours is made of, in a sentence, for a
// description of a growth measure: the households' change and the minutes',
// this column's minutes part said; for other-races civic obligations what
// the figure is instead.
QString growth_parts_rule(std::size_t growth_column);
