// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_groups.h"

#include <algorithm>

namespace {

constexpr std::optional<std::size_t> default_pair_index =
    release_pair_index(default_release_pair.earlier, default_release_pair.later);
static_assert(default_pair_index.has_value());

} // namespace

bool is_measured(const Measure &measure)
{
    return measure.kind() == MeasureKind::indicator;
}

std::vector<std::size_t> modelled_measures()
{
    std::vector<std::size_t> list;
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        const bool default_pair = measure.pair().value_or(*default_pair_index) == *default_pair_index;
        if (!is_measured(measure) && !measure.release() && default_pair)
            list.push_back(index);
    }
    return list;
}

std::vector<std::size_t> measured_measures()
{
    std::vector<std::size_t> list;
    for (std::size_t index = 0; index < measures.size(); ++index) {
        if (is_measured(measures.at(index)))
            list.push_back(index);
    }
    return list;
}

MeasurePair default_pair()
{
    const std::vector<std::size_t> modelled = modelled_measures();
    std::optional<std::size_t> x = index_of_measure({ModelledHours{1, Period::years_2013_2017}});
    if (!x) {
        const auto hours = std::ranges::find_if(modelled, [](std::size_t index) {
            return measures.at(index).kind() == MeasureKind::figure && measures.at(index).block() == Block::hours;
        });
        x = hours != modelled.end() ? *hours : 0;
    }
    const std::vector<std::size_t> measured = measured_measures();
    return {*x, measured.empty() ? std::size_t(1) : measured.front()};
}
