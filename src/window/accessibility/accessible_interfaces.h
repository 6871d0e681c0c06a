// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the window's widgets present themselves to screen readers where Qt's
// own interfaces fall short:
// - Qt presents a plain top-level QWidget as a nameless filler; such a window
//   is presented as a window, named by its title, as QMainWindow and QDialog are.
// - The notice that tells screen readers a query's result is a notification
//   (see screen_reader_notice.h).
// - The county entry reports its text as one run of attributes (see
//   accessible_county_entry.h).
void install_accessible_interfaces();
