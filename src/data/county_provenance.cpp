// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_provenance.h"

const CountyProvenance &county_provenance(const CountyRow &county)
{
    return provenance.at(county_index(county));
}

const HouseholdsOrigin &households_origin(const CountyRow &county, Period period, std::size_t race)
{
    return county_provenance(county).households.at(std::size_t(period)).at(race);
}

Origin cell_origin(const CountyRow &county, std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    Origin poorest = Origin::reference;
    if (!meaning)
        return poorest;
    for (const Period period : block_periods(meaning->block))
        poorest = poorer_origin(poorest, households_origin(county, period, meaning->race).origin);
    return poorest;
}
