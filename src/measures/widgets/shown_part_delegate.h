// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws a cell that a side of its view's viewport cuts in the part that
// shows, so that its text ends in "…" there (with the view's elide mode)
// rather than losing its last digits at the edge: cut there, 70 would read 7.
// A row cut at the bottom shows its upper part, as anywhere else.
class ShownPartDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The delegate of view, which it has draw every cell anew when it scrolls across.
    explicit ShownPartDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
