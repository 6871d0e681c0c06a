// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window knows of the county profile: how to open it on a county.
// It follows every later look-up (county_found).
#include "main_window.h"
#include "profile_window.h"

void Projapp::show_profile(std::optional<std::size_t> county)
{
    if (profile == nullptr) {
        profile = new ProfileWindow(master, county ? county : last_found);
        QObject::connect(profile, &ProfileWindow::county_looked_up, master,
                         [this](std::size_t found) { share_look_up(found, profile); });
    } else if (county)
        profile->show_county(*county);
    profile->show();
    profile->raise();
    profile->activateWindow();
}
