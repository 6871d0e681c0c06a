// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What Compare says under its ρ line of a modelled measure on either side:
// what the measure follows, with that rank correlation and its interval, and
// that its correlation with the other side is the other measure's relation to
// that, not a measure of time use.

#include "measures.h"

#include <QString>

enum class PlotSide : unsigned char { across, up };

// A paragraph for a modelled measure shown on a side: "The measure across,
// “All households, volunteering hours per household, 2013–2017”, is
// modelled: …". Empty for a measure that is not modelled, and for one with
// the same figure in every county, which the ρ line already explains.
QString modelled_note(const Measure &measure, PlotSide side);

// The notes of both sides, a paragraph each, the second left out where both
// sides show one measure; empty where neither is modelled.
QString modelled_notes(const Measure &across, const Measure &up);
