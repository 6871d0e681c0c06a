// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_chart.h"

#include "number_words.h"
#include "trend_colours.h"
#include "trend_words.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int wanted_ticks = 5;
constexpr double index_base = 100;

// The year axis runs half a year beyond the first and last releases' middles.
double first_year()
{
    return survey_releases.front().middle_year() - 0.5;
}

double last_year()
{
    return survey_releases.back().middle_year() + 0.5;
}

// Each segment of a polyline (of a polygon, closed) as a line of its own.
void draw_segments(QPainter &painter, const QPolygonF &points)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        painter.drawLine(points.at(i - 1), points.at(i));
}

// As many decimals as the step between ticks needs: none for 500, one for 0.5.
QString tick_text(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return shown_number(value, decimals);
}

} // namespace

TrendChart::TrendChart(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (std::size_t release = 0; release < release_count; ++release)
        spans.at(release) = release_span(release);
    for (std::size_t i = 0; i < household_group_count; ++i)
        series.at(i).group = trend_groups.at(i);
    gather();
}

void TrendChart::set_subject(TrendSubject subject)
{
    shown = subject;
    gather();
    update();
}

void TrendChart::set_index_form(bool index)
{
    if (index == in_index_form)
        return;
    in_index_form = index;
    gather();
    update();
}

void TrendChart::set_highlighted(std::optional<std::size_t> release)
{
    if (release == highlighted_release || (release && *release >= release_count))
        return;
    highlighted_release = release;
    update();
}

bool TrendChart::draws(HouseholdGroup group) const
{
    return !in_index_form || trend_households(shown, 0, group).count > 0;
}

std::optional<double> TrendChart::drawn_value(TrendSubject subject, HouseholdGroup group, double households) const
{
    if (!in_index_form)
        return households;
    return trend_index(subject, group, households);
}

void TrendChart::gather()
{
    // The values' range: every bound of every group drawn, and Illinois's beside a county in index form.
    double low = in_index_form ? index_base : 0;
    double high = in_index_form ? index_base : 0;
    const auto take = [&](std::optional<double> value) {
        if (value) {
            low = std::min(low, *value);
            high = std::max(high, *value);
        }
    };
    for (const HouseholdGroup group : trend_groups) {
        if (!draws(group))
            continue;
        for (std::size_t release = 0; release < release_count; ++release) {
            const ReleaseHouseholds households = trend_households(shown, release, group);
            take(drawn_value(shown, group, households.lowest));
            take(drawn_value(shown, group, households.highest));
            if (in_index_form && shown)
                take(drawn_value(std::nullopt, group, trend_households(std::nullopt, release, group).count));
        }
    }
    if (high == low)
        high = low + (in_index_form ? 10 : 1);
    range = axis_ticks(low, high, wanted_ticks);
    // Households come whole: no tick between two of them.
    while (!in_index_form && range.at.size() > 1 && range.at.at(1) - range.at.at(0) < 1)
        range = coarser_ticks(range);
    const double step = range.at.size() > 1 ? range.at.at(1) - range.at.at(0) : 1;
    ticks = labelled_ticks(range, [step](double value) { return tick_text(value, step); });
    place();
}

double TrendChart::x_of(std::size_t release) const
{
    const double year = survey_releases.at(release).middle_year();
    return plot_area.left() + (year - first_year()) / (last_year() - first_year()) * plot_area.width();
}

double TrendChart::y_of(double value) const
{
    return plot_area.bottom() - (value - range.low) / (range.high - range.low) * plot_area.height();
}

std::size_t TrendChart::release_at(double x) const
{
    std::size_t nearest = 0;
    for (std::size_t release = 1; release < release_count; ++release) {
        if (std::abs(x_of(release) - x) < std::abs(x_of(nearest) - x))
            nearest = release;
    }
    return nearest;
}

double TrendChart::mark_radius() const
{
    return std::max(3.0, fontMetrics().height() / 4.0);
}

QSize TrendChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return {44 * line, 22 * line};
}

