// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_correlation.h"

#include "social_capital.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// By key: the JEC's figure, then Penn State's like one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> counterpart_keys{{
    {"jec_county_index", "psu_index"},
    {"jec_voting", "psu_turnout"},
}};

} // namespace

std::optional<RankCorrelation> measure_correlation(const Measure &a, const Measure &b)
{
    const MeasureValues x = measure_values(a);
    const MeasureValues y = measure_values(b);
    return rank_correlation(x, y);
}

std::optional<std::size_t> counterpart(std::size_t indicator)
{
    if (indicator >= indicators.size())
        return std::nullopt;
    const std::string_view key = indicators.at(indicator).key;
    for (const auto &[first, second] : counterpart_keys) {
        if (key == first)
            return indicator_of_key(second);
        if (key == second)
            return indicator_of_key(first);
    }
    return std::nullopt;
}

std::vector<std::pair<std::size_t, std::size_t>> counterpart_pairs()
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (const auto &[first, second] : counterpart_keys) {
        const std::optional<std::size_t> jec = indicator_of_key(first);
        const std::optional<std::size_t> penn_state = indicator_of_key(second);
        if (jec && penn_state)
            pairs.emplace_back(*jec, *penn_state);
    }
    return pairs;
}
