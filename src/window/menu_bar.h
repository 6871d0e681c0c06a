// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QKeySequence;
class QLayout;
class QMenu;
class QMenuBar;
class QWidget;

// The window's menu bar sits above the grid: the visible way to what
// surrounds the window. Each command also has its key, which works from the
// start, whether or not its menu was ever opened, in every window.

// Puts an empty menu bar at the top of window, whose layout is top.
QMenuBar *add_menu_bar(QWidget &window, QLayout &top);

// Adds a command to menu, run by choosing it or by pressing key in any of the program's windows.
void add_command(QWidget &window, QMenu *menu, const QString &text, const QKeySequence &key, std::function<void()> run);
