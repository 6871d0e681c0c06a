// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "axis_ticks.h"
#include "chart_axes.h"
#include "trend_figures.h"

#include <QPolygonF>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// A subject's households by race group across the survey releases: each
// release at the middle year of its five on a year axis, labelled with its
// span; survey and reference figures as filled marks, estimates as hollow
// marks on a band between their bounds, a line through each group's figures.
// In index form each group is drawn against its first release (= 100), so
// that small groups read beside large ones, with Illinois as a whole dashed
// for reference. A legend above the plot names the groups and the marks.
//
// One release may be highlighted: Left and Right move it, Home and End go to
// the ends, a click picks the nearest. Everything is placed when the figures
// or the size change; painting only draws.
class TrendChart : public QWidget
{
    Q_OBJECT

public:
    explicit TrendChart(QWidget *parent);

    void set_subject(TrendSubject subject);
    void set_index_form(bool index);
    void set_highlighted(std::optional<std::size_t> release);
    TrendSubject subject() const { return shown; }
    bool index_form() const { return in_index_form; }
    std::optional<std::size_t> highlighted() const { return highlighted_release; }

    // Where things are drawn, in the widget: a release's middle across, and a
    // value (households, or an index in index form) up.
    double x_of(std::size_t release) const;
    double y_of(double value) const;
    QRectF plot_rect() const { return plot_area; }
    // Whether a group is drawn: in index form only with households in the first release.
    bool draws(HouseholdGroup group) const;
    // The release nearest a point across.
    std::size_t release_at(double x) const;
    // What hovering over a release says: each group's figure and origin.
    QString release_text(std::size_t release) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The highlighted release moved by the keyboard or a click.
    void release_picked(std::size_t release);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // One group's line, marks and band, placed.
    struct Series {
        HouseholdGroup group{};
        bool drawn = false;
        QPolygonF line;                    // through the figures, oldest first
        std::vector<QPointF> survey_marks; // survey and reference figures
        std::vector<QPointF> estimate_marks;
        // Between the bounds, where any release is an estimate: it narrows to
        // the line at survey and reference figures, whose bounds are themselves.
        QPolygonF band;
        QPolygonF illinois; // in index form, beside a county: Illinois's line, dashed
    };
    struct LegendItem {
        enum class Kind : unsigned char { group, survey_mark, estimate_mark, band, illinois } kind;
        HouseholdGroup group{};
        QString text;
        QRectF at; // the whole item, key and text
    };

    // A value as drawn: households, or the index of the group's first release.
    std::optional<double> drawn_value(TrendSubject subject, HouseholdGroup group, double households) const;
    void gather();
    void place();
    void place_legend(double width);
    void place_series(Series &each) const;
    void select(long release);
    void draw_axes(QPainter &painter) const;
    void draw_series(QPainter &painter) const;
    void draw_legend(QPainter &painter) const;
    void draw_mark(QPainter &painter, HouseholdGroup group, QPointF at, bool hollow) const;
    double mark_radius() const;

    TrendSubject shown;
    bool in_index_form = false;
    std::optional<std::size_t> highlighted_release;

    AxisTicks range{0, 1, {}};
    std::vector<Tick> ticks;
    std::array<Series, household_group_count> series{};
    std::vector<LegendItem> legend;
    std::array<QString, release_count> spans;
    bool staggered = false; // the spans on two rows, where one row is too narrow for them
    QRectF plot_area;
    double legend_bottom = 0;
};
