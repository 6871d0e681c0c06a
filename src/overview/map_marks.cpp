// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_marks.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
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

QColor few_households_fill()
{
    return {0xd9, 0xd9, 0xd9};
}

QBrush few_households_dots(const QColor &fill)
{
    // Made once for each fill, as the map draws it on every repaint; opaque,
    // so that drawing it costs a copy of its pixels, not a blend.
    static QHash<QRgb, QBrush> made;
    if (const auto known = made.constFind(fill.rgb()); known != made.cend())
        return *known;
    // A dot every few pixels, in rows offset by half a step.
    constexpr int step = 6;
    QImage tile(2 * step, 2 * step, QImage::Format_RGB32);
    tile.fill(fill.rgb());
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill.lightnessF() > 0.5 ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
    constexpr double radius = 1.2;
    for (const QPointF centre : {QPointF(step / 2.0, step / 2.0), QPointF(step * 1.5, step * 1.5)})
        painter.drawEllipse(centre, radius, radius);
    painter.end();
    return *made.insert(fill.rgb(), QBrush(tile));
}

QPen selected_outline(const QPalette &palette)
{
    return {palette.color(QPalette::Highlight), selected_width};
}

QPen looked_up_outline(const QPalette &palette)
{
    return {palette.color(QPalette::WindowText), looked_up_width, Qt::DashLine};
}
