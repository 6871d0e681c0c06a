// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The county profile in a window of its own: the finder row every second
// window has, and the profile under it. It shows the county the first window
// looked up last (Illinois as a whole before any) and follows later
// look-ups; its own entry finds counties as the first window's does. Ctrl+C
// copies the profile. The window knows nothing of the window that made it.

#include "profile_words.h"

#include <QWidget>

class CountyFinder;
class ProfileView;

class ProfileWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own, owned by parent, on a county (an index into geo) or Illinois as a whole.
    explicit ProfileWindow(QWidget *parent, ProfileSubject first = std::nullopt);

    // Shows a county (an index into geo), its name in the entry as if typed.
    void show_county(std::size_t county);
    ProfileSubject subject() const;
    ProfileView *view() const { return profile; }

signals:
    // A county found with the window's own entry, as a look-up anywhere is.
    void county_looked_up(std::size_t county);

private:
    void show_subject(ProfileSubject subject);
    void size_to_screen();
    // Wider, where the screen allows, when the page is wider than the window shows.
    void fit_width();
    int wanted_width() const;

    CountyFinder *finder;
    ProfileView *profile;
};
