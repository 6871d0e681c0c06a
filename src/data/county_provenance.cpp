// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_provenance.h"

#include <algorithm>

const CountyProvenance &county_provenance(const CountyRow &county)
{
    const auto index = std::size_t(&county - &dat[first_county_row]);
    return provenance.at(index);
}

Origin cell_origin(const CountyRow &county, std::size_t column)
{
    const CountyProvenance &origin = county_provenance(county);
    if (column >= earlier_hours_column && column < growth_column)
        return origin.households_2008_2012;
    if (column >= growth_column && column < money_column)
        return std::max(origin.households_2013_2017, origin.households_2008_2012);
    return origin.households_2013_2017;
}
