// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scatter_plot.h"

#include "county_table.h"
#include "figure_words.h"
#include "measure_notes.h"
#include "measure_values.h"
#include "measure_words.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int wanted_ticks = 5;

double scaled(double value, const AxisTicks &range, double from, double to)
{
    return from + (value - range.low) / (range.high - range.low) * (to - from);
}

} // namespace

ScatterPlot::ScatterPlot(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    points.reserve(county_count);
}

void ScatterPlot::set_measures(const Measure &across_measure, const Measure &up_measure)
{
    across = across_measure;
    up = up_measure;
    points.clear();
    const MeasureValues xs = measure_values(across);
    const MeasureValues ys = measure_values(up);
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> x = xs.at(county);
        const std::optional<double> y = ys.at(county);
        if (x && y && std::isfinite(*x) && std::isfinite(*y))
            points.push_back({county, *x, *y, {}});
    }
    std::ranges::sort(points, [](const Point &a, const Point &b) {
        return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.county < b.county;
    });
    double low_x = 0;
    double high_x = 1;
    double low_y = 0;
    double high_y = 1;
    if (!points.empty()) {
        const auto [min_y, max_y] = std::ranges::minmax(points, {}, &Point::y);
        low_x = points.front().x;
        high_x = points.back().x;
        low_y = min_y.y;
        high_y = max_y.y;
    }
    range_across = axis_ticks(low_x, high_x, wanted_ticks);
    range_up = axis_ticks(low_y, high_y, wanted_ticks);
    // Written as the measures write their figures; where two would read alike, fewer.
    ticks_across = labelled_ticks(range_across, [this](double value) { return format_measure_value(across, value); });
    ticks_up = labelled_ticks(range_up, [this](double value) { return format_measure_value(up, value); });
    title_across = measure_title(across);
    title_up = measure_title(up);
    place();
    update();
}

void ScatterPlot::set_selected(std::optional<std::size_t> county)
{
    if (county == selected_county)
        return;
    selected_county = county;
    update();
}

void ScatterPlot::set_looked_up(std::optional<std::size_t> county)
{
    if (county == looked_up_county)
        return;
    looked_up_county = county;
    update();
}

std::vector<std::size_t> ScatterPlot::counties_across() const
{
    std::vector<std::size_t> counties;
    counties.reserve(points.size());
    for (const Point &point : points)
        counties.push_back(point.county);
    return counties;
}

std::optional<std::size_t> ScatterPlot::position_of(std::size_t county) const
{
    const auto found = std::ranges::find(points, county, &Point::county);
    if (found == points.end())
        return std::nullopt;
    return std::size_t(found - points.begin());
}

std::optional<QPointF> ScatterPlot::point_of(std::size_t county) const
{
    if (const std::optional<std::size_t> position = position_of(county))
        return points.at(*position).at;
    return std::nullopt;
}

std::optional<std::size_t> ScatterPlot::county_at(QPointF point) const
{
    const double reach = std::max(3 * point_radius(), 8.0);
    std::optional<std::size_t> nearest;
    double best = reach * reach;
    for (const Point &candidate : points) {
        const QPointF d = candidate.at - point;
        const double distance = QPointF::dotProduct(d, d);
        if (distance <= best) {
            best = distance;
            nearest = candidate.county;
        }
    }
    return nearest;
}

QString ScatterPlot::county_text(std::size_t county) const
{
    // Each figure, and under it what it rests on or is made of where there is more to say.
    QString text = county_short_name(county);
    for (const auto &[measure, title] : {std::pair{&across, &title_across}, std::pair{&up, &title_up}}) {
        text += tr("\n%1: %2").arg(*title, measure_text(*measure, county));
        if (const QString explained = measure_explanation(*measure, county); !explained.isEmpty())
            text += tr("\n  %1").arg(explained);
    }
    return text;
}

QSize ScatterPlot::sizeHint() const
{
    const int line = fontMetrics().height();
    return {36 * line, 28 * line};
}

