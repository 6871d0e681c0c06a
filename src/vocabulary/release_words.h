// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for the survey releases, in the figures' translation context:
// a release by the years of its sample, a race group of the releases, and a
// change between two releases.

#include "survey_releases.h"

#include <QString>

#include <cstddef>

// "2005–2009": a release (an index into survey_releases) by its years.
QString release_span(std::size_t release);
// "All households", "White households", "Black households", "Other-races households".
QString release_group_name(HouseholdGroup group);
// "2005–2009 to 2013–2017": a change (an index into release_changes) by its two releases.
QString release_change_span(std::size_t change);
// The same for any pair of releases.
QString release_pair_span(const ReleasePair &pair);

// Where a count of households comes from: "survey figure", "reference
// figure", or "estimate, 1,443 to 1,469" with the bounds the survey figures
// set; in a copy "estimate, 1443 to 1469".
QString households_origin_text(const ReleaseHouseholds &households);
QString households_origin_copy(const ReleaseHouseholds &households);
