// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "correlation_model.h"

#include "measure_correlation.h"

CorrelationModel::CorrelationModel(std::vector<std::size_t> rows, std::vector<std::size_t> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , row_measures(std::move(rows))
    , column_measures(std::move(columns))
{
    // Each measure's figures once, not once a cell.
    std::vector<MeasureValues> column_values;
    column_values.reserve(column_measures.size());
    for (const std::size_t measure : column_measures)
        column_values.push_back(measure_values(measures.at(measure)));
    cells.reserve(row_measures.size() * column_measures.size());
    for (const std::size_t measure : row_measures) {
        const MeasureValues values = measure_values(measures.at(measure));
        for (const MeasureValues &other : column_values)
            cells.push_back(rank_correlation(values, other));
    }
}

std::optional<RankCorrelation> CorrelationModel::correlation(int row, int column) const
{
    return cells.at(std::size_t(row) * column_measures.size() + std::size_t(column));
}

QString CorrelationModel::sheet() const
{
    QStringList lines;
    QStringList header{QString()};
    for (const std::size_t measure : column_measures)
        header << measure_title(measures.at(measure));
    lines << header.join(u'\t');
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells_text{measure_title(measures.at(row_measures.at(std::size_t(row))))};
        for (int column = 0; column < columnCount(); ++column) {
            const std::optional<RankCorrelation> cell = correlation(row, column);
            cells_text << (cell ? QString::number(cell->rho, 'g', 15) : QStringLiteral("NA"));
        }
        lines << cells_text.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

int CorrelationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(row_measures.size());
}

int CorrelationModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(column_measures.size());
}

QVariant CorrelationModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const std::optional<RankCorrelation> cell = correlation(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return cell ? rho_text(cell->rho) : QString();
    case Qt::ToolTipRole: return correlation_brief(cell);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant CorrelationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::vector<std::size_t> &list = orientation == Qt::Horizontal ? column_measures : row_measures;
    if (section < 0 || std::size_t(section) >= list.size())
        return {};
    return measure_title(measures.at(list.at(std::size_t(section))));
}
