// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_part_delegate.h"

#include <QAbstractItemView>

// Clips the cell's rectangle to the viewport before the base delegate lays out the text, so that
// elision falls at the visible edge, not the cell's.
void ShownPartDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        shown.rect = option.rect.intersected(view->viewport()->rect());
    QStyledItemDelegate::paint(painter, shown, index);
}