QSize TrendChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {24 * line, 12 * line};
}

void TrendChart::place_legend(double width)
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    legend.clear();
    for (const HouseholdGroup group : trend_groups) {
        const QString name = draws(group)
                                 ? release_group_name(group)
                                 : tr("%1 (none in %2: no index)").arg(release_group_name(group), spans.front());
        legend.push_back({LegendItem::Kind::group, group, name, {}});
    }
    legend.push_back({LegendItem::Kind::survey_mark, HouseholdGroup::all, tr("survey or reference figure"), {}});
    legend.push_back({LegendItem::Kind::estimate_mark, HouseholdGroup::all, tr("estimate"), {}});
    legend.push_back({LegendItem::Kind::band, HouseholdGroup::all, tr("between its bounds"), {}});
    if (in_index_form && shown)
        legend.push_back({LegendItem::Kind::illinois, HouseholdGroup::all, tr("Illinois as a whole"), {}});
    // Left to right, on as many rows as the width asks.
    const double key = 2 * line;
    double x = 0;
    double y = line / 4;
    for (LegendItem &item : legend) {
        const double item_width = key + line / 3 + metrics.horizontalAdvance(item.text);
        if (x > 0 && x + item_width > width) {
            x = 0;
            y += line * 1.25;
        }
        item.at = QRectF(x, y, item_width, line);
        x += item_width + line;
    }
    legend_bottom = y + line;
}

void TrendChart::place()
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double tick_length = ChartAxes::tick_length(metrics);
    const double widest_up = widest_tick(ticks, metrics);
    double widest_span = 0;
    for (const QString &span : spans)
        widest_span = std::max(widest_span, metrics.horizontalAdvance(span));

    place_legend(width() - line / 2);
    const double left = line * 1.5 + widest_up + tick_length;
    const double right = std::max(line, widest_span / 2);
    const double room_across = width() - left - right;
    // The spans take two rows, every other one lower, where one row is too narrow for them.
    const double release_step = room_across / (last_year() - first_year());
    staggered = widest_span + line / 2 > release_step;
    const double bottom = tick_length + (staggered ? 2 : 1) * line + line * 1.5;
    plot_area = QRectF(QPointF(left, legend_bottom + line * 0.75), QPointF(width() - right, height() - bottom));
    if (plot_area.width() <= 0 || plot_area.height() <= 0)
        plot_area = QRectF();
    for (Tick &tick : ticks)
        tick.at = y_of(tick.value);
    for (Series &each : series)
        place_series(each);
}

void TrendChart::place_series(Series &each) const
{
    const HouseholdGroup group = each.group;
    each = Series{};
    each.group = group;
    each.drawn = draws(each.group);
    if (!each.drawn)
        return;
    QPolygonF upper;
    QPolygonF lower;
    bool estimated = false;
    for (std::size_t release = 0; release < release_count; ++release) {
        const ReleaseHouseholds households = trend_households(shown, release, each.group);
        const double x = x_of(release);
        const QPointF at(x, y_of(drawn_value(shown, each.group, households.count).value_or(0)));
        each.line << at;
        if (households.origin == Origin::estimate) {
            each.estimate_marks.push_back(at);
            estimated = true;
        } else {
            each.survey_marks.push_back(at);
        }
        upper << QPointF(x, y_of(drawn_value(shown, each.group, households.highest).value_or(0)));
        lower.prepend(QPointF(x, y_of(drawn_value(shown, each.group, households.lowest).value_or(0))));
        if (in_index_form && shown) {
            const std::optional<double> state =
                drawn_value(std::nullopt, each.group, trend_households(std::nullopt, release, each.group).count);
            if (state)
                each.illinois << QPointF(x, y_of(*state));
        }
    }
    if (estimated)
        each.band = upper + lower + QPolygonF{upper.front()}; // closed, for its edges
}

