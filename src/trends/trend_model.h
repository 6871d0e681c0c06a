// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trend_figures.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <optional>

// Every figure of a subject's trend with its origin: a row per release, then
// a row of the change between the pair of releases chosen (two that share no
// year), its rate and per cent a year in one text, its origin with the rates
// its ends' bounds allow and the households it rests on where they are too
// few; a column of figures and a column of origins per group. In index form
// the releases' figures are each group's index of its first release's (=
// 100). Each cell has a text a screen reader can say on its own ("898 black
// households, 2013–2017, survey figure").
class TrendModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int release_column = 0;
    static constexpr int column_total = 1 + 2 * int(household_group_count);
    static constexpr int change_row = int(release_count);
    static constexpr int row_total = int(release_count) + 1;

    explicit TrendModel(QObject *parent);

    void set_subject(TrendSubject subject);
    TrendSubject subject() const { return shown; }
    // The pair of releases whose change the change row shows (an index into release_pairs).
    void set_pair(std::size_t pair);
    std::size_t pair() const { return shown_pair; }
    // Whether the releases' figures are shown as indices.
    void set_index_form(bool index);
    bool index_form() const { return in_index_form; }

    // The column of a group's figures; its origins are in the next.
    static int figure_column(HouseholdGroup group);
    // The row of a release (an index into survey_releases), and the release of a row, if it is one.
    static int release_row(std::size_t release) { return int(release); }
    static std::optional<std::size_t> release_of_row(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table as tab-separated plain numbers, in two blocks a blank
    // line apart, each under its own header, so that a column holds one
    // unit: the releases (the subject, the release, and for each group its
    // households, origin and bounds, and in index form its index), then the
    // changes between every pair of releases that share no year (for each
    // group its rate a year, per cent a year, origin, the lowest and highest
    // rates its ends' bounds allow, its households at either end and a note).
    QString sheet() const;

private:
    QString display(int row, int column) const;
    QString spoken(int row, int column) const;

    TrendSubject shown;
    std::size_t shown_pair = trend_default_pair();
    bool in_index_form = false;
};
