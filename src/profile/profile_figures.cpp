// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile_figures.h"

#include <algorithm>

// Answers each question about a subject by one test: a subject that holds a county goes to the
// county functions, an empty one to those for Illinois. The _values functions ask the same
// questions of each county in turn and give arrays indexed by county. Standings ranks such an
// array once, then answers for single counties.
ReleaseHouseholds subject_households(ProfileSubject subject, HouseholdGroup group)
{
    return subject ? release_households(*subject, profile_release, group) : illinois_households(profile_release, group);
}

std::optional<double> subject_share(ProfileSubject subject, HouseholdGroup group)
{
    // A count of 0 gives no share, rather than a division by zero; 250 of 1000 households gives
    // 0.25.
    const std::uint32_t all = subject_households(subject, HouseholdGroup::all).count;
    if (all == 0)
        return std::nullopt;
    return double(subject_households(subject, group).count) / all;
}

std::optional<HouseholdsChange> subject_change(ProfileSubject subject, ReleasePair pair, HouseholdGroup group)
{
    return subject ? households_change(*subject, pair, group) : illinois_households_change(pair, group);
}

TenurePart subject_tenure(ProfileSubject subject, TenureFigure figure)
{
    const ReleaseTenure tenure = subject ? release_tenure(*subject, profile_release) : illinois_tenure(profile_release);
    return tenure_part_of(tenure, figure);
}

// The values themselves are not kept. ranked counts only counties that have one, so a place is
// given out of those and not out of all counties.
Standings::Standings(const MeasureValues &values)
    : ranks(competition_ranks(values))
    , ranked(int(std::ranges::count_if(values, [](const std::optional<double> &value) { return value.has_value(); })))
{
}

std::optional<Standing> Standings::of(std::size_t county) const
{
    if (county >= ranks.size() || !ranks.at(county))
        return std::nullopt;
    const int rank = *ranks.at(county);
    // Less one for the county itself: with ranks 1, 2, 2, 4, a county at 2 is tied with 1 other.
    // Counties without a rank never match.
    const int tied = int(std::ranges::count(ranks, std::optional<int>(rank))) - 1;
    return Standing{rank, ranked, tied};
}

namespace {

// Calls figure with each county index and stores the answer at that index; an empty answer stays
// empty, so positions never shift.
template <class Figure> MeasureValues each_county(Figure figure)
{
    MeasureValues values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values.at(county) = figure(county);
    return values;
}

} // namespace

MeasureValues households_values(HouseholdGroup group)
{
    // A count is wrapped as a present value even when it is 0, so such a county still has a figure
    // here, though it has none in share_values.
    return each_county(
        [group](std::size_t county) { return std::optional<double>(subject_households(county, group).count); });
}

MeasureValues share_values(HouseholdGroup group)
{
    return each_county([group](std::size_t county) { return subject_share(county, group); });
}

MeasureValues tenure_values(TenureFigure figure)
{
    return each_county([figure](std::size_t county) { return subject_tenure(county, figure).share(); });
}
