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
// "2005–2009 to 2013–2017": a pair of releases, the earlier first.
QString release_pair_span(const ReleasePair &pair);
