// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

#include <cstddef>
#include <optional>

// The table of county figures: whole rows selected one at a time, sortable by
// every column. Typing finds a county by the start of its name, whichever
// column is current; Enter, Return or a double click chooses the row's county.
// A cell the viewport's side cuts ends its text in "…" where it is cut.
class CountyTableView : public QTableView
{
    Q_OBJECT

public:
    explicit CountyTableView(QWidget *parent);

    // Sizes the rows and columns to the model's texts once: they are as tall as
    // a line, and each column as wide as its widest text. Measuring every row
    // again on every change would cost more than the rest of the window.
    void setModel(QAbstractItemModel *model) override;
    void keyboardSearch(const QString &search) override;
    // Rows as tall as so many lines, for figures with notes under them.
    void set_lines_per_row(int lines);
    // Wide enough for every column, with room for the scroll bar.
    QSize sizeHint() const override;
    // Half as wide: short of room, the table scrolls sideways before the map shrinks far.
    QSize minimumSizeHint() const override;
    // Keeps a column as wide as the widest of these headers needs, so that it
    // does not jump as its header changes.
    void fit_column_to_headers(int column, const QStringList &headers);
    // How wide a column's cells ask it to be, its header aside.
    using QTableView::sizeHintForColumn;
    // Widens a column, never narrows it, to what its header and cells now ask.
    void widen_column_to_contents(int column);
    // Widens a column, never narrows it, to hold a line of text this wide
    // (in the view's font) in its cells, with the room a cell keeps around its text.
    void widen_column_to_text(int column, int text_width);
    // The county of the selected row, if a row is selected.
    std::optional<std::size_t> selected_county() const;
    // Selects the county's row, makes it current and scrolls to it.
    void select_county(std::size_t county);

signals:
    void county_chosen(std::size_t county);

private:
    int line_row_height = 0; // a row of one line, as the view measured it

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
