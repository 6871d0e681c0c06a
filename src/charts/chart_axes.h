// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every chart's axes share: labelled ticks, and the drawing of the grid,
// the tick marks and their texts, the axis lines and the titles, one along
// the bottom and one turned up the left side. A title longer than its axis
// ends in "…" rather than running off the edge. Lines fall on whole pixels,
// without antialiasing: crisp, and drawn many times faster.

#include "axis_ticks.h"

#include <QPen>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QFontMetricsF;
class QPainter;
class QWidget;

// A labelled tick: its value, its text and, once placed, where it is drawn.
struct Tick {
    double value = 0;
    QString text;
    double at = 0;
};

// The ticks of a range, each written by write; where two would read alike
// (rounded to the figures' decimals), the range takes coarser steps.
std::vector<Tick> labelled_ticks(AxisTicks &range, const std::function<QString(double)> &write);

// The widest of the ticks' texts.
double widest_tick(const std::vector<Tick> &ticks, const QFontMetricsF &metrics);

// Draws the axes of a chart around its plot area, in a widget's palette and font.
class ChartAxes
{
public:
    ChartAxes(QPainter &painter, const QWidget &chart, const QRectF &plot_area);

    // The tick marks' length, a third of a line, for placing the plot area.
    static double tick_length(const QFontMetricsF &metrics);

    // Ticks of the value up the left side: a grid line across, a mark and the text right-aligned beside it.
    void draw_ticks_up(const std::vector<Tick> &ticks) const;
    // Ticks of a value across the bottom: a grid line up, a mark and the text centred under it.
    void draw_ticks_across(const std::vector<Tick> &ticks) const;
    // The two axis lines, along the bottom and up the left side.
    void draw_axis_lines() const;
    // The titles: across, centred under the ticks at the given top; up, turned, at the given left.
    void draw_title_across(const QString &title, double top) const;
    void draw_title_up(const QString &title, double left) const;

private:
    QPainter &painter;
    const QWidget &chart;
    QRect plot;
    double line;
    QPen grid;
    QPen label;
};
