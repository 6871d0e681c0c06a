// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_part_delegate.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include <algorithm>

ShownPartDelegate::ShownPartDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
{
    // Scrolled across, a view moves what it drew and draws only what comes
    // into view: a cell drawn elided at a side would keep its "…" where it now
    // shows whole, beside the next column's figure.
    QWidget *viewport = view->viewport();
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, viewport, [viewport] { viewport->update(); });
}

void ShownPartDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget)) {
        // Only across: cut from above or below, a cell drawn in its sliver
        // would squeeze its text there, and be moved so when the view scrolls down.
        const QRect viewport = view->viewport()->rect();
        shown.rect.setLeft(std::max(option.rect.left(), viewport.left()));
        shown.rect.setRight(std::min(option.rect.right(), viewport.right()));
    }
    QStyledItemDelegate::paint(painter, shown, index);
}
