// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Homeownership and Hispanic householders in the nine American Community
// Survey 5-year releases: per county and release, all households and the
// households whose householder is black alone, each with the owner-occupied
// of them (tables B25003 and B25003B), and the householders who are Hispanic
// or Latino, of any race (B25003I). Survey figures, as published; constant
// data generated at build time from data/release_tenure.tsv, which
// tools/make_acs_releases.py writes. Plain data, no toolkit.

#include "county_table.h"    // county_count
#include "survey_releases.h" // release_count, survey_releases

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// Households of one group, and how many of them own their home.
struct Tenure {
    std::uint32_t households = 0;
    std::uint32_t owners = 0;

    // Owners as a share of the households, from 0 to 1; none without households.
    std::optional<double> owner_share() const
    {
        if (households == 0)
            return std::nullopt;
        return double(owners) / households;
    }
};

struct ReleaseTenure {
    Tenure all;
    Tenure black;               // householder black alone
    std::uint32_t hispanic = 0; // householder Hispanic or Latino, of any race
};

// The shares the tenure tables give: Hispanic or Latino householders of all
// households, owners of all households, owners of the households whose
// householder is black alone.
enum class TenureFigure : unsigned char { hispanic, owners, black_owners };
inline constexpr std::array<TenureFigure, 3> tenure_figures{TenureFigure::hispanic, TenureFigure::owners,
                                                            TenureFigure::black_owners};

// What a tenure figure counts, and the households it is a share of.
struct TenurePart {
    std::uint32_t count = 0;
    std::uint32_t of = 0; // all households; black households for black owners

    std::optional<double> share() const
    {
        if (of == 0)
            return std::nullopt;
        return double(count) / of;
    }
};
TenurePart tenure_part_of(const ReleaseTenure &tenure, TenureFigure figure);

// A county's (an index into geo) figures in a release (an index into
// survey_releases); all zero for an index out of range.
ReleaseTenure release_tenure(std::size_t county, std::size_t release);

// Illinois as a whole: the counties' figures summed.
ReleaseTenure illinois_tenure(std::size_t release);
