// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What to say of a county's figure beyond the figure itself, where it reads
// as more certain than it is: the few households a change or a share rests
// on, the rates a change's estimated ends allow, what a change sets against
// what, and what a growth rate of modelled hours is made of. The overview's
// table, its map, Compare's plot and both tables' screen-reader texts say
// these alike.

#include "measures.h"

#include <QString>

#include <cstddef>

// A table's note on a county's figure, to stand under it, a line each:
// "4 and 24 households: too few to mean much"; "bounds −0.0116 to −0.0037";
// "bounds −0.0420 to +0.0754: direction not known"; "an estimate against a
// reference figure"; empty where there is nothing to say.
QString measure_note(const Measure &measure, std::size_t county);

// Why a county's figure says little, where it rests on too few households:
// "rests on 4 and 24 households: too few for the change to mean much"; empty
// where it does not.
QString few_households_words(const Measure &measure, std::size_t county);

// The county's figure explained, for a tooltip or a description: a change's
// ends with their origins, bounds and households (change_explanation), a
// share's few households, a growth rate of modelled hours taken apart
// (growth_parts_text); empty for any other figure.
QString measure_explanation(const Measure &measure, std::size_t county);
