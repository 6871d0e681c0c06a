// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Any two measures of the counties against each other. Two pickers choose the
// measure across and the measure up, each with the release of the households
// and shares and the two releases of a change beside it; a scatter plot of the counties and a
// table of their two figures and ranks stand side by side, their selections
// linked, over the two measures' rank correlation and, for a modelled measure,
// what it follows. Choosing a county (a click
// on a point, Enter on the plot or in the table, a double click in the table)
// emits county_chosen, for whoever shows counties to look it up. A second tab holds the rank
// correlation of every modelled measure (the changes between the releases a
// change is first shown for) with every measured indicator.

#include <QImage>
#include <QWidget>

#include <cstddef>

class CopyNote;
class CorrelationModel;
class CorrelationTable;
class CountySortModel;
class CountyTableView;
class MeasurePicker;
class PairModel;
class QLabel;
class QPushButton;
class ScatterPlot;

class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, owned by parent.
    explicit CompareWindow(QWidget *parent);

    // The plot and table on two measures (indices into measures).
    void show_pair(std::size_t across, std::size_t up);
    // Rings the county the first window showed last.
    void mark_looked_up(std::size_t county);

    // The two-measure table in its current order, as tab-separated numbers.
    QString table_text() const;
    // The correlation table, as tab-separated numbers.
    QString correlations_text() const;
    // The scatter plot as a picture for a report, its measures, correlation and sources drawn in.
    QImage plot_picture() const;
    // Puts that picture on the clipboard and says so.
    void copy_image();

signals:
    // The user picked a county to see in the first window: its geo index.
    void county_chosen(std::size_t county);

private:
    QWidget *pair_page();
    QWidget *correlations_page();
    void show_chosen();
    void choose(std::size_t county);

    MeasurePicker *across_picker = nullptr;
    MeasurePicker *up_picker = nullptr;
    ScatterPlot *plot = nullptr;
    QLabel *correlation_label = nullptr;
    QLabel *modelled_label = nullptr; // what a modelled side follows
    PairModel *pairs = nullptr;
    CountySortModel *sorted = nullptr;
    CountyTableView *table = nullptr;
    int figure_width = 0; // of a figure column, for the widest figure of any measure
    QPushButton *copy_button = nullptr;
    QPushButton *image_button = nullptr;
    CopyNote *pair_note = nullptr; // says what either copy of the pair page put on the clipboard
    CorrelationModel *correlations = nullptr;
    CorrelationTable *correlation_table = nullptr;
    QPushButton *copy_correlations_button = nullptr;
};
