// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The marks the map draws over a county's fill, kept in one place because
// the legend must draw them exactly as the map does.

#include <QBrush>
#include <QPen>

class QColor;
class QPalette;

// Hatching over an estimate's fill: dark lines on a light fill, light ones on a dark fill.
QBrush estimate_hatch(const QColor &fill);
// The fill of a county whose figure rests on too few households to take a
// class's colour: a light neutral grey, apart from "no figure".
QColor few_households_fill();
// That fill, or the class of the survey's noughts, with dots on it: a
// pattern of its own, unlike the estimate's hatching, dark on a light fill.
QBrush few_households_dots(const QColor &fill);
// The outline of the county selected in the table: thick, in the palette's highlight.
QPen selected_outline(const QPalette &palette);
// The outline of the county last looked up in the first window: dashed, in the text colour.
QPen looked_up_outline(const QPalette &palette);
