// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_axes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>

// Prepares tick labels and paints axes around a plot area. labelled_ticks writes a text for each
// value and, while two neighbours read the same, swaps the caller's range for a coarser one, so
// the range must be read after the call. The drawing methods take ticks whose at the caller has
// already set in the painter's coordinates; labelled_ticks leaves it 0. ChartAxes keeps references
// to the painter and the widget, so both must outlive it.
std::vector<Tick> labelled_ticks(AxisTicks &range, const std::function<QString(double)> &write)
{
    // A write that gives one text for every value would never pass the test below, so after eight
    // coarser steps the ticks are returned as they are.
    constexpr int most_tries = 8;
    for (int tries = 0;; ++tries) {
        std::vector<Tick> ticks;
        for (const double value : range.at)
            ticks.push_back({value, write(value)});
        const bool alike = std::ranges::adjacent_find(ticks, {}, &Tick::text) != ticks.end();
        if (!alike || tries == most_tries)
            return ticks;
        range = coarser_ticks(range);
    }
}

double widest_tick(const std::vector<Tick> &ticks, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const Tick &tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    return widest;
}

// The pens have width 0, which Qt draws one pixel wide whatever the painter's scale.
ChartAxes::ChartAxes(QPainter &painter, const QWidget &chart, const QRectF &plot_area)
    : painter(painter)
    , chart(chart)
    , plot(plot_area.toAlignedRect())
    , line(QFontMetricsF(chart.font()).height())
    , grid(chart.palette().color(QPalette::Mid), 0)
    , label(chart.palette().color(QPalette::WindowText), 0)
{
}

double ChartAxes::tick_length(const QFontMetricsF &metrics)
{
    return metrics.height() / 3;
}

void ChartAxes::draw_ticks_up(const std::vector<Tick> &ticks) const
{
    const int mark = qRound(line / 3);
    for (const Tick &tick : ticks) {
        const int y = qRound(tick.at);
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(label);
        painter.drawLine(plot.left() - mark, y, plot.left(), y);
        painter.drawText(QRectF(0, tick.at - line / 2, plot.left() - mark - line / 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
}

void ChartAxes::draw_ticks_across(const std::vector<Tick> &ticks) const
{
    const int mark = qRound(line / 3);
    for (const Tick &tick : ticks) {
        const int x = qRound(tick.at);
        painter.setPen(grid);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(label);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + mark);
        // The box reaches ten lines to each side of the tick, which puts the centred text under
        // it.
        painter.drawText(QRectF(tick.at - 10 * line, plot.bottom() + mark, 20 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, tick.text);
    }
}

void ChartAxes::draw_axis_lines() const
{
    painter.setPen(QPen(chart.palette().color(QPalette::Text), 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

void ChartAxes::draw_title_across(const QString &title, double top) const
{
    const QFontMetricsF metrics(chart.font());
    painter.setPen(label);
    painter.drawText(QRectF(plot.left(), top, plot.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(title, Qt::ElideRight, plot.width()));
}

void ChartAxes::draw_title_up(const QString &title, double left) const
{
    const QFontMetricsF metrics(chart.font());
    painter.setPen(label);
    painter.save();
    // After the move and the quarter turn, x runs up the plot from its bottom and y runs to the
    // right, so the box below is as wide as the plot is high.
    painter.translate(left, plot.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(title, Qt::ElideRight, plot.height()));
    painter.restore();
}
