// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A measure's columns in a copy for a spreadsheet, one piece each, so that
// the table as shown and the sheet of every figure head and write them
// alike: its figure as a plain number any spreadsheet reads, its provenance,
// and where a figure reads as more certain than it is, what it rests on.

#include "measures.h"

#include <QString>
#include <QStringList>

#include <cstddef>

// The figure's header, naming the measure and its unit: "White households,
// 2013–2017 (households)"; a share's in per cent, as the window shows it:
// "Black households, share of all households, ACS 2005–2009 (%)".
QString copied_figure_header(const Measure &measure);
// A county's figure: a figure of the table as it stores it, without its
// separators ("28103", "-0.02", "NA"); an indicator as its source writes it;
// a share in per cent ("37.9128539"); any other to 15 significant digits.
QString copied_measure(const Measure &measure, std::size_t county);
// "White households, 2013–2017, provenance".
QString copied_provenance_header(const Measure &measure);

// What follows a figure's provenance where it may read as more certain than
// it is: for a change between releases the lowest and highest rates its
// ends' bounds allow ("NA" for no limit) and its households at either end;
// for a share its group's households; for both a note in words (what a
// change sets against what, a direction not known, too few households).
// Nothing for any other measure.
QStringList caveat_headers(const Measure &measure);
QStringList caveat_cells(const Measure &measure, std::size_t county);
