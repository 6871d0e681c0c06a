// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application's style, as it is, but for two things:
// - One icon it would load for nothing. A QMenuBar, when made, asks the style
//   for the icon of the button it shows when its menus overflow, and the style
//   reads and decodes three images for it at once: 4 % of the program's
//   start-up and 70 KiB, for a button a menu bar of two menus never shows.
//   With this style the icon is read the first time it is drawn.
// - The keyboard focus on a button, which the style marks with a faint line
//   of one pixel: here a ring of two pixels in the highlight colour.
void use_application_style();
