// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon: the one the icon theme holds for it once installed, so
// the window shows what the desktop entry shows, else the copy built in.
QIcon app_icon();
