// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measures of the survey releases, each kind's case of the catalogue's
// functions in measures.cpp (their words in release_measure_words.h): a race group's households in one ACS 5-year
// release, its share of all households there, and its change between two
// releases that share no year.

#include "measures.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>

template <class Source>
concept ReleaseSource = std::same_as<Source, HouseholdsInRelease> || std::same_as<Source, ShareInRelease> ||
    std::same_as<Source, ChangeBetweenReleases>;

// The release, or for a change the index in release_pairs.
std::size_t release_source_key(const HouseholdsInRelease &source);
std::size_t release_source_key(const ShareInRelease &source);
std::size_t release_source_key(const ChangeBetweenReleases &source);

// The key a measure of the releases compares by: its kind, its release or change, and its race group.
std::array<std::size_t, 3> release_measure_key(std::size_t kind, const ReleaseSource auto &source)
{
    return {kind, release_source_key(source), std::size_t(source.group)};
}

// A county's figure; none for a county out of range, a share where the
// county has no households, a change where the group has none in a release.
std::optional<double> release_measure_value(const HouseholdsInRelease &source, std::size_t county);
std::optional<double> release_measure_value(const ShareInRelease &source, std::size_t county);
std::optional<double> release_measure_value(const ChangeBetweenReleases &source, std::size_t county);

// Where a county's figure comes from: its count's origin; for a change the poorer of its two counts'.
Origin release_measure_origin(const HouseholdsInRelease &source, std::size_t county);
Origin release_measure_origin(const ShareInRelease &source, std::size_t county);
Origin release_measure_origin(const ChangeBetweenReleases &source, std::size_t county);
