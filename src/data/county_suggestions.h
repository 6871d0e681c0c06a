// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loose matching of a typed text against the county names, for suggestions
// while typing: case, spaces, full stops and other punctuation are ignored,
// and the words St. and Saint, and Mc and Mac at the start of a word, are
// alike. So "la salle", "saint clair", "mclean" or "du page" find LaSalle,
// St. Clair, McLean and DuPage. For a text that matches none, the name it
// most likely misspells. The lookup itself (cty_find) stays exact.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Shorter ways to write a county's name for the lookup, longest first: its
// stored name, without ", Illinois", then without " County, Illinois"; only
// those that the lookup finds as this very county ("Henry County" finds
// Henry, but "Henry" would too, while "White" finds White, not Whiteside).
std::vector<std::string_view> names_that_find(std::size_t county);

// The indexes into geo of the counties whose names contain the typed text
// loosely, in table order; none for a text with no letter or digit.
std::vector<std::size_t> loose_matches(std::string_view typed);

// The county whose name the typed text most likely misspells, for a text that
// matches none loosely: "Cokk County" or "Cok" means Cook, "Champain" Champaign.
// The text, loosely spelt and without a "County" or "County, Illinois" at its
// end, is compared with each name without " County, Illinois", counting
// letters left out, added, changed or swapped with the next: one slip allowed
// in 3 or 4 letters, two in 5 to 8, three in more; none in fewer than 3.
// The whole name is tried first, then its beginning ("Rck Isl"). Nothing if
// no name is that near, or two are equally near: never a guess between them.
std::optional<std::size_t> near_spelling(std::string_view typed);
