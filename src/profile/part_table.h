// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

class PartModel;

// A table of a profile, shown whole: no scroll bars of its own (the page
// scrolls), its columns as wide as their texts up to a limit past which a
// text wraps, its rows as tall as their lines. Whole rows are selected one
// at a time, the arrow keys move within it and Tab leaves it.
class PartTable : public QTableView
{
    Q_OBJECT

public:
    PartTable(PartModel *model, QWidget *parent);

    // Sizes the columns to their texts, none wider than widest pixels (where a
    // text then wraps, but no header or single word), the rows to their
    // lines, and the table to them.
    void fit(int widest);
    // The widest a column is at first: a note or an estimate's bounds wrap past it, no figure does.
    int widest_column() const;

private:
    PartModel *part;
};
