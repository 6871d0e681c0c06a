// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readable_colours.h"

#include <cmath>

namespace {

constexpr double wanted_ratio = 4.6; // 4.5 with a margin for rounding to whole channel values

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrast_ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_red(const QColor &background)
{
    const bool light = luminance(background) > luminance(QColor(Qt::red));
    for (int step = 0; step <= 255; ++step) {
        // Light background: less red. Dark background: red towards white.
        const QColor red = light ? QColor(255 - step, 0, 0) : QColor(255, step, step);
        if (contrast_ratio(red, background) >= wanted_ratio)
            return red;
    }
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

QColor muted_text(const QColor &text, const QColor &background)
{
    QColor muted = text;
    for (int step = 1; step <= 100; ++step) {
        const double t = step / 100.0;
        const QColor towards = QColor::fromRgbF(float(text.redF() + t * (background.redF() - text.redF())),
                                                float(text.greenF() + t * (background.greenF() - text.greenF())),
                                                float(text.blueF() + t * (background.blueF() - text.blueF())));
        if (contrast_ratio(towards, background) < wanted_ratio)
            break;
        muted = towards;
    }
    return muted;
}
