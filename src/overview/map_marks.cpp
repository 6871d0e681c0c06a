// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_marks.h"

#include <QColor>
#include <QPalette>

namespace {

constexpr int hatch_alpha = 80;
constexpr double selected_width = 3;
constexpr double looked_up_width = 2.5;

} // namespace

QBrush estimate_hatch(const QColor &fill)
{
    QColor lines = fill.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    lines.setAlpha(hatch_alpha);
    return {lines, Qt::BDiagPattern};
}

QPen selected_outline(const QPalette &palette)
{
    return {palette.color(QPalette::Highlight), selected_width};
}

QPen looked_up_outline(const QPalette &palette)
{
    return {palette.color(QPalette::WindowText), looked_up_width, Qt::DashLine};
}
