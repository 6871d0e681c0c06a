// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where an axis puts its labelled ticks: round steps of 1, 2 or 5 times a
// power of ten, a few of them, the axis widened to the ticks around the data.

#include <vector>

struct AxisTicks {
    double low;  // where the axis starts
    double high; // and ends
    std::vector<double> at;
};

// About `wanted` ticks from low to high (a single value gets a span around it).
AxisTicks axis_ticks(double low, double high, int wanted);
// The next coarser step for the same range: 1 → 2 → 5 → 10.
AxisTicks coarser_ticks(const AxisTicks &ticks);
