// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modelled_basis.h"

#include "figure_relations.h"
#include "figure_value.h"
#include "growth_rates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The catalogue's measure, titled as it is there, with its figures.
std::optional<ModelledBasis> catalogue_basis(ModelledBasis::Kind kind, const Measure &wanted)
{
    // The search compares whole measures for equality, and the result holds its own copy of the
    // entry found, so it does not point back into the catalogue.
    const auto *const found = std::ranges::find(measures, wanted);
    // A measure the catalogue lacks gives no basis at all, which modelled_basis hands on to its
    // caller as none.
    if (found == measures.end())
        return std::nullopt;
    return ModelledBasis{kind, ModelledBasis::Follows::measure, *found, 0, measure_values(*found)};
}

double households_now(std::size_t county, std::size_t race)
{
    // A cell without a figure counts as 0 households; households_growth_basis then leaves that
    // county without a rate.
    return figure_value(county_row(county).at(figure_column(Block::households, race))).value_or(0);
}

// A race group's households in 2008–2012, which the catalogue does not hold.
ModelledBasis earlier_households_basis(ModelledBasis::Kind kind, std::size_t race)
{
    ModelledBasis basis{kind, ModelledBasis::Follows::earlier_households, std::nullopt, race, {}};
    // Each county gets a value here, a count of 0 included, so none is left out of the ranking for
    // want of a basis figure.
    for (std::size_t county = 0; county < county_count; ++county)
        basis.values.at(county) = double(earlier_households(county, race));
    return basis;
}

// A race group's households' annual growth, ln(now ÷ before) ÷ 5, as the hours' growth rates are worked out.
ModelledBasis households_growth_basis(std::size_t race)
{
    ModelledBasis basis{
        ModelledBasis::Kind::households_growth, ModelledBasis::Follows::households_growth, std::nullopt, race, {}};
    for (std::size_t county = 0; county < county_count; ++county) {
        const double now = households_now(county, race);
        const auto before = double(earlier_households(county, race));
        // The logarithm and the division need both counts above 0; otherwise the county's value
        // stays empty. From 1,000 to 1,100 households gives ln(1.1) ÷ 5, about 0.019 a year.
        if (now > 0 && before > 0)
            basis.values.at(county) = std::log(now / before) / growth_years;
    }
    return basis;
}

// Each race group's share of a period's households: of the catalogue for
// 2013–2017, worked out from the earlier households for 2008–2012.
std::vector<ModelledBasis> shares(Period period)
{
    std::vector<ModelledBasis> list;
    for (std::size_t race = 0; race < race_count; ++race) {
        if (period == Period::years_2013_2017) {
            // A share missing from the catalogue is passed over, so the list can be shorter than
            // the number of race groups.
            if (std::optional<ModelledBasis> share =
                    catalogue_basis(ModelledBasis::Kind::race_mix, Measure{HouseholdShare{race}}))
                list.push_back(*share);
            continue;
        }
        ModelledBasis share{
            ModelledBasis::Kind::race_mix, ModelledBasis::Follows::earlier_share, std::nullopt, race, {}};
        for (std::size_t county = 0; county < county_count; ++county) {
            // The total runs over the race groups, so a county's shares add up to 1: counts of
            // 300, 100 and 100 give 0.6, 0.2 and 0.2.
            double all = 0;
            for (std::size_t other = 0; other < race_count; ++other)
                all += double(earlier_households(county, other));
            // A county with no earlier households keeps an empty value instead of dividing by 0.
            if (all > 0)
                share.values.at(county) = double(earlier_households(county, race)) / all;
        }
        list.push_back(share);
    }
    return list;
}

// Of the race groups' shares, the one whose order hours per household follow most closely.
std::optional<ModelledBasis> closest_share(const Measure &measure, Period period)
{
    const MeasureValues values = measure_values(measure);
    std::optional<ModelledBasis> closest;
    // Any absolute rho is above -1, so the first share with a correlation is taken even when its
    // rho is 0.
    double closest_rho = -1;
    for (ModelledBasis &share : shares(period)) {
        const std::optional<RankCorrelation> correlation = rank_correlation(values, share.values);
        // Strength counts, not direction: -0.8 beats 0.6. The comparison is strict, so on a tie
        // the earlier race group stays.
        if (correlation && std::abs(correlation->rho) > closest_rho) {
            closest_rho = std::abs(correlation->rho);
            closest = share;
        }
    }
    return closest;
}

} // namespace

std::optional<ModelledBasis> modelled_basis(const Measure &measure)
{
    // Hours per household are dealt with before the table's columns, and are held against the
    // shares of their own period.
    if (const auto *hours = std::get_if<ModelledHours>(&measure.source))
        return closest_share(measure, hours->period);
    const std::optional<std::size_t> column = measure.table_column();
    const std::optional<ColumnMeaning> meaning = column ? column_meaning(*column) : std::nullopt;
    if (!meaning)
        return std::nullopt;
    const std::size_t race = meaning->race;
    switch (meaning->block) {
    case Block::households: return std::nullopt;
    case Block::hours:
    case Block::money:
        return catalogue_basis(ModelledBasis::Kind::households,
                               Measure{TableFigure{figure_column(Block::households, race)}});
    case Block::earlier_hours: return earlier_households_basis(ModelledBasis::Kind::households, race);
    case Block::growth:
        // A group that counts no hours now has no rate to follow, so its growth column is held
        // against its earlier households instead. A column without an activity is looked up as
        // activity 0.
        if (counts_no_hours_now(race, meaning->activity.value_or(0)))
            return earlier_households_basis(ModelledBasis::Kind::households_fall, race);
        return households_growth_basis(race);
    }
    return std::nullopt;
}

std::optional<RankCorrelation> basis_correlation(const Measure &measure, const ModelledBasis &basis)
{
    // Both lists are in county order, which is what pairs a county's figure with its basis. The
    // basis must be the one modelled_basis gave for this same measure.
    return rank_correlation(measure_values(measure), basis.values);
}
