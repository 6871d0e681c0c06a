// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSortFilterProxyModel>

// Sorts the county figures on their sort role: numbers as numbers, and a
// county without a figure last whichever way the column is sorted, since it
// is neither the least nor the greatest. Equal values keep the table's order.
class CountySortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CountySortModel(QObject *parent);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