QString TrendChart::release_text(std::size_t release) const
{
    QStringList lines{tr("%1, %2").arg(subject_name(shown), spans.at(release))};
    for (const HouseholdGroup group : trend_groups) {
        const ReleaseHouseholds households = trend_households(shown, release, group);
        lines << tr("%1: %2 (%3)")
                     .arg(release_group_name(group), households_text(households.count), origin_text(households));
    }
    return lines.join(u'\n');
}

void TrendChart::draw_mark(QPainter &painter, HouseholdGroup group, QPointF at, bool hollow) const
{
    const QColor colour = group_colour(group, palette());
    const double r = mark_radius();
    painter.setPen(QPen(colour, std::max(1.5, r / 2.5)));
    painter.setBrush(hollow ? palette().base() : QBrush(colour));
    switch (group) {
    case HouseholdGroup::all: painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r)); break;
    case HouseholdGroup::white: painter.drawEllipse(at, r * 1.1, r * 1.1); break;
    case HouseholdGroup::black:
        painter.drawPolygon(
            QPolygonF{{at.x(), at.y() - 1.3 * r}, {at.x() + 1.2 * r, at.y() + r}, {at.x() - 1.2 * r, at.y() + r}});
        break;
    case HouseholdGroup::other:
        painter.drawPolygon(QPolygonF{{at.x(), at.y() - 1.35 * r},
                                      {at.x() + 1.35 * r, at.y()},
                                      {at.x(), at.y() + 1.35 * r},
                                      {at.x() - 1.35 * r, at.y()}});
        break;
    }
}

