// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tenure shares of the survey releases, their kind's case of the
// catalogue's functions in measures.cpp (their words in
// tenure_measure_words.h): Hispanic or Latino householders and owners as
// shares of all households, and owners as a share of black households, in
// each ACS 5-year release. Survey figures, as the tables publish them.

#include "measures.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// A county's share; none for a county out of range or without the households
// it is a share of (black owners where the county has no black households).
std::optional<double> tenure_measure_value(const TenureInRelease &source, std::size_t county);

// The households a county's share rests on where they may be too few: the
// Hispanic or Latino householders behind their share, the black households
// behind their owners' share; none for the owners' share of all households.
std::optional<std::uint32_t> tenure_households_behind(const TenureInRelease &source, std::size_t county);

// Whether the survey found no Hispanic or Latino householder in the county,
// so that their share is the survey's nought.
bool tenure_none_in_survey(const TenureInRelease &source, std::size_t county);
