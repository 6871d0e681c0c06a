// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records each time a widget shows, with the name screen readers are given
// then. (Qt's accessibility events themselves need a screen reader listening:
// the offscreen platform has none, and the end-to-end tests have Orca.)
#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

class ShowRecorder : public QObject
{
public:
    explicit ShowRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QStringList names_shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            names_shown << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }
};
