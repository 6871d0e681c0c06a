// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QWidget;

// The program's icon, from the 48-pixel copy built in: the same picture the
// desktop entry shows from the icon theme. Looking it up in the theme would
// cost a third of the program's own memory (the theme's index, about 1 MiB),
// and larger copies half a megabyte more, for a window icon that desktops
// draw at 48 pixels or less, taking larger ones from the desktop entry.
QIcon app_icon();

// Gives the window the program's icon right after its first paint. Turning
// the icon into the window's icon property takes a few milliseconds; after
// the first paint it delays nothing the user waits for.
void set_app_icon_once_painted(QWidget &window);
