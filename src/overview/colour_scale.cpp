// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

// Values cut into up to count groups of about equal size, least first, equal
// values always in the same group (a group that takes in many equal values
// leaves the rest to be shared among the groups left): each group's least
// and greatest value.
std::vector<std::pair<double, double>> quantile_groups(std::vector<double> values, int count)
{
    std::ranges::sort(values);
    std::vector<std::pair<double, double>> groups;
    const std::size_t total = values.size();
    std::size_t start = 0;
    for (auto left = std::size_t(std::max(count, 1)); start < total; --left) {
        std::size_t end = start + (total - start + left - 1) / left;
        while (end < total && values.at(end) == values.at(end - 1))
            ++end;
        groups.emplace_back(values.at(start), values.at(end - 1));
        start = end;
    }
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
    const auto groups = quantile_groups({values.begin(), values.end()}, classes);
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
    const auto declines = quantile_groups(below, classes_per_side);
    for (std::size_t i = 0; i < declines.size(); ++i) {
        const double t = -double(declines.size() - i) / double(declines.size());
        scale.ordered.push_back({declines.at(i).first, declines.at(i).second, diverging_colour(t)});
    }
    if (zero)
        scale.ordered.push_back({0, 0, diverging_colour(0)});
    const auto growths = quantile_groups(above, classes_per_side);
    for (std::size_t i = 0; i < growths.size(); ++i) {
        const double t = double(i + 1) / double(growths.size());
        scale.ordered.push_back({growths.at(i).first, growths.at(i).second, diverging_colour(t)});
    }
    return scale;
}

QColor ColourScale::colour(double value) const
{
    if (ordered.empty())
        return {};
    const auto found = std::ranges::find_if(ordered, [value](const ColourClass &c) { return value <= c.high; });
    return found == ordered.end() ? ordered.back().colour : found->colour;
}
