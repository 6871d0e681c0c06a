// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_map.h"

#include "map_marks.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int margin = 6;               // pixels around the state, so that outlines are not cut
constexpr double preferred_height = 32; // in lines of text: about as tall as a screen allows

// Qt's y grows down; the map's grows north.
QPointF flipped(MapPoint point)
{
    return {double(point.x), -double(point.y)};
}

// Borders in the window's background colour set the counties apart as tiles
// on a light palette; on a dark one that would lose them between dark
// fills, so they are halfway to the text colour there.
QColor border_colour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    if (window.lightnessF() > 0.5)
        return window;
    const QColor text = palette.color(QPalette::WindowText);
    return QColor::fromRgbF((window.redF() + text.redF()) / 2, (window.greenF() + text.greenF()) / 2,
                            (window.blueF() + text.blueF()) / 2);
}

} // namespace

CountyMap::CountyMap(std::span<const CountyShape> shapes, const MapExtent &extent, QWidget *parent)
    : QWidget(parent)
    , map_box(QRectF(flipped({extent.min.x, extent.max.y}), flipped({extent.max.x, extent.min.y})))
    , looks(shapes.size())
{
    outlines.reserve(shapes.size());
    for (const CountyShape &shape : shapes) {
        QPainterPath path;
        if (!shape.outline.empty()) {
            path.moveTo(flipped(shape.outline.front()));
            for (const MapPoint &point : shape.outline.subspan(1))
                path.lineTo(flipped(point));
            path.closeSubpath();
        }
        outlines.push_back(path);
        label_points.push_back(flipped(shape.label));
    }
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fit_to_widget();
}

void CountyMap::set_looks(std::vector<CountyLook> new_looks)
{
    Q_ASSERT(new_looks.size() == outlines.size());
    looks = std::move(new_looks);
    gather_hatched();
    place_labels();
    update();
}

bool CountyMap::label_fits(const QPainterPath &county, const QRectF &box)
{
    return county.contains(box);
}

std::vector<std::size_t> CountyMap::labelled() const
{
    std::vector<std::size_t> counties;
    counties.reserve(labels.size());
    for (const Label &label : labels)
        counties.push_back(label.county);
    return counties;
}

QFont CountyMap::label_font() const
{
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85); // names are marks on the map, not its text
    return small;
}

void CountyMap::place_labels()
{
    forget_drawn();
    labels.clear();
    const QFontMetricsF metrics(label_font());
    for (std::size_t county = 0; county < drawn.size(); ++county) {
        const QString &name = looks.at(county).name;
        if (name.isEmpty())
            continue;
        QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(name) + 2, metrics.height()));
        box.moveCenter(to_widget.map(label_points.at(county)));
        if (label_fits(drawn.at(county), box))
            labels.push_back({county, box});
    }
}

void CountyMap::gather_hatched()
{
    hatched_light = QPainterPath();
    hatched_dark = QPainterPath();
    dotted.clear();
    for (std::size_t county = 0; county < drawn.size(); ++county) {
        const CountyLook &look = looks.at(county);
        const bool light = look.fill.lightnessF() > 0.5;
        if (look.hatched)
            (light ? hatched_light : hatched_dark).addPath(drawn.at(county));
        if (look.dotted) {
            auto same_fill = std::ranges::find(dotted, look.fill.rgb(), &std::pair<QRgb, QPainterPath>::first);
            if (same_fill == dotted.end())
                same_fill = dotted.insert(same_fill, {look.fill.rgb(), QPainterPath()});
            same_fill->second.addPath(drawn.at(county));
        }
    }
}

void CountyMap::set_selected(std::optional<std::size_t> county)
{
    if (county == selected_county)
        return;
    selected_county = county;
    update();
}

void CountyMap::set_looked_up(std::optional<std::size_t> county)
{
    if (county == looked_up_county)
        return;
    looked_up_county = county;
    update();
}

std::optional<std::size_t> CountyMap::county_at(QPointF point) const
{
    for (std::size_t county = 0; county < drawn.size(); ++county) {
        if (drawn_bounds.at(county).contains(point) && drawn.at(county).contains(point))
            return county;
    }
    return std::nullopt;
}

QPointF CountyMap::widget_point(MapPoint point) const
{
    return to_widget.map(flipped(point));
}

QSize CountyMap::sizeHint() const
{
    const int height = int(preferred_height * fontMetrics().height());
    return {int(height * map_box.width() / map_box.height()) + 2 * margin, height + 2 * margin};
}

int CountyMap::width_for_height(int height) const
{
    return int((height - 2 * margin) * map_box.width() / map_box.height()) + 2 * margin;
}

QSize CountyMap::minimumSizeHint() const
{
    return sizeHint() / 2;
}

