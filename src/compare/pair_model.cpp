// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_model.h"

#include "county_figures_model.h"
#include "figure_words.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "number_words.h"
#include "spoken_cell.h"

#include <algorithm>

namespace {

// Columns 1 and 2 are the measure across, 3 and 4 the measure up.
std::size_t side_of(int column)
{
    return column >= PairModel::up_column ? 1 : 0;
}

bool is_rank(int column)
{
    return column == PairModel::across_rank_column || column == PairModel::up_rank_column;
}

} // namespace

PairModel::PairModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    set_side(sides.at(0), sides.at(0).measure);
    set_side(sides.at(1), sides.at(1).measure);
}

void PairModel::set_side(Side &side, const Measure &measure)
{
    side.measure = measure;
    side.values = measure_values(measure);
    side.ranks = competition_ranks(side.values);
}

void PairModel::set_measures(const Measure &across, const Measure &up)
{
    set_side(sides.at(0), across);
    set_side(sides.at(1), up);
    // Changed in place, not reset: the sorting and the selection stay.
    emit dataChanged(index(0, 0), index(rowCount() - 1, column_total - 1));
    emit headerDataChanged(Qt::Horizontal, 0, column_total - 1);
}

QString PairModel::row_text(std::size_t county) const
{
    QStringList cells{county_short_name(county)};
    for (const Side &side : sides) {
        cells << plain_number(side.values.at(county));
        const std::optional<int> rank = side.ranks.at(county);
        cells << plain_number(rank ? std::optional<double>(*rank) : std::nullopt);
    }
    return cells.join(u'\t');
}

QString PairModel::header_text() const
{
    return QStringList{tr("County"), measure_title_with_unit(sides.at(0).measure), tr("Rank across"),
                       measure_title_with_unit(sides.at(1).measure), tr("Rank up")}
        .join(u'\t');
}

int PairModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(county_count);
}

int PairModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_total;
}

QVariant PairModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto county = std::size_t(index.row());
    switch (role) {
    case Qt::DisplayRole: return display(county, index.column());
    case Qt::AccessibleTextRole: return spoken(county, index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // What a figure rests on or is made of, where there is more to say.
        if (index.column() == county_column || is_rank(index.column()))
            return {};
        const QString explained = measure_explanation(sides.at(side_of(index.column())).measure, county);
        return explained.isEmpty() ? QVariant() : QVariant(explained);
    }
    case CountyFiguresModel::sort_role: return sort_value(county, index.column());
    case CountyFiguresModel::county_role: return QVariant::fromValue(qulonglong(county));
    case Qt::TextAlignmentRole:
        if (index.column() != county_column)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default: return {};
    }
}

QVariant PairModel::display(std::size_t county, int column) const
{
    if (column == county_column)
        return county_short_name(county);
    const Side &side = sides.at(side_of(column));
    if (is_rank(column))
        return rank_text(side.ranks.at(county));
    return measure_text(side.measure, county);
}

QVariant PairModel::spoken(std::size_t county, int column) const
{
    const Side &side = sides.at(side_of(column));
    const Measure &beside = sides.at(1 - side_of(column)).measure;
    const CellMeaning meaning = column == county_column ? CellMeaning::county
                                : is_rank(column)       ? CellMeaning::rank
                                                        : CellMeaning::figure;
    return spoken_cell(meaning, side.measure, side.ranks, county, beside);
}

QVariant PairModel::sort_value(std::size_t county, int column) const
{
    if (column == county_column)
        return int(county);
    const Side &side = sides.at(side_of(column));
    if (is_rank(column)) {
        const std::optional<int> rank = side.ranks.at(county);
        return rank ? QVariant(*rank) : QVariant();
    }
    const std::optional<double> value = side.values.at(county);
    return value ? QVariant(*value) : QVariant();
}

QVariant PairModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= column_total)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole && section != county_column)
        return measure_title(sides.at(side_of(section)).measure);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case county_column: return tr("County");
    case across_rank_column: return tr("Rank\nacross");
    case up_rank_column: return tr("Rank\nup");
    default: return figure_header(sides.at(side_of(section)).measure);
    }
}
