// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "county_shapes.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QPainter;

// How one county looks on the map and what hovering over it says.
struct CountyLook {
    QColor fill;
    bool hatched = false; // an estimate
    bool dotted = false;  // rests on too few households
    QString says;         // "Cook County: 1,192,408 (survey figure)"
    QString name;         // "Cook", written on the county where it fits
};

// The counties drawn as vector outlines, scaled to the widget with their
// aspect kept, filled as they are told, each named where its name fits
// inside it at the current size. Hovering names a county and what it
// shows; a click tells which county was clicked. An estimate is hatched, a
// figure that rests on too few households dotted. One county may be selected
// (a thick outline in the palette's highlight) and one marked as the one last
// looked up (a dashed outline in the palette's text colour).
class CountyMap : public QWidget
{
    Q_OBJECT

public:
    CountyMap(std::span<const CountyShape> shapes, const MapExtent &extent, QWidget *parent);

    // One look per shape, in the shapes' order.
    void set_looks(std::vector<CountyLook> looks);
    const CountyLook &look(std::size_t county) const { return looks.at(county); }
    void set_selected(std::optional<std::size_t> county);
    void set_looked_up(std::optional<std::size_t> county);
    std::optional<std::size_t> selected() const { return selected_county; }
    std::optional<std::size_t> looked_up() const { return looked_up_county; }

    // The county drawn under a point of the widget, if any.
    std::optional<std::size_t> county_at(QPointF point) const;
    // Where a map point is drawn in the widget.
    QPointF widget_point(MapPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How wide the widget must be to draw the state as tall as a widget of this height.
    int width_for_height(int height) const;

    // Whether a name's box lies wholly inside a county's outline.
    static bool label_fits(const QPainterPath &county, const QRectF &box);
    // The counties named on the map as drawn now.
    std::vector<std::size_t> labelled() const;

signals:
    void county_clicked(std::size_t county);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fit_to_widget();
    // What hovering says of the county at a point of the screen; hides the
    // tooltip, and answers false, where there is no county or nothing to say.
    bool show_tooltip(std::optional<std::size_t> county, QPoint global_position);
    // The hatched counties as paths, those of light fills and those of dark
    // ones; the dotted ones, those of each fill.
    void gather_hatched();
    // Where the names go that fit, at the current size and font.
    void place_labels();
    // The counties' fills, marks, borders and names.
    void draw_counties(QPainter &painter) const;
    // After a change to what the counties look like: they are drawn anew.
    void forget_drawn();
    QFont label_font() const;

    struct Label {
        std::size_t county = 0;
        QRectF box;
    };

    std::vector<QPainterPath> outlines; // in map units, north up
    std::vector<QPainterPath> drawn;    // the same in widget coordinates
    std::vector<QRectF> drawn_bounds;   // for a quick test before the exact one
    QPainterPath borders;               // every outline, in widget coordinates
    QPainterPath hatched_light;         // the hatched counties of light fills
    QPainterPath hatched_dark;          // and of dark ones
    std::vector<QPointF> label_points;  // in map units, north up
    std::vector<Label> labels;          // in widget coordinates
    QRectF map_box;                     // the extent, north up
    // The dotted counties, those of each fill together.
    std::vector<std::pair<QRgb, QPainterPath>> dotted;
    // The counties drawn at the screen's resolution, until they change; made
    // at the second paint after a change, as a first paint may be the last.
    QImage drawn_counties;
    bool painted_since_change = false;
    QTransform to_widget;
    std::vector<CountyLook> looks;
    std::optional<std::size_t> selected_county;
    std::optional<std::size_t> looked_up_county;
    std::optional<std::size_t> hovered;
};
