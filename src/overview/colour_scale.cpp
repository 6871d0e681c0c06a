// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Viridis at nine even steps, from its dark end to its light end.
constexpr std::array<QRgb, 9> viridis{0x440154, 0x472d7b, 0x3b528b, 0x2c728e, 0x21918c,
                                      0x28ae80, 0x5ec962, 0xaadc32, 0xfde725};
// ColorBrewer BrBG, eleven classes, from brown through the neutral middle to blue-green.
constexpr std::array<QRgb, 11> brown_blue_green{0x543005, 0x8c510a, 0xbf812d, 0xdfc27d, 0xf6e8c3, 0xf5f5f5,
                                                0xc7eae5, 0x80cdc1, 0x35978f, 0x01665e, 0x003c30};

// The colour at t, 0 to 1, along stops evenly spread, mixed linearly in between.
template <std::size_t n> QColor along(const std::array<QRgb, n> &stops, double t)
{
    const double at = std::clamp(t, 0.0, 1.0) * double(n - 1);
    const auto below = std::min(std::size_t(at), n - 2);
    const double part = at - double(below);
    const QColor from(stops.at(below));
    const QColor to(stops.at(below + 1));
    const auto mix = [part](int a, int b) { return int(std::lround(a + (b - a) * part)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Values cut into up to count groups at natural breaks (Fisher and Jenks:
// the groups whose values lie closest to their group's mean, least squares),
// least first, equal values always in the same group: each group's least and
// greatest value. Natural breaks give an outlier such as Cook a group of its
// own, but on figures this skewed they would put four fifths of the counties
// in one group; no group holds more than twice its share of the values, unless
// they are all one value.
std::vector<std::pair<double, double>> natural_groups(std::vector<double> values, int count)
{
    std::ranges::sort(values);
    const std::size_t total = values.size();
    const auto most = std::size_t(std::max(count, 1));
    const std::size_t largest = (2 * total + most - 1) / most;
    std::vector<double> sums{0};
    std::vector<double> squares{0};
    for (const double value : values) {
        sums.push_back(sums.back() + value);
        squares.push_back(squares.back() + value * value);
    }
    // Where a group may start: at either end, or where the value changes.
    std::vector<char> can_start(total + 1, 1);
    for (std::size_t at = 1; at < total; ++at)
        can_start[at] = char(values[at] != values[at - 1]);
    // least[k][end]: the least spread of values [0, end) in k groups; start[k][end] where the last one starts.
    // Flat and read unchecked: this runs once a measure, and the
    // overview's first opening works out every measure's classes.
    constexpr double none = std::numeric_limits<double>::infinity();
    const std::size_t row = total + 1;
    std::vector<double> least((most + 1) * row, none);
    std::vector<std::size_t> start((most + 1) * row, 0);
    least[0] = 0;
    // Where the run of values equal to values[at] starts.
    std::vector<std::size_t> run_start(total, 0);
    for (std::size_t at = 1; at < total; ++at)
        run_start[at] = values[at] == values[at - 1] ? run_start[at - 1] : at;
    for (std::size_t k = 1; k <= most; ++k) {
        const double *before = &least[(k - 1) * row];
        double *now = &least[k * row];
        std::size_t *starts = &start[k * row];
        for (std::size_t end = 1; end <= total; ++end) {
            if (!can_start[end])
                continue;
            // Only a group of at most the largest size, or of one value, may end here.
            const std::size_t first = std::min(end > largest ? end - largest : 0, run_start[end - 1]);
            for (std::size_t from = first; from < end; ++from) {
                const bool may_group = end - from <= largest || values[from] == values[end - 1];
                if (!can_start[from] || !may_group || before[from] == none)
                    continue;
                // The squared deviations from their mean of values [from, end).
                const double sum = sums[end] - sums[from];
                const double spent = before[from] + (squares[end] - squares[from] - sum * sum / double(end - from));
                if (spent < now[end]) {
                    now[end] = spent;
                    starts[end] = from;
                }
            }
        }
    }
    // As many groups as there can be: more never spread further.
    std::size_t groups_left = most;
    while (groups_left > 0 && least.at(groups_left * row + total) == none)
        --groups_left;
    std::vector<std::pair<double, double>> groups;
    for (std::size_t end = total; groups_left > 0 && end > 0; --groups_left) {
        const std::size_t from = start.at(groups_left * row + end);
        groups.emplace_back(values.at(from), values.at(end - 1));
        end = from;
    }
    std::ranges::reverse(groups);
    return groups;
}

} // namespace

QColor sequential_colour(double t)
{
    return along(viridis, 1.0 - t); // light for little
}

QColor diverging_colour(double t)
{
    return along(brown_blue_green, (std::clamp(t, -1.0, 1.0) + 1.0) / 2.0);
}

ColourScale ColourScale::sequential(std::span<const double> values, int classes)
{
    ColourScale scale;
    const auto groups = natural_groups({values.begin(), values.end()}, classes);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const double t = groups.size() == 1 ? 0.5 : double(i) / double(groups.size() - 1);
        scale.ordered.push_back({groups.at(i).first, groups.at(i).second, sequential_colour(t)});
    }
    return scale;
}

ColourScale ColourScale::diverging(std::span<const double> values, int classes_per_side)
{
    std::vector<double> below;
    std::vector<double> above;
    bool zero = false;
    for (const double value : values) {
        if (value < 0)
            below.push_back(value);
        else if (value > 0)
            above.push_back(value);
        else
            zero = true;
    }
    ColourScale scale;
    // Each side darkens away from 0: its outermost class at the scale's end.
    const auto declines = natural_groups(below, classes_per_side);
    for (std::size_t i = 0; i < declines.size(); ++i) {
        const double t = -double(declines.size() - i) / double(declines.size());
        scale.ordered.push_back({declines.at(i).first, declines.at(i).second, diverging_colour(t)});
    }
    if (zero)
        scale.ordered.push_back({0, 0, diverging_colour(0)});
    const auto growths = natural_groups(above, classes_per_side);
    for (std::size_t i = 0; i < growths.size(); ++i) {
        const double t = double(i + 1) / double(growths.size());
        scale.ordered.push_back({growths.at(i).first, growths.at(i).second, diverging_colour(t)});
    }
    return scale;
}

ColourScale ColourScale::centred(std::span<const double> values, int classes_per_side)
{
    std::vector<double> sizes;
    bool zero = false;
    for (const double value : values) {
        if (value == 0)
            zero = true;
        else
            sizes.push_back(std::abs(value));
    }
    const auto groups = natural_groups(sizes, classes_per_side);
    ColourScale scale;
    const auto count = double(groups.size());
    for (std::size_t i = groups.size(); i-- > 0;)
        scale.ordered.push_back({-groups.at(i).second, -groups.at(i).first, diverging_colour(-double(i + 1) / count)});
    if (zero)
        scale.ordered.push_back({0, 0, diverging_colour(0)});
    for (std::size_t i = 0; i < groups.size(); ++i)
        scale.ordered.push_back({groups.at(i).first, groups.at(i).second, diverging_colour(double(i + 1) / count)});
    return scale;
}

QColor ColourScale::colour(double value) const
{
    if (ordered.empty())
        return {};
    const auto found = std::ranges::find_if(ordered, [value](const ColourClass &c) { return value <= c.high; });
    return found == ordered.end() ? ordered.back().colour : found->colour;
}
