// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt presents a plain top-level QWidget to screen readers as a nameless
// filler; this makes such a window a window, named by its title, as
// QMainWindow and QDialog are.
void present_plain_windows_as_windows();
