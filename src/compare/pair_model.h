// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "measure_correlation.h"
#include "measures.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>

// The 102 counties, in table order, on two measures: the county, its figure
// across and its rank on it, its figure up and its rank on that (1 for the
// greatest; no rank without a figure). Its roles are the overview table's,
// so that the same view and sorting serve: a sort role with numbers, and
// the county's index on every cell. A cell's accessible text says which
// measure a figure or rank is of, as a row read aloud needs.
class PairModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { county_column, across_column, across_rank_column, up_column, up_rank_column, column_total };

    explicit PairModel(QObject *parent);

    void set_measures(const Measure &across, const Measure &up);

    // A row as numbers any spreadsheet reads, tab-separated; "NA" for none.
    QString row_text(std::size_t county) const;
    // The header row of the same, each figure's with its unit.
    QString header_text() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Side {
        Measure measure{TableFigure{1}};
        MeasureValues values{};
        MeasureRanks ranks{};
    };
    void set_side(Side &side, const Measure &measure);
    QVariant sort_value(std::size_t county, int column) const;
    QVariant display(std::size_t county, int column) const;
    // What a screen reader says of the cell, each figure and rank with its measure.
    QVariant spoken(std::size_t county, int column) const;

    std::array<Side, 2> sides{Side{{TableFigure{1}}}, Side{{TableFigure{2}}}};
};
