// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the map's legend says of a measure: its title, and its colour classes
// with their texts. A measure's classes depend only on the built-in figures,
// so they are worked out once in a process, when the measure is first shown
// (or a legend's width is first reserved), and kept. They are the same for a
// count or a share in every release, and for a change between every pair of
// releases: worked out over all their figures together, so that a colour
// means the same whichever release or pair is shown. Figures that rest on too
// few households set no class, nor do the survey's noughts, which have a
// class of their own.

#include "colour_scale.h"

#include <QString>
#include <QStringList>

#include <cstddef>

struct Measure;

// The colour classes of a measure (an index into measures).
const ColourScale &measure_colour_scale(std::size_t measure);
// Whether a measure's classes hold one of their own for the counties where
// the survey found none of the group (none_in_survey), below the least.
bool classes_none_in_survey(std::size_t measure);
// That class's text: "None in the survey".
QString none_in_survey_text();

// The legend's title: for a measured indicator also its unit and which way
// is more social capital, where the colours are read.
QString legend_title(const Measure &measure);

// What the legend says of each of a measure's classes, least first:
// "None in the survey" where it has that class, "26,035 to 105,050", "−2.1 % to 0.4 % a year".
QStringList class_texts(std::size_t measure);
// Texts at least as wide as any of those, digit for digit, worked out from
// the measure's own least and greatest figures without its classes: for
// keeping room for every measure's legend at once, which working out every
// pool's classes would make slow.
QStringList widest_class_texts(std::size_t measure);
