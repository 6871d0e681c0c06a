// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "correlation_table.h"

#include "shown_part_delegate.h"
#include "wrapping_header.h"

#include <QScrollBar>

#include <algorithm>

CorrelationTable::CorrelationTable(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new WrappingHeader(Qt::Horizontal, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the table, to the next control
    setWordWrap(false);
    setItemDelegate(new ShownPartDelegate(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CorrelationTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    if (model == nullptr)
        return;
    // As wide as the title's lines, then as the cells' lines ask.
    for (int column = 0; column < model->columnCount(); ++column) {
        setColumnWidth(column, horizontalHeader()->sectionSizeHint(column));
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
    }
    // A row as tall as its title's lines and its cells', once: measured again
    // on every change, 57 rows of 13 cells would slow the window.
    resizeRowsToContents();
}

QSize CorrelationTable::sizeHint() const
{
    const int width = 2 * frameWidth() + verticalHeader()->sizeHint().width() + horizontalHeader()->length() +
                      verticalScrollBar()->sizeHint().width();
    return {width, QTableView::sizeHint().height()};
}
