// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "social_capital.h"

#include "social_capital_figures.h"

namespace {

// The figure, or nullptr for an index out of range.
const SocialCapitalFigure *figure(std::size_t indicator, std::size_t county)
{
    if (indicator >= indicator_count || county >= county_count)
        return nullptr;
    return &social_capital_figures[county][indicator];
}

} // namespace

std::optional<double> indicator_value(std::size_t indicator, std::size_t county)
{
    const SocialCapitalFigure *found = figure(indicator, county);
    if (found == nullptr || found->length == 0)
        return std::nullopt;
    return found->value;
}

std::string_view indicator_text(std::size_t indicator, std::size_t county)
{
    const SocialCapitalFigure *found = figure(indicator, county);
    if (found == nullptr)
        return {};
    return social_capital_texts.substr(found->start, found->length);
}

std::array<std::optional<double>, county_count> indicator_values(std::size_t indicator)
{
    std::array<std::optional<double>, county_count> values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values[county] = indicator_value(indicator, county);
    return values;
}

std::optional<std::size_t> indicator_of_key(std::string_view key)
{
    for (std::size_t indicator = 0; indicator < indicators.size(); ++indicator) {
        if (indicators[indicator].key == key)
            return indicator;
    }
    return std::nullopt;
}
