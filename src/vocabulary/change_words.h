// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for a change of households between two survey releases, said
// alike by the overview, Compare, the trends and their copies: where each end
// comes from, the rates its bounds allow, what it sets against what, and how
// few households it rests on. Numbers by number_words.h.

#include "survey_releases.h"

#include <QString>

#include <cstdint>
#include <optional>

// Where a count comes from, with an estimate's bounds: "survey figure",
// "reference figure", "estimate, 2,170 to 2,200"; an estimate whose bounds
// are equal is its one figure: "estimate, 2,187".
QString origin_with_bounds(const ReleaseHouseholds &households);
// The same for a copy, its numbers plain: "estimate, 2170 to 2200".
QString origin_with_bounds_copy(const ReleaseHouseholds &households);

// Where a change comes from: "derived: survey figure", or where its ends
// differ in origin both, the earlier first: "derived: estimate and reference figure".
QString change_provenance(const HouseholdsChange &change);

// Whether a change's bounds say more than its rate: either bound differs from
// it, or is none (unbounded).
bool bounds_differ(const ChangeRate &rate);
// The rates a change's bounds allow, where bounds_differ: "−0.0116 to
// −0.0037"; an unbounded side said so: "no lower limit to −0.0037",
// "−0.0420 to no upper limit"; empty where they do not differ.
QString change_bounds_text(const ChangeRate &rate);
// The same for a table's note, with what it means where the bounds take in 0:
// "−0.0420 to +0.0754: direction not known"; empty where they do not differ.
QString change_bounds_note(const ChangeRate &rate);
// In a sentence: "Its ends' bounds allow −0.0116 to −0.0037 a year.", and
// where they take in 0 "…: the direction is not known from these figures.";
// where one side has no limit, why. Empty where they do not differ.
QString change_bounds_sentence(const ChangeRate &rate);

// What the change sets against what, where its ends differ in origin: "an
// estimate set against a reference figure", the earlier first; empty where they do not.
QString change_sets_text(const HouseholdsChange &change);

// Why a figure says little, where it rests on fewer than few_households at an
// end: "rests on 4 and 24 households: too few for the change to mean much";
// for a share, one count: "rests on 37 households: too few for the share to
// mean much". Empty where none is too few.
QString few_households_text(std::uint32_t first, std::optional<std::uint32_t> second);
// Shorter, for a table's note: "4 and 24 households: too few to mean much"; empty where none is too few.
QString few_households_note(std::uint32_t first, std::optional<std::uint32_t> second);

// A change in full, for a tooltip or a description: "From 2,187 households
// in 2005–2009 (estimate, 2,187) to 1,524 in 2013–2017 (reference figure):
// an estimate set against a reference figure." then the bounds' sentence
// and the few households' where they apply.
QString change_explanation(const HouseholdsChange &change);
