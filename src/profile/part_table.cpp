// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_table.h"

#include "part_model.h"

#include <QHeaderView>

#include <algorithm>

namespace {

// Wider than this, a text wraps at first: a note or an estimate's bounds, not a figure.
constexpr int widest_column_chars = 34;

} // namespace

// setModel takes no ownership, so the model must live as long as fit may be called; part keeps the
// same pointer for its counts.
PartTable::PartTable(PartModel *model, QWidget *parent)
    : QTableView(parent)
    , part(model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the table, to the next one
    setAlternatingRowColors(true);
    setWordWrap(true);
    // With both bars off, anything past the table's edge is out of sight, so fit has to run again
    // after the model's contents change.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed stops the user dragging the edges; fit can still set sizes from code.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int PartTable::widest_column() const
{
    // Follows the font: at an average of 7 pixels a character, 34 × 7 = 238 pixels.
    return widest_column_chars * fontMetrics().averageCharWidth();
}

void PartTable::fit(int widest)
{
    int width = 2 * frameWidth();
    for (int column = 0; column < part->columnCount(); ++column) {
        const int header = horizontalHeader()->sectionSizeHint(column);
        const int cells = sizeHintForColumn(column);
        // The limit holds for cells, not headers: with widest 238, cells of 300 and a header of 60
        // give 238, but a header of 250 gives 250.
        const int fitted = std::max(header, std::min(cells, widest));
        setColumnWidth(column, fitted);
        width += fitted;
    }
    // Only after the columns are set, since a row's height depends on where its texts wrap.
    resizeRowsToContents();
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int row = 0; row < part->rowCount(); ++row)
        height += rowHeight(row);
    setFixedSize(width, height);
}