QSize ScatterPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {18 * line, 14 * line};
}

double ScatterPlot::point_radius() const
{
    return std::max(3.0, fontMetrics().height() / 5.0);
}

void ScatterPlot::place()
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double widest_up = widest_tick(ticks_up, metrics);
    const double last_across = ticks_across.empty() ? 0 : metrics.horizontalAdvance(ticks_across.back().text);
    const double tick_length = ChartAxes::tick_length(metrics);
    const double left = line + line / 2 + widest_up + tick_length + line / 4;
    const double bottom = 2 * line + tick_length + line / 2;
    plot_area =
        QRectF(QPointF(left, line), QPointF(width() - std::max(line, last_across / 2 + line / 4), height() - bottom));
    if (plot_area.width() <= 0 || plot_area.height() <= 0)
        plot_area = QRectF();
    for (Tick &tick : ticks_across)
        tick.at = scaled(tick.value, range_across, plot_area.left(), plot_area.right());
    for (Tick &tick : ticks_up)
        tick.at = scaled(tick.value, range_up, plot_area.bottom(), plot_area.top());
    for (Point &point : points)
        point.at = {scaled(point.x, range_across, plot_area.left(), plot_area.right()),
                    scaled(point.y, range_up, plot_area.bottom(), plot_area.top())};
}

void ScatterPlot::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(plot_area, colours.base());

    const double line = QFontMetricsF(font()).height();
    const ChartAxes axes(painter, *this, plot_area);
    axes.draw_ticks_across(ticks_across);
    axes.draw_ticks_up(ticks_up);
    axes.draw_axis_lines();
    axes.draw_title_across(title_across, height() - line - line / 4);
    axes.draw_title_up(title_up, line / 4);

    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = point_radius();
    QColor dot = colours.color(QPalette::Text);
    dot.setAlphaF(0.75); // overlapping points stay apart
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    for (const Point &point : points)
        painter.drawEllipse(point.at, radius, radius);

    if (const std::optional<std::size_t> at = selected_county ? position_of(*selected_county) : std::nullopt) {
        painter.setPen(QPen(colours.color(QPalette::Text), 1));
        painter.setBrush(colours.highlight());
        painter.drawEllipse(points.at(*at).at, 1.7 * radius, 1.7 * radius);
    }
    if (const std::optional<std::size_t> at = looked_up_county ? position_of(*looked_up_county) : std::nullopt) {
        painter.setPen(QPen(colours.color(QPalette::Text), std::max(2.0, radius / 2)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(points.at(*at).at, 3 * radius, 3 * radius);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = plot_area.toAlignedRect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ScatterPlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ScatterPlot::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place();
}

bool ScatterPlot::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (const std::optional<std::size_t> county = county_at(help->pos())) {
        const QPoint at = point_of(*county).value_or(help->pos()).toPoint();
        const int reach = int(std::ceil(3 * point_radius()));
        QToolTip::showText(help->globalPos(), county_text(*county), this,
                           QRect(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void ScatterPlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const std::optional<std::size_t> county = county_at(event->position())) {
        set_selected(county);
        emit county_clicked(*county);
    }
}

void ScatterPlot::select_at(long position)
{
    if (points.empty())
        return;
    const std::size_t county = points.at(std::size_t(std::clamp(position, 0L, long(points.size()) - 1))).county;
    set_selected(county);
    emit county_selected(county);
}

void ScatterPlot::keyPressEvent(QKeyEvent *event)
{
    // With nothing selected, Right starts at the left end and Left at the right end.
    const std::optional<std::size_t> at = selected_county ? position_of(*selected_county) : std::nullopt;
    const long last = long(points.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Right: select_at(at ? long(*at) + 1 : 0); return;
    case Qt::Key_Left: select_at(at ? long(*at) - 1 : last); return;
    case Qt::Key_Home: select_at(0); return;
    case Qt::Key_End: select_at(last); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_county) {
            emit county_chosen(*selected_county);
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}
