// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "correlation_model.h"

#include "county_figures_model.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_words.h"
#include "number_words.h"
#include "rho_words.h"

#include <algorithm>
#include <cmath>

namespace {

bool is_figure(const std::optional<double> &value)
{
    return value && std::isfinite(*value);
}

std::size_t counties_with_both(const MeasureValues &a, const MeasureValues &b)
{
    std::size_t count = 0;
    for (std::size_t county = 0; county < county_count; ++county)
        count += std::size_t(is_figure(a.at(county)) && is_figure(b.at(county)));
    return count;
}

} // namespace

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
            cells.push_back({rank_correlation(values, other), counties_with_both(values, other)});
    }
}

const CorrelationModel::Cell &CorrelationModel::cell(int row, int column) const
{
    return cells.at(std::size_t(row) * column_measures.size() + std::size_t(column));
}

std::optional<RankCorrelation> CorrelationModel::correlation(int row, int column) const
{
    return cell(row, column).correlation;
}

std::size_t CorrelationModel::counties(int row, int column) const
{
    return cell(row, column).counties;
}

QString CorrelationModel::sheet() const
{
    QStringList lines;
    QStringList header{tr("Measure")};
    for (const std::size_t measure : column_measures) {
        const QString title = measure_title(measures.at(measure));
        header << tr("%1, ρ").arg(title) << tr("%1, ρ 95 % low").arg(title) << tr("%1, ρ 95 % high").arg(title)
               << tr("%1, n").arg(title);
    }
    lines << header.join(u'\t');
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells_text{measure_title(measures.at(row_measures.at(std::size_t(row))))};
        for (int column = 0; column < columnCount(); ++column) {
            const Cell &shown = cell(row, column);
            const std::optional<RhoInterval> interval =
                shown.correlation ? rho_interval(shown.correlation->rho, shown.correlation->n) : std::nullopt;
            cells_text << plain_number(shown.correlation ? std::optional(shown.correlation->rho) : std::nullopt)
                       << plain_number(interval ? std::optional(interval->low) : std::nullopt)
                       << plain_number(interval ? std::optional(interval->high) : std::nullopt)
                       << plain_number(double(shown.counties));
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
    const Cell &shown = cell(index.row(), index.column());
    // rank_correlation has none for fewer than three counties, else for a side whose figures are all equal.
    const bool too_few = shown.counties < 3;
    switch (role) {
    case Qt::DisplayRole:
        if (shown.correlation)
            return rho_text(shown.correlation->rho);
        // In lines, so as not to widen the column.
        return too_few ? tr("none: fewer\nthan three\ncounties") : tr("none: same\nfigure in\nevery county");
    case Qt::ToolTipRole:
        if (shown.correlation)
            return correlation_brief(shown.correlation);
        return (too_few ? tr("No rank correlation, n = %1: fewer than three counties have a figure on both measures")
                        : tr("No rank correlation, n = %1: a measure with the same figure in every county ranks "
                             "none above another"))
            .arg(shown.counties);
    case Qt::TextAlignmentRole:
        // Figures line up on the right; the words of a cell without one read from the left.
        return QVariant::fromValue(
            Qt::Alignment((shown.correlation ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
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
    const Measure &measure = measures.at(list.at(std::size_t(section)));
    if (role == Qt::ToolTipRole)
        return measure_title(measure);
    if (orientation == Qt::Vertical)
        return figure_header(measure);
    return measure_name(measure) + u'\n' + measure_period(measure);
}
