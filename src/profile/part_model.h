// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report.h"

#include <QAbstractTableModel>

// A table of a report, as a view shows it: each cell's text, what a screen
// reader says of it (its figure named), that as its tooltip where it says
// more, figures set right; the columns' headers.
class PartModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PartModel(QObject *parent);

    void set_table(const ReportTable &table);
    const ReportTable &table() const { return shown; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ReportCell *cell(const QModelIndex &index) const;

    ReportTable shown;
};
