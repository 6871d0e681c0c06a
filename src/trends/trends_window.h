// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A county's households by race across the nine ACS 5-year releases: a chart
// of the four groups, in households or as an index with Illinois dashed
// beside, and under it a table of every figure with its origin and the
// changes between releases that share no year, with a note on what those
// changes can and cannot say. It shows the county the first window looked up
// last (Illinois as a whole before any), follows later look-ups, and has an
// entry of its own that finds counties as the first window's does.
// "Copy Table" and Ctrl+C put the table on the clipboard for a spreadsheet.
// The window knows nothing of the window that made it.

#include "trend_figures.h"

#include <QWidget>

#include <cstddef>

class CopyNote;
class CountyFinder;
class QCheckBox;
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

private:
    void build_controls();
    void build_table();
    void lay_out();
    void connect_parts();
    void size_to_screen();

    void show_subject(TrendSubject subject);
    void show_index_form(bool index);

    CountyFinder *finder = nullptr; // finds counties as the first window does, and says what the window shows
    QCheckBox *index_switch = nullptr;
    QLabel *heading = nullptr;
    TrendChart *chart = nullptr;
    TrendModel *model = nullptr;
    TrendTable *table = nullptr;
    QLabel *note = nullptr;
    QSplitter *split = nullptr; // the chart above, the rest below
    QWidget *lower = nullptr;   // the table, its note and the copy button
    QPushButton *copy_button = nullptr;
    CopyNote *copy_note = nullptr;
};
