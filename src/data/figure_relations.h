// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the figures of a county row follow from its households by race: hours
// are households times fixed hours per household, growth rates compare the
// hours of two periods five years apart, money values price the hours at a
// fixed wage. Every row of the table obeys these; the program shows them to
// explain a figure and never works a figure out from them.

#include <array>
#include <cstddef>

struct Ratio {
    long long numerator;
    long long denominator;

    constexpr double value() const { return double(numerator) / double(denominator); }
};

// Hours per household, by race (white, black, other races) and activity
// (socializing, volunteering, civic obligations).
using HoursPerHousehold = std::array<std::array<Ratio, 3>, 3>;

// 2013-2017: the hours of columns 5-15.
inline constexpr HoursPerHousehold hours_per_household{{
    {{{49, 30}, {11, 3}, {19, 30}}},
    {{{9, 5}, {9, 4}, {227, 60}}},
    {{{19, 10}, {59, 30}, {0, 1}}},
}};

// 2008-2012: the second set of hours, columns 17-27.
inline constexpr HoursPerHousehold earlier_hours_per_household{{
    {{{11, 6}, {161, 60}, {13, 12}}},
    {{{119, 60}, {119, 60}, {4, 15}}},
    {{{103, 60}, {13, 12}, {1, 4}}},
}};

// The money value of an hour, in dollars: $8.25.
inline constexpr Ratio dollars_per_hour{33, 4};

// Years between the two periods, over which a growth rate is annual.
inline constexpr int growth_years = 5;

// Whether a race group is counted with no hours of an activity in 2013-2017:
// its "growth rate" then only shows the fall to none.
constexpr bool counts_no_hours_now(std::size_t race, std::size_t activity)
{
    return hours_per_household.at(race).at(activity).numerator == 0;
}
