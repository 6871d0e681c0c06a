// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loose matching of a typed text against the county names, for suggestions
// while typing: case, spaces, full stops and other punctuation are ignored,
// and the words St. and Saint, and Mc and Mac at the start of a word, are
// alike. So "la salle", "saint clair", "mclean" or "du page" find LaSalle,
// St. Clair, McLean and DuPage. The lookup itself (cty_find) stays exact.

#include <cstddef>
#include <string_view>
#include <vector>

// The indexes into geo of the counties whose names contain the typed text
// loosely, in table order; none for a text with no letter or digit.
std::vector<std::size_t> loose_matches(std::string_view typed);
