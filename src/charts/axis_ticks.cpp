// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a data range into round ticks: axis_ticks orders the ends and widens a single value,
// round_step raises the rough step to a round one, and ticks_with_step moves both ends outward to
// multiples of it.
double round_step(double rough)
{
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        // The slack keeps a rough step that arithmetic left a hair above 2 at 2, not 5.
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

AxisTicks ticks_with_step(double low, double high, double step)
{
    AxisTicks ticks{std::floor(low / step) * step, std::ceil(high / step) * step, {}};
    const auto count = static_cast<long>(std::llround((ticks.high - ticks.low) / step));
    for (long i = 0; i <= count; ++i) {
        const double value = ticks.low + static_cast<double>(i) * step;
        ticks.at.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

} // namespace

AxisTicks axis_ticks(double low, double high, int wanted)
{
    if (high < low)
        std::swap(low, high);
    if (high == low) {
        const double half = low == 0 ? 1 : std::abs(low) / 2;
        low -= half;
        high += half;
    }
    return ticks_with_step(low, high, round_step((high - low) / std::max(wanted, 1)));
}

AxisTicks coarser_ticks(const AxisTicks &ticks)
{
    const double step = ticks.at.size() > 1 ? ticks.at.at(1) - ticks.at.at(0) : ticks.high - ticks.low;
    // Steps of 1, 2 and 5 become 1.5, 3 and 7.5, which round_step raises to 2, 5 and 10.
    return ticks_with_step(ticks.low, ticks.high, round_step(step * 1.5));
}
