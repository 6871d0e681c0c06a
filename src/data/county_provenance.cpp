// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_provenance.h"

#include <algorithm>

namespace {

constexpr std::size_t first_earlier_column = 17;
constexpr std::size_t first_growth_column = 29;
constexpr std::size_t first_money_column = 41;

} // namespace

const CountyProvenance &county_provenance(const CountyRow &county)
{
    const auto index = std::size_t(&county - &dat[first_county_row]);
    return provenance.at(index);
}

Origin cell_origin(const CountyRow &county, std::size_t column)
{
    const CountyProvenance &origin = county_provenance(county);
    if (column >= first_earlier_column && column < first_growth_column)
        return origin.households_2008_2012;
    if (column >= first_growth_column && column < first_money_column)
        return std::max(origin.households_2013_2017, origin.households_2008_2012);
    return origin.households_2013_2017;
}
