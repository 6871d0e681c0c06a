// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window knows of the trends across the survey releases: how to
// open them on a county. They follow every later look-up (county_found).
#include "main_window.h"
#include "trends_window.h"

void Projapp::show_trends(std::optional<std::size_t> county)
{
    const bool made = trends == nullptr;
    if (made) {
        trends = new TrendsWindow(master);
        QObject::connect(trends, &TrendsWindow::county_looked_up, master,
                         [this](std::size_t found) { share_look_up(found, trends); });
    }
    if (county)
        trends->show_county(*county);
    else if (made && last_found)
        trends->show_county(*last_found);
    trends->show();
    trends->raise();
    trends->activateWindow();
}
