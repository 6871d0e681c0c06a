// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Draws a cell that the side of its view's viewport cuts in the part that
// shows, so that its text ends in "…" there (with the view's elide mode)
// rather than losing its last digits at the edge: cut there, 70 would read 7.
class ShownPartDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
