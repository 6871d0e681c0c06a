// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_cell.h"

#include <QMouseEvent>

ResultCell::ResultCell(std::size_t table_column, QWidget *parent)
    : QLabel(parent)
    , column(table_column)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ResultCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    setSelection(0, int(text().size()));
    event->accept();
}
