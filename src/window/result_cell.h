// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A result cell: a label whose figure can be selected with the mouse, and
// whose double-click selects the whole figure ("$6,230,332", "2489.2",
// "-0.02") rather than the word between two separators.
class ResultCell : public QLabel
{
public:
    explicit ResultCell(QWidget *parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
