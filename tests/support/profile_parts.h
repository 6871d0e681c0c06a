// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of a profile window, wherever it was made, and a profile's
// tables read back by their headings.
#include "county_entry.h"
#include "part_table.h"
#include "profile_parts.h"
#include "profile_view.h"
#include "profile_window.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

struct ProfileWindowParts {
    ProfileWindow *window = nullptr;

    CountyEntry *entry() const { return window->findChild<CountyEntry *>(); }
    ProfileView *view() const { return window->view(); }
    // Beside the entry: which county the profile shows, or that none was found.
    QLabel *status() const
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->accessibleDescription() == u"Which county the window shows")
                return label;
        }
        qFatal("no status beside the entry");
    }
    // The table headed so, as the page shows it.
    PartTable *table(const QString &heading) const
    {
        for (PartTable *table : window->findChildren<PartTable *>()) {
            if (table->accessibleName().startsWith(heading))
                return table;
        }
        qFatal("no table headed %s", qPrintable(heading));
    }
};

// A report table's row whose first cell is this, as shown; empty if none.
inline QStringList shown_row(const ReportTable &table, const QString &first)
{
    const auto found = std::ranges::find_if(table.rows, [&first](const std::vector<ReportCell> &row) {
        return !row.empty() && row.front().shown == first;
    });
    QStringList cells;
    if (found != table.rows.end()) {
        for (const ReportCell &cell : *found)
            cells << cell.shown;
    }
    return cells;
}

// The same row as a copy holds it.
inline QStringList copied_row(const ReportTable &table, const QString &first)
{
    const auto found = std::ranges::find_if(table.rows, [&first](const std::vector<ReportCell> &row) {
        return !row.empty() && row.front().shown == first;
    });
    QStringList cells;
    if (found != table.rows.end()) {
        for (const ReportCell &cell : *found)
            cells << cell.copied;
    }
    return cells;
}

// A part of a subject's profile.
inline ReportTable profile_part(ProfileSubject subject, ProfileSection section)
{
    for (const ProfilePart &part : profile_parts(subject)) {
        if (part.section == section)
            return part.table;
    }
    return {};
}
