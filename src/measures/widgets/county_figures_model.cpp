// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_figures_model.h"

#include "county_provenance.h"
#include "figure_words.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "number_words.h"
#include "spoken_cell.h"

#include <algorithm>

// Serves one measure's figures, one row to a county, and works out the ranks that go with them.
// The model keeps the measure, its values and the ranks; a change of measure or of the leave-out
// setting recomputes what depends on it and only then tells the views. Requests for cells are
// split by role into shown text, spoken text and sort values, which read that kept state and build
// their wording on each call. Rows stay in county order here, and sorting is left to a proxy.
QString figure_header(const Measure &measure)
{
    // "Black households,\nvolunteering hours\n2013–2017"
    return measure_name(measure).replace(QStringLiteral(", "), QStringLiteral(",\n")) + u'\n' + measure_period(measure);
}

QString rank_text(const std::optional<int> &rank)
{
    return rank ? shown_number(*rank) : CountyFiguresModel::tr("none");
}

QString left_out_text()
{
    return CountyFiguresModel::tr("left out");
}

QString provenance_text(std::size_t county, std::size_t table_column)
{
    return measure_provenance({TableFigure{table_column}}, county);
}

CountyFiguresModel::CountyFiguresModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Fills values, ranks and line count for the default measure, so that the model is complete
    // before a view reads it. The argument is the member itself, which set_measure then assigns to
    // itself.
    set_measure(shown);
}

void CountyFiguresModel::set_measure(const Measure &measure)
{
    shown = measure;
    values = measure_values(measure);
    lines = 1;
    for (std::size_t county = 0; county < county_count; ++county) {
        // The figure takes one line and a note one more than its line breaks, hence 2: a note with
        // one break makes 3 lines in all.
        if (const QString note = measure_note(measure, county); !note.isEmpty())
            lines = std::max(lines, int(note.count(u'\n')) + 2);
    }
    // Needs the new measure and values, which left_out reads, and must come before the signals, as
    // views may ask for ranks at once.
    rank();
    // Changed in place rather than reset, so that a view keeps its selection and re-sorts.
    emit dataChanged(index(0, 0), index(int(county_count) - 1, column_total - 1));
    // dataChanged speaks for cells only, and the figure column's header names the measure too.
    emit headerDataChanged(Qt::Horizontal, figure_column, figure_column);
}

void CountyFiguresModel::set_leaving_out_few(bool leave_out)
{
    // Without a change there is nothing to rank again, and views are spared a re-sort.
    if (leave_out == leave_out_few)
        return;
    leave_out_few = leave_out;
    rank();
    emit dataChanged(index(0, rank_column), index(int(county_count) - 1, rank_column));
}

bool CountyFiguresModel::left_out(std::size_t county) const
{
    // A county without a figure does not count as left out, so its rank reads "none" rather than
    // "left out".
    return leave_out_few && values.at(county) && rests_on_few(shown, county);
}

void CountyFiguresModel::rank()
{
    // Figures are blanked in a copy, so the figure column still shows them. The others close up:
    // with the greatest left out, the next ranks 1.
    MeasureValues ranked = values;
    for (std::size_t county = 0; county < county_count; ++county) {
        if (left_out(county))
            ranked.at(county) = std::nullopt;
    }
    ranks = competition_ranks(ranked);
}

int CountyFiguresModel::rowCount(const QModelIndex &parent) const
{
    // Only the root has rows; a cell has no children in a table.
    return parent.isValid() ? 0 : int(county_count);
}

int CountyFiguresModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_total;
}

QVariant CountyFiguresModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes that are invalid, out of range or of another model, such as a proxy's, so
    // that the row below can be used as a county index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto county = std::size_t(index.row());
    switch (role) {
    case Qt::DisplayRole: return display(county, index.column());
    case Qt::AccessibleTextRole: return spoken(county, index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // What the figure is made of and how sure it is, where there is more to say.
        if (index.column() == figure_column) {
            const QString explained = measure_explanation(shown, county);
            return explained.isEmpty() ? QVariant() : QVariant(explained);
        }
        return {};
    case sort_role: return sort_value(county, index.column());
    // The table view reads this back with toULongLong to find the county of a row, wherever
    // sorting has put it.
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
    case figure_column: {
        // A note under the figure, where it reads as more certain than it is;
        // none under "NA", which claims nothing.
        const QString note = values.at(county) ? measure_note(shown, county) : QString();
        return note.isEmpty() ? measure_text(shown, county) : measure_text(shown, county) + u'\n' + note;
    }
    // left_out is asked first because a left-out county has no rank either, and rank_text would
    // call it "none".
    case rank_column: return left_out(county) ? left_out_text() : rank_text(ranks.at(county));
    case provenance_column: return measure_provenance(shown, county);
    default: return {};
    }
}

QVariant CountyFiguresModel::spoken(std::size_t county, int column) const
{
    switch (column) {
    case county_column: return spoken_cell(CellMeaning::county, shown, ranks, county);
    case figure_column: return spoken_cell(CellMeaning::figure, shown, ranks, county);
    case rank_column:
        if (left_out(county))
            return tr("no rank: left out, as the figure rests on fewer than %1 households").arg(few_households);
        return spoken_cell(CellMeaning::rank, shown, ranks, county);
    case provenance_column: return spoken_cell(CellMeaning::provenance, shown, ranks, county);
    default: return {};
    }
}

QVariant CountyFiguresModel::sort_value(std::size_t county, int column) const
{
    switch (column) {
    // The sort model compares values as doubles, and names would all turn into 0; the row number
    // carries the table's order instead.
    case county_column: return int(county);
    // An invalid value, not 0, marks a missing figure: the sort model tests for it to put the
    // county last in either direction.
    case figure_column: return values.at(county) ? QVariant(*values.at(county)) : QVariant();
    case rank_column: return ranks.at(county) ? QVariant(*ranks.at(county)) : QVariant();
    // The order of Origin's enumerators is the sort order, so moving them re-sorts this column; a
    // figure with no origin sorts as reference.
    case provenance_column: return int(measure_origin(shown, county).value_or(Origin::reference));
    default: return {};
    }
}

// Sections arrive unchecked, unlike the indexes in data, so the vertical branch tests the range
// before its cast and the switch has a default.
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
