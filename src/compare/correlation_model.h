// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rank_correlation.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>
#include <vector>

// Rank correlations of measures in rows with measures in columns (indices
// into measures), worked out once: each cell shows ρ, its tooltip ρ and n.
class CorrelationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CorrelationModel(std::vector<std::size_t> rows, std::vector<std::size_t> columns, QObject *parent);

    std::optional<RankCorrelation> correlation(int row, int column) const;
    // Every ρ with its row's and column's titles, tab-separated; "NA" where there is none.
    QString sheet() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::size_t> row_measures;
    std::vector<std::size_t> column_measures;
    std::vector<std::optional<RankCorrelation>> cells; // row by row
};
