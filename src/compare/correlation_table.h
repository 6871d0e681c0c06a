// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

// A table of rank correlations, its column titles broken into short lines
// (see WrappingHeader) over columns as narrow as those lines and their
// cells' lines allow; a row as tall as its title's lines. The table asks for
// the width of all its columns: where it has that, it scrolls down but not across.
class CorrelationTable : public QTableView
{
    Q_OBJECT

public:
    explicit CorrelationTable(QWidget *parent);

    // Sizes the columns and rows to the model's titles and cells, once.
    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;
};
