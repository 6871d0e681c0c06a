// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "county_table.h"
#include "measure_values.h"
#include "measures.h"

#include <QAbstractTableModel>

#include <array>
#include <optional>

// The 102 counties, in table order, with one measure: the county, its figure,
// its rank among the counties (1 for the greatest, whichever way means more
// social capital; counties without a figure have none) and where the figure
// comes from. Where a figure reads as more certain than it is, lines under it
// say so (the few households a change or a share rests on, the rates a
// change's estimated ends allow, what it sets against what; measure_note).
// Counties whose figure rests on too few households may be left out of the ranking. The figure's header tells, as a
// tooltip, what the figures are; a figure's tooltip and accessible description explain it (a change's ends, a growth
// rate taken apart). Each cell's accessible text says what it holds ("rank 17 of 102 on ..."), for a screen reader that
// reads a row without its headers. Each cell has a sort role that sorts as a reader expects: names in the table's
// filing order, figures and ranks as numbers, provenance from published to estimated; no figure is an empty sort value.
class CountyFiguresModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { county_column, figure_column, rank_column, provenance_column, column_total };
    static constexpr int sort_role = Qt::UserRole;
    static constexpr int county_role = Qt::UserRole + 1; // the county's index in geo, on every cell

    explicit CountyFiguresModel(QObject *parent);

    void set_measure(const Measure &measure);
    const Measure &measure() const { return shown; }
    // Leaves the counties whose figure rests on too few households out of
    // the ranking (rests_on_few), or ranks them with the others.
    void set_leaving_out_few(bool leave_out);
    bool leaving_out_few() const { return leave_out_few; }
    // Whether a county's rank is left out, its figure resting on too few households.
    bool left_out(std::size_t county) const;
    // The most lines a county's figure takes with its note under it: 1 where no county has a note.
    int figure_lines() const { return lines; }
    // The county's figure as a number; none where it has no figure.
    std::optional<double> value(std::size_t county) const { return values.at(county); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant display(std::size_t county, int column) const;
    // What a screen reader says of the cell: what the figure or rank is of, as well as the number.
    QVariant spoken(std::size_t county, int column) const;
    QVariant sort_value(std::size_t county, int column) const;
    void rank();

    Measure shown{TableFigure{1}};
    MeasureValues values{};
    MeasureRanks ranks{};
    bool leave_out_few = false;
    int lines = 1;
};

// The figure column's header: the measure's name and period on short lines.
QString figure_header(const Measure &measure);
// A county's rank as the tables show it: "17"; "none" without a figure.
QString rank_text(const std::optional<int> &rank);
// The rank of a county left out of the ranking: "left out".
QString left_out_text();
// Where a county's figure in a table column comes from, as the table's provenance column says it:
// "survey figure", "derived: estimate".
QString provenance_text(std::size_t county, std::size_t table_column);
