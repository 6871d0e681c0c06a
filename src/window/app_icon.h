// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QWidget;

// The program's icon: the one the icon theme holds for it once installed, so
// the window shows what the desktop entry shows, else the copy built in.
QIcon app_icon();

// Gives the window the program's icon right after its first paint. Looking
// the icon up in the theme and turning it into the window's icon property
// takes about as long as the rest of start-up together (measured: 17 ms); after
// the first paint it delays nothing the user waits for.
void set_app_icon_once_painted(QWidget &window);
