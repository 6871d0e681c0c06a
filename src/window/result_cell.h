// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include <cstddef>

// A result cell: a label whose figure can be selected with the mouse, and
// whose double-click selects the whole figure ("$6,230,332", "2489.2",
// "-0.02") rather than the word between two separators. It knows the table
// column whose figures it shows.
class ResultCell : public QLabel
{
public:
    ResultCell(std::size_t table_column, QWidget *parent);

    std::size_t table_column() const { return column; }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::size_t column;
};
