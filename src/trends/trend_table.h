// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

class TrendModel;

// The table of a trend: whole rows selected one at a time, Tab leaving it.
// Its columns are as wide as the widest text of nearly any subject, so that
// they do not jump as the subject changes, and its rows a line tall, or more
// where a text asks for them (the change's label and origin, Illinois's estimates).
// Both are worked out from the font's widths: the view's own measuring of
// every cell costs more than the rest of the window's opening.
class TrendTable : public QTableView
{
    Q_OBJECT

public:
    TrendTable(TrendModel *model, QWidget *parent);

    // Sizes the columns once; the rows after each change of subject, pair or form.
    void fit_columns();
    void fit_rows();
    // The height that shows every row of a county, whose texts take a line each.
    int county_height() const;
    // The width that shows every column.
    int full_width() const;

private:
    int text_padding() const;
    int line_height(int lines) const;

    TrendModel *trend;
};
