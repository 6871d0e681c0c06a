// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenure_measures.h"

namespace {

TenurePart part(const TenureInRelease &source, std::size_t county)
{
    return tenure_part_of(release_tenure(county, source.release), source.figure);
}

} // namespace

std::optional<double> tenure_measure_value(const TenureInRelease &source, std::size_t county)
{
    return part(source, county).share();
}

std::optional<std::uint32_t> tenure_households_behind(const TenureInRelease &source, std::size_t county)
{
    // Owners are not counted apart from the households they are a share of:
    // what a share of a small group rests on is that group.
    switch (source.figure) {
    case TenureFigure::hispanic: return part(source, county).count;
    case TenureFigure::black_owners: return part(source, county).of;
    case TenureFigure::owners: break;
    }
    return std::nullopt;
}

bool tenure_none_in_survey(const TenureInRelease &source, std::size_t county)
{
    return source.figure == TenureFigure::hispanic && county < county_count && part(source, county).count == 0;
}
