// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader_notice.h"

#include <QTimer>

ScreenReaderNotice::ScreenReaderNotice(QWidget *window)
    : QWidget(window)
    , hide_soon(new QTimer(this))
{
    // Hidden once the show has been reported, so it stays out of the way of
    // anything that reads the window's visible objects.
    hide_soon->setSingleShot(true);
    hide_soon->setInterval(0);
    connect(hide_soon, &QTimer::timeout, this, &QWidget::hide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void ScreenReaderNotice::announce(const QString &message)
{
    hide(); // a notice still showing would not show again
    setAccessibleName(message);
    show();
    hide_soon->start();
}
