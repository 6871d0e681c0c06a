// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of the groups in the chart: all households in the palette's
// text colour, the race groups in blue, orange and green that people with
// any kind of colour vision tell apart (after Okabe and Ito), darker on a
// light background and lighter on a dark one, each at least 3:1 against it.
// Each group has its own mark too, so that colour is never the only clue.

#include "survey_releases.h"

#include <QColor>
#include <QPalette>

QColor group_colour(HouseholdGroup group, const QPalette &palette);

// The band of an estimate's bounds: its group's colour, translucent.
QColor band_colour(HouseholdGroup group, const QPalette &palette);

// Whether a palette is dark: light text on a dark background.
bool is_dark(const QPalette &palette);
