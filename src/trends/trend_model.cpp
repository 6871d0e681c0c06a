// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_model.h"

#include "figure_words.h"
#include "trend_words.h"

#include <QStringList>

#include <algorithm>

namespace {

// The group of a figure or origin column.
HouseholdGroup group_of(int column)
{
    return trend_groups.at(std::size_t((column - 1) / 2));
}

bool is_origin_column(int column)
{
    return column != TrendModel::release_column && (column - 1) % 2 == 1;
}

// The change of a change row, and whether the row gives per cent a year.
struct ChangeRow {
    std::size_t change;
    bool percent;
};
std::optional<ChangeRow> change_of_row(int row)
{
    if (row < int(release_count) || row >= TrendModel::row_total)
        return std::nullopt;
    const auto offset = std::size_t(row) - release_count;
    return ChangeRow{offset / 2, offset % 2 == 1};
}

QString years_text(const ReleaseChange &change)
{
    return Trends::tr("%n years", nullptr, int(change.years()));
}

// The first column of a change row: "2005–2009 → 2013–2017", then what the row gives.
QString change_label(const ChangeRow &row)
{
    const ReleaseChange &between = release_changes.at(row.change);
    const QString span = Trends::tr("%1 → %2").arg(release_span(between.earlier), release_span(between.later));
    return row.percent ? Trends::tr("%1\n% a year over %2").arg(span, years_text(between))
                       : Trends::tr("%1\nrate a year over %2").arg(span, years_text(between));
}

} // namespace

TrendModel::TrendModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TrendModel::set_subject(TrendSubject subject)
{
    if (subject == shown)
        return;
    shown = subject;
    emit dataChanged(index(0, 0), index(row_total - 1, column_total - 1));
}

int TrendModel::figure_column(HouseholdGroup group)
{
    return 1 + 2 * int(std::ranges::find(trend_groups, group) - trend_groups.begin());
}

std::optional<std::size_t> TrendModel::release_of_row(int row)
{
    if (row < 0 || row >= int(release_count))
        return std::nullopt;
    return std::size_t(row);
}

int TrendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : row_total;
}

int TrendModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_total;
}

QVariant TrendModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return display(row, column);
    case Qt::AccessibleTextRole: return spoken(row, column);
    case Qt::TextAlignmentRole:
        if (column == release_column || is_origin_column(column))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QString TrendModel::display(int row, int column) const
{
    const std::optional<std::size_t> release = release_of_row(row);
    const std::optional<ChangeRow> change = change_of_row(row);
    if (column == release_column)
        return release ? release_span(*release) : change ? change_label(*change) : QString();
    const HouseholdGroup group = group_of(column);
    if (release) {
        const ReleaseHouseholds households = trend_households(shown, *release, group);
        return is_origin_column(column) ? origin_text(households) : households_text(households.count);
    }
    if (!change)
        return {};
    if (is_origin_column(column))
        return change_origin_text(shown, change->change, group);
    const std::optional<double> rate = trend_change_rate(shown, change->change, group);
    return change->percent ? percent_text(rate) : rate_text(rate);
}

QString TrendModel::spoken(int row, int column) const
{
    const std::optional<std::size_t> release = release_of_row(row);
    const std::optional<ChangeRow> change = change_of_row(row);
    if (column == release_column) {
        if (release)
            return Trends::tr("Release %1").arg(release_span(*release));
        if (!change)
            return {};
        const ReleaseChange &between = release_changes.at(change->change);
        return change->percent ? Trends::tr("Change from %1, per cent a year over %2")
                                     .arg(release_change_span(change->change), years_text(between))
                               : Trends::tr("Change from %1, continuous rate a year over %2")
                                     .arg(release_change_span(change->change), years_text(between));
    }
    const HouseholdGroup group = group_of(column);
    const QString group_words = release_group_name(group).toLower();
    if (is_origin_column(column))
        return display(row, column);
    if (release) {
        const ReleaseHouseholds households = trend_households(shown, *release, group);
        return Trends::tr("%1 %2, %3, %4")
            .arg(households_text(households.count), group_words, release_span(*release), origin_text(households));
    }
    if (!change)
        return {};
    const std::optional<double> rate = trend_change_rate(shown, change->change, group);
    if (!rate)
        return Trends::tr("%1: no change from %2 can be worked out, NA")
            .arg(release_group_name(group), release_change_span(change->change));
    return change->percent
               ? Trends::tr("%1: %2 a year from %3")
                     .arg(release_group_name(group), percent_text(rate), release_change_span(change->change))
               : Trends::tr("%1: continuous rate %2 a year from %3")
                     .arg(release_group_name(group), rate_text(rate), release_change_span(change->change));
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= column_total)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == release_column)
        return Trends::tr("Release");
    // On two lines, so that the columns are as narrow as their figures.
    const QString group = release_group_name(group_of(section));
    const qsizetype space = group.indexOf(u' ');
    if (is_origin_column(section))
        return Trends::tr("%1:\norigin").arg(group);
    return space < 0 ? group : group.left(space) + u'\n' + group.mid(space + 1);
}

QString TrendModel::sheet() const
{
    QStringList header{Trends::tr("Area"), Trends::tr("Release")};
    for (const HouseholdGroup group : trend_groups) {
        const QString name = release_group_name(group);
        header << name << Trends::tr("%1, origin").arg(name) << Trends::tr("%1, lowest").arg(name)
               << Trends::tr("%1, highest").arg(name);
    }
    QStringList lines{header.join(u'\t')};
    const QString area = subject_name(shown);
    for (std::size_t release = 0; release < release_count; ++release) {
        QStringList cells{area, release_span(release)};
        for (const HouseholdGroup group : trend_groups) {
            const ReleaseHouseholds households = trend_households(shown, release, group);
            cells << households_copy(households.count) << origin_name(households.origin)
                  << households_copy(households.lowest) << households_copy(households.highest);
        }
        lines << cells.join(u'\t');
    }
    for (std::size_t change = 0; change < release_change_count; ++change) {
        for (const bool percent : {false, true}) {
            QStringList cells{area, percent ? Trends::tr("%1, % a year").arg(release_change_span(change))
                                            : Trends::tr("%1, rate a year").arg(release_change_span(change))};
            for (const HouseholdGroup group : trend_groups) {
                const std::optional<double> rate = trend_change_rate(shown, change, group);
                cells << (percent ? percent_copy(rate) : rate_copy(rate)) << change_origin_text(shown, change, group)
                      << QString() << QString();
            }
            lines << cells.join(u'\t');
        }
    }
    return lines.join(u'\n') + u'\n';
}
