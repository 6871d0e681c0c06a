// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "measures.h"

#include <QString>

#include <cstddef>
#include <span>
#include <vector>

// Every figure of the given counties, for a spreadsheet: tab-separated, a
// header row, then one line per county in the order given. Each figure column
// of the table, written as a number any spreadsheet reads ("16067700",
// "-0.02", "NA"), is followed by a column saying where it comes from; the
// headers name the figure, its period and its unit: "County", "White
// households, 2013–2017 (households)", "White households, 2013–2017,
// provenance", ... After them, the county indices and indicators of social
// capital as their sources write them, each header with the source, year and
// unit: "Violent crime, JEC, published 2018 (per 100,000)". Last, where the
// measure shown is none of these (a share, hours per household, a release's
// households or share, a change between releases), its figures (a share in
// per cent) and their provenance; for a change then the lowest and highest
// rates its ends' bounds allow ("NA" for no limit) and its households at
// either end, for a share its group's households, and for both a note in
// words: what a change sets against what, a direction not known, too few
// households (measure_copy.h). No column stands twice. Every line ends in a
// newline.
QString county_sheet(std::span<const std::size_t> counties, const Measure &shown);
