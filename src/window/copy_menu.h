// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// One entry of a copy menu: its label, and the text it puts on the clipboard
// (worked out when the menu opens; an empty text disables the entry), or
// instead a command that the entry runs.
struct CopyAction {
    QString label;
    std::function<QString()> text;
    std::function<void()> command = {};
};

// Gives widget a context menu of copy actions and commands, opened by the
// mouse, or from the keyboard with the Menu key or Shift+F10 while the widget
// has focus.
void attach_copy_menu(QWidget *widget, const std::vector<CopyAction> &actions);
