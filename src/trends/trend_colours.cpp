// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_colours.h"

namespace {

constexpr double band_opacity = 0.3;

} // namespace

// Judged from the palette passed in, not from any system setting: the background counts as dark
// when it is less light than the text. Equal lightness counts as light.
bool is_dark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightnessF() < palette.color(QPalette::Text).lightnessF();
}

QColor group_colour(HouseholdGroup group, const QPalette &palette)
{
    const bool dark = is_dark(palette);
    switch (group) {
    case HouseholdGroup::all: return palette.color(QPalette::Text);
    case HouseholdGroup::white: return dark ? QColor(0x56, 0xb4, 0xe9) : QColor(0x00, 0x65, 0xa0);
    case HouseholdGroup::black: return dark ? QColor(0xf0, 0xa0, 0x3c) : QColor(0xb5, 0x4a, 0x00);
    case HouseholdGroup::other: return dark ? QColor(0x3f, 0xd0, 0x9c) : QColor(0x00, 0x7a, 0x5a);
    }
    // Reached only by a value outside the four groups, which then takes the text colour as all
    // households do.
    return palette.color(QPalette::Text);
}

QColor band_colour(HouseholdGroup group, const QPalette &palette)
{
    // Translucent: where two groups' bands overlap, both show.
    QColor band = group_colour(group, palette);
    // Only the alpha changes, so a band keeps its group's hue in both light and dark palettes.
    band.setAlphaF(float(band_opacity));
    return band;
}