void TrendChart::draw_legend(QPainter &painter) const
{
    const QPalette &colours = palette();
    const double line = QFontMetricsF(font()).height();
    const QColor text = colours.color(QPalette::WindowText);
    for (const LegendItem &item : legend) {
        const QRectF key(item.at.left(), item.at.top(), 2 * line, line);
        const QPointF middle = key.center();
        switch (item.kind) {
        case LegendItem::Kind::group:
            painter.setPen(QPen(group_colour(item.group, colours), 2));
            painter.drawLine(QPointF(key.left(), middle.y()), QPointF(key.right(), middle.y()));
            draw_mark(painter, item.group, middle, false);
            break;
        case LegendItem::Kind::survey_mark:
        case LegendItem::Kind::estimate_mark:
            painter.setPen(QPen(text, std::max(1.5, mark_radius() / 2.5)));
            painter.setBrush(item.kind == LegendItem::Kind::estimate_mark ? colours.base() : QBrush(text));
            painter.drawEllipse(middle, mark_radius(), mark_radius());
            break;
        case LegendItem::Kind::band: {
            QColor band = text;
            band.setAlphaF(0.3F);
            painter.fillRect(key.adjusted(0, line / 6, 0, -line / 6), band);
            break;
        }
        case LegendItem::Kind::illinois:
            painter.setPen(QPen(text, 1, Qt::DashLine));
            painter.drawLine(QPointF(key.left(), middle.y()), QPointF(key.right(), middle.y()));
            break;
        }
        painter.setPen(text);
        painter.drawText(QRectF(key.right() + line / 3, item.at.top(), item.at.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

void TrendChart::paintEvent(QPaintEvent * /*event*/)
{
    if (plot_area.isEmpty())
        return;
    QPainter painter(this);
    const QPalette &colours = palette();
    // Rectangles and the axes on whole pixels, without antialiasing: drawn many times faster.
    const QRect plot = plot_area.toAlignedRect();
    painter.fillRect(plot, colours.base());
    if (highlighted_release) {
        QColor highlight = colours.color(QPalette::Highlight);
        highlight.setAlphaF(0.25F);
        const double half = (x_of(1) - x_of(0)) / 2;
        const double x = x_of(*highlighted_release);
        painter.fillRect(QRect(QPoint(qRound(x - half), plot.top()), QPoint(qRound(x + half) - 1, plot.bottom())),
                         highlight);
    }
    draw_axes(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_series(painter);
    draw_legend(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = plot.adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TrendChart::draw_axes(QPainter &painter) const
{
    const QPalette &colours = palette();
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const int tick_length = qRound(line / 3);
    const double release_step = x_of(1) - x_of(0);
    const QRect plot = plot_area.toAlignedRect();
    const QPen label_pen(colours.color(QPalette::WindowText), 0);
    const ChartAxes axes(painter, *this, plot_area);
    axes.draw_ticks_up(ticks);
    QFont bold = painter.font();
    bold.setBold(true);
    for (std::size_t release = 0; release < release_count; ++release) {
        const double x = x_of(release);
        const double row = staggered && release % 2 == 1 ? line : 0;
        painter.setPen(label_pen);
        painter.drawLine(qRound(x), plot.bottom(), qRound(x), plot.bottom() + tick_length + qRound(row));
        painter.save();
        if (highlighted_release == release)
            painter.setFont(bold);
        painter.drawText(QRectF(x - release_step, plot.bottom() + tick_length + row, 2 * release_step, line),
                         Qt::AlignHCenter | Qt::AlignTop, spans.at(release));
        painter.restore();
    }
    axes.draw_axis_lines();
    if (in_index_form) {
        painter.setPen(QPen(colours.color(QPalette::Text), 0));
        const int y = qRound(y_of(index_base));
        painter.drawLine(plot.left(), y, plot.right(), y);
    }
    axes.draw_title_across(tr("Release, at the middle year of its five years of sample"), height() - line * 1.25);
    axes.draw_title_up(in_index_form ? tr("Index, %1 = 100").arg(spans.front()) : tr("Households"), line / 8);
}

void TrendChart::draw_series(QPainter &painter) const
{
    const QPalette &colours = palette();
    // Qt's raster engine fills a large antialiased polygon, or strokes a
    // polyline wider than a pixel, many times slower than it fills a plain
    // one or draws a line: a band is filled plain and edged with lines a
    // pixel wide, and a line through the figures is drawn segment by segment.
    for (const Series &each : series) {
        if (each.band.isEmpty())
            continue;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(band_colour(each.group, colours));
        painter.drawPolygon(each.band);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(band_colour(each.group, colours), 1));
        draw_segments(painter, each.band);
    }
    painter.setBrush(Qt::NoBrush);
    for (const Series &each : series) {
        if (each.illinois.size() < 2)
            continue;
        painter.setPen(QPen(group_colour(each.group, colours), 1, Qt::DashLine));
        painter.drawPolyline(each.illinois);
    }
    for (const Series &each : series) {
        painter.setPen(QPen(group_colour(each.group, colours), 2));
        painter.setBrush(Qt::NoBrush);
        draw_segments(painter, each.line);
        for (const QPointF &at : each.survey_marks)
            draw_mark(painter, each.group, at, false);
        for (const QPointF &at : each.estimate_marks)
            draw_mark(painter, each.group, at, true);
    }
}

void TrendChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TrendChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place();
}

bool TrendChart::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (!plot_area.contains(help->pos())) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const std::size_t release = release_at(help->pos().x());
    const double half = (x_of(1) - x_of(0)) / 2;
    const QRect column = QRectF(x_of(release) - half, plot_area.top(), 2 * half, plot_area.height()).toAlignedRect();
    QToolTip::showText(help->globalPos(), release_text(release), this, column);
    return true;
}

void TrendChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !plot_area.contains(event->position()))
        return QWidget::mousePressEvent(event);
    select(long(release_at(event->position().x())));
}

void TrendChart::select(long release)
{
    const auto picked = std::size_t(std::clamp(release, 0L, long(release_count) - 1));
    set_highlighted(picked);
    emit release_picked(picked);
}

void TrendChart::keyPressEvent(QKeyEvent *event)
{
    // With nothing highlighted, Right starts at the oldest release and Left at the newest.
    const long last = long(release_count) - 1;
    switch (event->key()) {
    case Qt::Key_Right: select(highlighted_release ? long(*highlighted_release) + 1 : 0); return;
    case Qt::Key_Left: select(highlighted_release ? long(*highlighted_release) - 1 : last); return;
    case Qt::Key_Home: select(0); return;
    case Qt::Key_End: select(last); return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}
