// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_figures_model.h"

#include "county_provenance.h"
#include "figure_words.h"
#include "measure_words.h"
#include "number_words.h"
#include "spoken_cell.h"

#include <algorithm>

QString figure_header(const Measure &measure)
{
    // "Black households,\nvolunteering hours\n2013–2017"
    return measure_name(measure).replace(QStringLiteral(", "), QStringLiteral(",\n")) + u'\n' + measure_period(measure);
}

QString rank_text(const std::optional<int> &rank)
{
    return rank ? shown_number(*rank) : CountyFiguresModel::tr("none");
}

QString provenance_text(std::size_t county, std::size_t table_column)
{
    return measure_provenance({TableFigure{table_column}}, county);
}

CountyFiguresModel::CountyFiguresModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    set_measure(shown);
}

void CountyFiguresModel::set_measure(const Measure &measure)
{
    shown = measure;
    values = measure_values(measure);
    ranks = competition_ranks(values);
    // Changed in place rather than reset, so that a view keeps its selection and re-sorts.
    emit dataChanged(index(0, 0), index(int(county_count) - 1, column_total - 1));
    emit headerDataChanged(Qt::Horizontal, figure_column, figure_column);
}

int CountyFiguresModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(county_count);
}

int CountyFiguresModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_total;
}

QVariant CountyFiguresModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto county = std::size_t(index.row());
    switch (role) {
    case Qt::DisplayRole: return display(county, index.column());
    case Qt::AccessibleTextRole: return spoken(county, index.column());
    case sort_role: return sort_value(county, index.column());
    case county_role: return qulonglong(county);
    case Qt::TextAlignmentRole:
        if (index.column() == figure_column || index.column() == rank_column)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant CountyFiguresModel::display(std::size_t county, int column) const
{
    switch (column) {
    case county_column: return county_short_name(county);
    case figure_column: return measure_text(shown, county);
    case rank_column: return rank_text(ranks.at(county));
    case provenance_column: return measure_provenance(shown, county);
    default: return {};
    }
}

QVariant CountyFiguresModel::spoken(std::size_t county, int column) const
{
    switch (column) {
    case county_column: return spoken_cell(CellMeaning::county, shown, ranks, county);
    case figure_column: return spoken_cell(CellMeaning::figure, shown, ranks, county);
    case rank_column: return spoken_cell(CellMeaning::rank, shown, ranks, county);
    case provenance_column: return spoken_cell(CellMeaning::provenance, shown, ranks, county);
    default: return {};
    }
}

QVariant CountyFiguresModel::sort_value(std::size_t county, int column) const
{
    switch (column) {
    case county_column: return int(county);
    case figure_column: return values.at(county) ? QVariant(*values.at(county)) : QVariant();
    case rank_column: return ranks.at(county) ? QVariant(*ranks.at(county)) : QVariant();
    case provenance_column: return int(measure_origin(shown, county).value_or(Origin::reference));
    default: return {};
    }
}

QVariant CountyFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // What the figures are, where they come from and which way is more.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section == figure_column)
        return measure_description(shown);
    if (role != Qt::DisplayRole)
        return {};
    // The rows' names, for screen readers, though no row header is shown.
    if (orientation == Qt::Vertical)
        return section >= 0 && section < int(county_count) ? county_short_name(std::size_t(section)) : QVariant();
    switch (section) {
    case county_column: return tr("County");
    case figure_column: return figure_header(shown);
    case rank_column: return tr("Rank");
    case provenance_column: return tr("Provenance");
    default: return {};
    }
}
