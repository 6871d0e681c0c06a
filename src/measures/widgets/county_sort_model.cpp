// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sort_model.h"

#include "county_figures_model.h"

CountySortModel::CountySortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(CountyFiguresModel::sort_role);
}

bool CountySortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Qt sorts descending by asking whether right < left; "no figure" must
    // then count as the least to end up last.
    const bool descending = sortOrder() == Qt::DescendingOrder;
    if (!a.isValid() || !b.isValid()) {
        if (a.isValid() == b.isValid())
            return descending ? right.row() < left.row() : left.row() < right.row();
        return a.isValid() != descending;
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    if (x != y)
        return x < y;
    // Ties in table order both ways.
    return descending ? right.row() < left.row() : left.row() < right.row();
}
