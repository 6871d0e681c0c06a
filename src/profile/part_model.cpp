// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "part_model.h"

// Feeds one report table to a Qt view, read-only. set_table replaces the stored copy inside a
// model reset, and the two counts read from that copy bound every later lookup. data goes through
// cell, which gives null for an index outside the table, so a view gets an empty value there,
// while headerData checks its section itself.
PartModel::PartModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void PartModel::set_table(const ReportTable &table)
{
    // Another subject may have more or fewer rows (a county's neighbours): the whole table anew.
    beginResetModel();
    shown = table;
    endResetModel();
}

int PartModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children: a flat table must answer 0 there.
    return parent.isValid() ? 0 : int(shown.rows.size());
}

int PartModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.columns.size());
}

const ReportCell *PartModel::cell(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return nullptr;
    const std::vector<ReportCell> &row = shown.rows.at(std::size_t(index.row()));
    // A row may hold fewer cells than there are columns: with 3 cells under 5 columns, columns 3
    // and 4 give null and show blank, where at() would throw.
    if (std::size_t(index.column()) >= row.size())
        return nullptr;
    return &row.at(std::size_t(index.column()));
}

QVariant PartModel::data(const QModelIndex &index, int role) const
{
    const ReportCell *shown_cell = cell(index);
    if (shown_cell == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole: return shown_cell->shown;
    case Qt::AccessibleTextRole: return shown_cell->said();
    case Qt::ToolTipRole:
        if (shown_cell->spoken.isEmpty() || shown_cell->spoken == shown_cell->shown)
            return {};
        return shown_cell->spoken;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(shown_cell->number ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    default: return {};
    }
}

QVariant PartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range go to the base class, before at() could throw on them.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ReportColumn &column = shown.columns.at(std::size_t(section));
    switch (role) {
    case Qt::DisplayRole: return column.header;
    case Qt::AccessibleTextRole: return column.copied_header();
    default: return QAbstractTableModel::headerData(section, orientation, role);
    }
}
