// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trend_figures.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>

// Every figure of a subject's trend with its origin: a row per release, then
// for each change between releases that share no year a row of continuous
// annual rates and a row of per cent a year; a column of figures and a column
// of origins per group. Each cell has a text a screen reader can say on its
// own ("898 black households, 2013–2017, survey figure").
class TrendModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int release_column = 0;
    static constexpr int column_total = 1 + 2 * int(household_group_count);
    static constexpr int row_total = int(release_count + 2 * release_change_count);

    explicit TrendModel(QObject *parent);

    void set_subject(TrendSubject subject);
    TrendSubject subject() const { return shown; }

    // The column of a group's figures; its origins are in the next.
    static int figure_column(HouseholdGroup group);
    // The row of a release (an index into survey_releases), and the release of a row, if it is one.
    static int release_row(std::size_t release) { return int(release); }
    static std::optional<std::size_t> release_of_row(int row);
    // The rows of a change (an index into release_changes): its rate, then its per cent a year.
    static int rate_row(std::size_t change) { return int(release_count + 2 * change); }
    static int percent_row(std::size_t change) { return rate_row(change) + 1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table as tab-separated plain numbers under a header: the
    // subject, the release or change, and for each group its figure, origin
    // and bounds, each in a column of its own.
    QString sheet() const;

private:
    QString display(int row, int column) const;
    QString spoken(int row, int column) const;

    TrendSubject shown;
};
