// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Illinois at a glance: every county at once, on one measure at a time. A
// picker chooses the measure, listed under headings by kind, with the survey
// release beside it for the households and their shares and the two
// releases of a change, and a caption under it says what the measure's
// figures are and where they come from. A map of the counties coloured by
// the measure, with its legend (counties whose figure rests on too few
// households dotted, apart from the classes), and a table of the same
// figures with their ranks and provenance, and notes under figures that read
// as more certain than they are, stand side by side, their selections
// linked; a check box under the table leaves the counties on too few
// households out of the ranking. Choosing a county (a click
// on the map, Enter or a double click in the table) emits county_chosen for whoever shows counties to look it up; the
// window knows nothing of the window that made it. For a spreadsheet, "Copy
// Table" (or Ctrl+C in the table) puts the table on the clipboard as shown,
// in its order; "Copy All Figures" every figure of every county.

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class CopyNote;
class MeasurePicker;
class QCheckBox;
class CountyFiguresModel;
class CountyMap;
class CountySortModel;
class CountyTableView;
class MapLegend;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;

class OverviewWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, owned by parent.
    explicit OverviewWindow(QWidget *parent);

    // The map and table on the measure of a figure column (1-51, not a separator).
    void show_measure(std::size_t table_column);
    // The measure shown, as its chooser names it: "County social capital index, JEC, published 2018".
    QString shown_measure_title() const;
    // Outlines the county the first window showed last.
    void mark_looked_up(std::size_t county);

    // The table as shown, in its order, tab-separated, then how to reuse the figures.
    QString table_text() const;
    // Every county with every figure, in the table's order, tab-separated, then how to reuse the figures.
    QString sheet_text() const;
    // The map with its legend as a picture for a report, its title, the
    // measure's description and sources drawn in.
    QImage map_picture() const;
    // Puts that picture on the clipboard and says so.
    void copy_image();

signals:
    // The user picked a county to see in the first window: its geo index, and
    // the table column of the measure shown where that measure is a figure of
    // the table as it stands; none for a share, hours per household, an
    // indicator or a measure of the releases, which no panel of the first window holds.
    void county_chosen(std::size_t county, std::optional<std::size_t> table_column);

private:
    // The opening's steps, in order.
    void build_chooser();
    void build_map();
    void build_table();
    void build_copy();
    void lay_out();
    void connect_parts();
    void size_to_screen();

    // A measure (an index into measures) on the map and in the table.
    void show_measure_index(std::size_t index);
    // The map's fills and what hovering says, for the measure shown.
    void draw_map();
    void choose(std::size_t county);
    // The counties in the order the table shows them.
    std::vector<std::size_t> shown_order() const;

    MeasurePicker *picker = nullptr; // the measure, its release or the releases of a change
    QLabel *caption = nullptr;
    QCheckBox *leave_out_few = nullptr; // enabled for a change or a share
    CountyMap *map = nullptr;
    MapLegend *legend = nullptr;
    QPushButton *image_button = nullptr; // a picture of the map and its legend
    CountyFiguresModel *figures = nullptr;
    CountySortModel *sorted = nullptr;
    CountyTableView *table = nullptr;
    QPushButton *copy_button = nullptr;     // the table as shown
    QPushButton *copy_all_button = nullptr; // every figure
    CopyNote *copy_note = nullptr;

    // The layout, as sizing to the screen needs it.
    QSize room;
    QGridLayout *grid = nullptr;
    int beside_map = 0;         // the width of the legend and the table beside the map
    int margins = 0;            // the layout's left and right margins together
    QSplitter *stack = nullptr; // the map above the table, where the screen is narrow; else none
    QHBoxLayout *copy_row = nullptr;
    QVBoxLayout *table_rows = nullptr; // the table and copy_row, in stack
};
