// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

QMenuBar *add_menu_bar(QWidget &window, QLayout &top)
{
    auto *bar = new QMenuBar(&window);
    top.setMenuBar(bar);
    return bar;
}

void add_command(QWidget &window, QMenu *menu, const QString &text, const QKeySequence &key, std::function<void()> run)
{
    auto *action = menu->addAction(text);
    action->setShortcut(key);
    // The window holds it too, so that its key works while no menu is open,
    // and from every window of the program: the overview, Compare, the
    // trends, the profile and the help open one another as this one does.
    action->setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(action);
    QObject::connect(action, &QAction::triggered, &window, [run = std::move(run)] { run(); });
}
