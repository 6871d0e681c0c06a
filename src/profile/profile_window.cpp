// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile_window.h"

#include "county_entry.h"
#include "county_finder.h"
#include "profile_view.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSize room_on(const QWidget &window)
{
    return window.screen() != nullptr ? window.screen()->availableSize() : QSize(1600, 1200);
}

} // namespace

ProfileWindow::ProfileWindow(QWidget *parent, ProfileSubject first)
    : QWidget(parent, Qt::Window)
    , finder(new CountyFinder(this))
    , profile(new ProfileView(this))
{
    setWindowTitle(tr("County Profile – Veltrane"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(finder);
    layout->addWidget(profile, 1);
    setTabOrder(finder->offer_button(), profile->first_in_tab_order());

    // Return with the suggestions open picks one first: the look-up, queued, waits for the pick.
    connect(finder, &CountyFinder::chosen, this, [this](ProfileSubject subject) {
        show_subject(subject);
        if (subject)
            emit county_looked_up(*subject);
    });
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, profile, &ProfileView::copy_profile);

    const QMargins margins = layout->contentsMargins();
    profile->set_room(room_on(*this).width() - margins.left() - margins.right());
    size_to_screen();
    // Made on the subject it opens on: no profile worked out for another first.
    if (first)
        show_county(*first);
    else
        show_subject(std::nullopt);
    finder->entry()->setFocus();
}

int ProfileWindow::wanted_width() const
{
    const QMargins margins = layout()->contentsMargins();
    return std::max(finder->sizeHint().width(), profile->wanted_width()) + margins.left() + margins.right();
}

void ProfileWindow::size_to_screen()
{
    // As wide as the page where the screen allows, and most of the screen's height.
    ensurePolished();
    const QSize room = room_on(*this);
    resize(QSize(wanted_width(), room.height() * 9 / 10).boundedTo(room));
    layout()->activate(); // the finder's entry at its width, before a name is fitted to it
}

void ProfileWindow::fit_width()
{
    const int wanted = std::min(wanted_width(), room_on(*this).width());
    if (wanted > width()) {
        resize(wanted, height());
        layout()->activate();
    }
}

ProfileSubject ProfileWindow::subject() const
{
    return profile->subject();
}

void ProfileWindow::show_county(std::size_t county)
{
    finder->fill(county);
    show_subject(county);
}

void ProfileWindow::show_subject(ProfileSubject subject)
{
    profile->show_subject(subject);
    finder->say_shown(subject_title(subject));
    fit_width();
}
