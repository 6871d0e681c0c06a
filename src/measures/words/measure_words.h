// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for a measure of the catalogue: the heading a chooser lists it
// under, its name, period, title and unit, what it is and where it comes
// from, and a county's figure as the tables, the legend and the axes write
// it (numbers by number_words.h).

#include "measures.h"

#include <QString>

#include <cstddef>
#include <optional>

// The heading a chooser lists a measure under, shared by its neighbours in
// measures: "Households", "Hours, 2013–2017", "Growth", "Hours per household
// (modelled)", "County indices: Joint Economic Committee (published 2018)",
// "Homeownership".
QString measure_group(const Measure &measure);

// "Black households, volunteering hours"; "White households, share of all
// households"; "All households, socializing hours per household"; "Violent
// crime"; "Yearly change of black households"; "Households owning their home,
// share of all households".
QString measure_name(const Measure &measure);
// "2013–2017", "2008–2012" or, for growth rates, "2008–2012 to 2013–2017";
// for an indicator its source and year: "NERCRD 2014", "JEC, published 2018";
// for a release "ACS 2005–2009", set apart from the table's own period; for a
// change between releases "ACS 2005–2009 to 2013–2017".
QString measure_period(const Measure &measure);
// The two together, as a chooser or a column header shows them.
QString measure_title(const Measure &measure);
// The title with the unit, as a copy heads a column: "..., 2013–2017 (dollars)".
QString measure_title_with_unit(const Measure &measure);
// What the figures count: "hours", "share of all households", "hours per household", "per 1,000 people".
QString measure_unit(const Measure &measure);
// Where the figures come from, what they mean, their unit and, for an
// indicator, which way is more social capital and how far it agrees with the
// other source's like figure: for a caption and tooltips.
QString measure_description(const Measure &measure);

// The county's figure as shown: the table's text (money after "$"), a share as
// "61.2 %", a growth rate as the table rounds it with the yearly change of the
// unrounded rate: "−0.02 (−2.1 % a year)", a change between releases to four
// decimals: "−0.0524 (−5.1 % a year)", an indicator to the decimals its source
// writes (seven significant digits at most); "no figure" for an indicator or
// hours per household without one. Numbers are written by number_words.h.
QString measure_text(const Measure &measure, std::size_t county);
// A number of this measure written as its figures are, for a legend: "1,192,408", "−0.02", "$157", "4.5 %".
QString format_measure_value(const Measure &measure, double value);
// Where a county's figure comes from: for a household count or its share
// "survey figure", "estimate" or "reference figure" (a tenure share is a
// survey figure); for hours, growth, money,
// hours per household and changes between releases "derived: survey figure"
// and so on (the poorest of the race groups' for hours per household, of the
// two releases' for a change; what a change sets against what is its note's,
// measure_note); an indicator's source and year: "JEC, published 2018".
QString measure_provenance(const Measure &measure, std::size_t county);
// The first measure whose title holds these words (case aside), if any.
std::optional<std::size_t> measure_titled(const QString &words);

// How far an indicator's order of the counties agrees with another's: "agrees
// only weakly with Penn State social capital index, NERCRD 2014 (ρ = …, n = 102)";
// empty without a rank correlation.
QString agreement_with(std::size_t indicator, std::size_t other);
// For an indicator's caption and tooltips: "Over the Illinois counties it agrees only
// weakly with Penn State social capital index, NERCRD 2014 (ρ = …, n = 102).";
// empty for an indicator without a counterpart.
QString counterpart_agreement(std::size_t indicator);
