// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rank_correlation.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>
#include <vector>

// Rank correlations of measures in rows with measures in columns (indices
// into measures), worked out once: each cell shows ρ, its tooltip ρ with its
// approximate 95 % interval and n. A
// cell without ρ says why: a measure with the same figure in every county
// ranks none above another, and fewer than three counties rank nothing.
// Column titles come in lines, the name over the source; row titles as a
// figure column's header.
class CorrelationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CorrelationModel(std::vector<std::size_t> rows, std::vector<std::size_t> columns, QObject *parent);

    std::optional<RankCorrelation> correlation(int row, int column) const;
    // The counties with a figure on both measures: n, those ranked where there is a ρ.
    std::size_t counties(int row, int column) const;
    // For a spreadsheet, tab-separated: a header "Measure", then each column
    // measure's title followed by ", ρ", ", ρ 95 % low", ", ρ 95 % high" and
    // ", n"; a line per row measure, its title, then each ρ, the ends of its
    // interval ("NA" where there is none) and n.
    QString sheet() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Cell {
        std::optional<RankCorrelation> correlation;
        std::size_t counties = 0; // with a figure on both measures
    };
    const Cell &cell(int row, int column) const;

    std::vector<std::size_t> row_measures;
    std::vector<std::size_t> column_measures;
    std::vector<Cell> cells; // row by row
};
