// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A county's households by race across the nine ACS 5-year releases: a chart
// of the four groups, in households or as an index with Illinois dashed
// beside, and under it a table of every figure with its origin (in index form
// each group's index) and the change between two releases that share no
// year, chosen with From and To (2005–2009 to 2013–2017 until another is),
// with a note on what those changes can and cannot say. It shows the county the first window looked up
// last (Illinois as a whole before any), follows later look-ups, and has an
// entry of its own that finds counties as the first window's does.
// "Copy Table" and Ctrl+C put the table on the clipboard for a spreadsheet.
// The window knows nothing of the window that made it.

#include "trend_figures.h"

#include <QImage>
#include <QWidget>

#include <cstddef>

class CopyNote;
class CountyFinder;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class TrendChart;
class TrendModel;
class TrendTable;

class TrendsWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, owned by parent.
    explicit TrendsWindow(QWidget *parent);

    // Shows a county (an index into geo), its name in the entry as if typed.
    void show_county(std::size_t county);
    TrendSubject subject() const;

    // The table, as tab-separated plain numbers.
    QString table_text() const;
    // Puts the table on the clipboard and says so.
    void copy_table();
    // The chart as a picture for a report, its title and sources drawn in.
    QImage chart_picture() const;
    // Puts that picture on the clipboard and says so.
    void copy_image();

signals:
    // A county found with the window's own entry, as a look-up anywhere is.
    void county_looked_up(std::size_t county);

private:
    void build_controls();
    void build_table();
    void lay_out();
    void connect_parts();
    void size_to_screen();

    void show_subject(TrendSubject subject);
    void show_index_form(bool index);
    // The ends To offers after the start From shows: those that share no year with it.
    void list_ends();
    void show_pair();

    CountyFinder *finder = nullptr; // finds counties as the first window does, and says what the window shows
    QCheckBox *index_switch = nullptr;
    QLabel *heading = nullptr;
    TrendChart *chart = nullptr;
    TrendModel *model = nullptr;
    TrendTable *table = nullptr;
    QLabel *from_label = nullptr;
    QComboBox *from_chooser = nullptr; // the change's start
    QLabel *to_label = nullptr;
    QComboBox *to_chooser = nullptr; // its end, sharing no year with the start
    QLabel *note = nullptr;
    QSplitter *split = nullptr; // the chart above, the rest below
    QWidget *lower = nullptr;   // the table, its note and the copy button
    QPushButton *copy_button = nullptr;
    QPushButton *image_button = nullptr;
    CopyNote *copy_note = nullptr;
};
