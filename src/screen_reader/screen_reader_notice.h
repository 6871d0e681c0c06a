// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTimer;

// A notification that only screen readers see: it tells them a message, once,
// without moving the focus, as when a query has filled the result cells.
//
// Qt 6.4 has no announcement for screen readers (QAccessibleAnnouncementEvent
// came with Qt 6.8), and its AT-SPI bridge sends a changed name or description
// as the object itself rather than the text, so Orca 43 cannot speak such a
// change. What Orca does speak is a notification that shows: this widget has
// the notification role (see accessible_interfaces.cpp), is shown with the
// message as its name, at no size, so nothing is drawn, and hidden again at once.
class ScreenReaderNotice : public QWidget
{
public:
    explicit ScreenReaderNotice(QWidget *window);

    void announce(const QString &message);

private:
    QTimer *hide_soon;
};
