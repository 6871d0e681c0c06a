// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "axis_ticks.h"
#include "chart_axes.h"
#include "measures.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The counties as points, one measure across and another up: one point for
// each county with a figure on both. The axes carry a few round ticks written
// as the measures write their figures, and the measures' titles. One county
// may be selected (a filled point in the palette's highlight) and one marked
// as the one last looked up (a ring). Hovering names a county and its two
// figures; a click selects it. Left and Right move the selection from point
// to point in order across, Home and End to the ends; Enter or Return chooses
// the selected county.
//
// Points, ticks and their texts are worked out when the measures or the size
// change; painting only draws them.
class ScatterPlot : public QWidget
{
    Q_OBJECT

public:
    explicit ScatterPlot(QWidget *parent);

    void set_measures(const Measure &across, const Measure &up);
    void set_selected(std::optional<std::size_t> county);
    void set_looked_up(std::optional<std::size_t> county);
    std::optional<std::size_t> selected() const { return selected_county; }
    std::optional<std::size_t> looked_up() const { return looked_up_county; }

    // The counties drawn, in order across (ties by their figure up).
    std::vector<std::size_t> counties_across() const;
    // Where a county's point is drawn, if it has one.
    std::optional<QPointF> point_of(std::size_t county) const;
    // The county whose point is nearest a widget point, within reach of a pointer.
    std::optional<std::size_t> county_at(QPointF point) const;
    // What hovering over a county's point says: its name, and each figure with
    // its measure, and under it what the figure rests on or is made of
    // (measure_explanation) where there is more to say.
    QString county_text(std::size_t county) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A point clicked: selected now.
    void county_clicked(std::size_t county);
    // The selection moved by the keyboard.
    void county_selected(std::size_t county);
    // Enter or Return on the selected point.
    void county_chosen(std::size_t county);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Point {
        std::size_t county = 0;
        double x = 0;
        double y = 0;
        QPointF at; // in the widget
    };

    void place();
    // Selects the point at a position across, kept within the points.
    void select_at(long position);
    std::optional<std::size_t> position_of(std::size_t county) const;
    double point_radius() const;

    Measure across{TableFigure{1}};
    Measure up{TableFigure{2}};
    std::vector<Point> points; // in order across
    std::vector<Tick> ticks_across;
    std::vector<Tick> ticks_up;
    AxisTicks range_across{0, 1, {}};
    AxisTicks range_up{0, 1, {}};
    QString title_across;
    QString title_up;
    QRectF plot_area;
    std::optional<std::size_t> selected_county;
    std::optional<std::size_t> looked_up_county;
};