bool CountyMap::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        place_labels();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        forget_drawn();
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!show_tooltip(county_at(help->pos()), help->globalPos()))
            event->ignore();
        return true;
    }
    return QWidget::event(event);
}

bool CountyMap::show_tooltip(std::optional<std::size_t> county, QPoint global_position)
{
    if (!county || looks.at(*county).says.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(global_position, looks.at(*county).says, this);
    return true;
}

void CountyMap::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // The counties change with the measure, the size, the font and the
    // palette, not with a repaint. The first paint after a change draws them
    // as it goes; a repaint copies a picture of them drawn once at the
    // screen's resolution. Drawn at another scale, for a picture, they are
    // drawn afresh.
    const QTransform &device = painter.deviceTransform();
    const qreal ratio = devicePixelRatio();
    const bool on_screen = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), ratio) &&
                           qFuzzyCompare(device.m22(), ratio);
    if (!on_screen || !painted_since_change) {
        draw_counties(painter);
        painted_since_change = painted_since_change || on_screen;
    } else {
        if (drawn_counties.size() != size() * ratio || drawn_counties.devicePixelRatio() != ratio) {
            drawn_counties = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            drawn_counties.setDevicePixelRatio(ratio);
            drawn_counties.fill(Qt::transparent);
            QPainter layer(&drawn_counties);
            draw_counties(layer);
        }
        painter.drawImage(QPointF(), drawn_counties);
    }
    // The marked counties on top, so that no neighbour's border covers them.
    if (looked_up_county)
        painter.strokePath(drawn.at(*looked_up_county), looked_up_outline(palette()));
    if (selected_county)
        painter.strokePath(drawn.at(*selected_county), selected_outline(palette()));
}

void CountyMap::forget_drawn()
{
    drawn_counties = QImage();
    painted_since_change = false;
}

void CountyMap::draw_counties(QPainter &painter) const
{
    QPen border(border_colour(palette()), 1);
    border.setCosmetic(true);
    // The fills without antialiasing, which would cost most of the time: the
    // antialiased borders drawn over their edges smooth them anyway.
    for (std::size_t county = 0; county < drawn.size(); ++county) {
        if (!looks.at(county).dotted)
            painter.fillPath(drawn.at(county), looks.at(county).fill);
    }
    // The dotted counties' fills with their dots, whose tile is smooth
    // already: each fill's counties in one go, their pixels drawn once.
    for (const auto &[fill, counties] : dotted)
        painter.fillPath(counties, few_households_dots(QColor(fill)));
    painter.setRenderHint(QPainter::Antialiasing);
    // Hatching and borders each in one go: a path per county would cost a map
    // of the size of a screen most of a frame.
    painter.fillPath(hatched_light, estimate_hatch(Qt::white));
    painter.fillPath(hatched_dark, estimate_hatch(Qt::black));
    painter.strokePath(borders, border);
    // Names in black or white, whichever stands out on the county's fill.
    painter.setFont(label_font());
    for (const Label &label : labels) {
        painter.setPen(looks.at(label.county).fill.lightnessF() > 0.5 ? Qt::black : Qt::white);
        painter.drawText(label.box, Qt::AlignCenter, looks.at(label.county).name);
    }
}

void CountyMap::resizeEvent(QResizeEvent *event)
{
    fit_to_widget();
    QWidget::resizeEvent(event);
}

void CountyMap::mouseMoveEvent(QMouseEvent *event)
{
    // A tooltip that is up follows the pointer from county to county.
    const std::optional<std::size_t> county = county_at(event->position());
    if (county != hovered && QToolTip::isVisible())
        show_tooltip(county, event->globalPosition().toPoint());
    hovered = county;
    QWidget::mouseMoveEvent(event);
}

void CountyMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (const std::optional<std::size_t> county = county_at(event->position()))
        emit county_clicked(*county);
}

// Scales the map to the widget, aspect kept and centred, and puts the outlines
// in widget coordinates once, so that painting and hit tests need no transform.
void CountyMap::fit_to_widget()
{
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = std::max(0.0, std::min(room.width() / map_box.width(), room.height() / map_box.height()));
    to_widget = QTransform();
    to_widget.translate(room.center().x(), room.center().y());
    to_widget.scale(scale, scale);
    to_widget.translate(-map_box.center().x(), -map_box.center().y());
    drawn.clear();
    drawn_bounds.clear();
    borders = QPainterPath();
    for (const QPainterPath &outline : outlines) {
        drawn.push_back(to_widget.map(outline));
        drawn_bounds.push_back(drawn.back().boundingRect());
        borders.addPath(drawn.back());
    }
    gather_hatched();
    place_labels();
}
