// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Illinois at a glance: every county at once, on one measure at a time. A
// chooser picks the measure, listed under headings by kind, with the survey
// release beside it for a race group's households by release, and a caption
// under it says what the measure's figures are and where they come from; a
// map of the counties coloured by it, with its legend, and a table of the
// same figures with their ranks and provenance stand side by side, their selections linked. Choosing a county (a click
// on the map, Enter or a double click in the table) emits county_chosen for whoever shows counties to look it up; the
// window knows nothing of the window that made it. "Copy Table" puts every figure of every county on the clipboard for
// a spreadsheet.

#include <QWidget>

#include <cstddef>
#include <optional>

class CopyNote;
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

    // Every county with every figure, in the table's current order, tab-separated.
    QString table_text() const;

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
    void lay_out();
    void connect_parts();
    void size_to_screen();

    // The measure of a row of the chooser; a heading's row moves on to its first measure.
    void show_measure_at(int row);
    // The release of a row of the release chooser, for the measures by release.
    void show_release(int row);
    void choose(std::size_t county);

    QLabel *measure_label = nullptr;
    QComboBox *chooser = nullptr;
    QLabel *release_label = nullptr;
    QComboBox *release_chooser = nullptr; // enabled for a measure of one release
    QLabel *caption = nullptr;
    CountyMap *map = nullptr;
    MapLegend *legend = nullptr;
    CountyFiguresModel *figures = nullptr;
    CountySortModel *sorted = nullptr;
    CountyTableView *table = nullptr;
    QPushButton *copy_button = nullptr;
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
