// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measures of the survey releases, each kind's case of the catalogue's
// functions in measures.cpp: a race group's households in one ACS 5-year
// release, its share of all households there, and its change between two
// releases that share no year.

#include "measures.h"

#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>

template <class Source>
concept ReleaseSource = std::same_as<Source, HouseholdsInRelease> || std::same_as<Source, ShareInRelease> ||
    std::same_as<Source, ChangeBetweenReleases>;

// The release, or for a change the index in release_changes.
std::size_t release_source_key(const HouseholdsInRelease &source);
std::size_t release_source_key(const ShareInRelease &source);
std::size_t release_source_key(const ChangeBetweenReleases &source);

// The key a measure of the releases compares by: its kind, its release or change, and its race group.
std::array<std::size_t, 3> release_measure_key(std::size_t kind, const ReleaseSource auto &source)
{
    return {kind, release_source_key(source), std::size_t(source.group)};
}

// "Households by ACS release"; "Change of households between ACS releases".
QString release_group_heading(const HouseholdsInRelease &source);
QString release_group_heading(const ShareInRelease &source);
QString release_group_heading(const ChangeBetweenReleases &source);

// "Black households"; "Black households, share of all households"; "Yearly change of black households".
QString release_measure_name(const HouseholdsInRelease &source);
QString release_measure_name(const ShareInRelease &source);
QString release_measure_name(const ChangeBetweenReleases &source);

// "ACS 2005–2009"; for a change "ACS 2005–2009 to 2013–2017".
QString release_measure_period(const HouseholdsInRelease &source);
QString release_measure_period(const ShareInRelease &source);
QString release_measure_period(const ChangeBetweenReleases &source);

// "households", "share of all households", "rate a year".
QString release_measure_unit(const HouseholdsInRelease &source);
QString release_measure_unit(const ShareInRelease &source);
QString release_measure_unit(const ChangeBetweenReleases &source);

// Where the figures come from, what they are and their unit.
QString release_measure_description(const HouseholdsInRelease &source);
QString release_measure_description(const ShareInRelease &source);
QString release_measure_description(const ChangeBetweenReleases &source);

// A county's figure; none for a county out of range, a share where the
// county has no households, a change where the group has none in a release.
std::optional<double> release_measure_value(const HouseholdsInRelease &source, std::size_t county);
std::optional<double> release_measure_value(const ShareInRelease &source, std::size_t county);
std::optional<double> release_measure_value(const ChangeBetweenReleases &source, std::size_t county);

// Where a county's figure comes from: its count's origin; for a change the poorer of its two counts'.
Origin release_measure_origin(const HouseholdsInRelease &source, std::size_t county);
Origin release_measure_origin(const ShareInRelease &source, std::size_t county);
Origin release_measure_origin(const ChangeBetweenReleases &source, std::size_t county);

// A county's figure as shown: "1,366", "36.9 %", "−0.0524 (−5.1 % a year)"; "NA" for none.
QString release_measure_text(const HouseholdsInRelease &source, const std::optional<double> &value);
QString release_measure_text(const ShareInRelease &source, const std::optional<double> &value);
QString release_measure_text(const ChangeBetweenReleases &source, const std::optional<double> &value);

// A continuous rate a year to four decimals, signed, as a change between
// releases is written everywhere on screen: "−0.0524", "+0.0100", "0.0000".
QString release_rate_text(double rate);
