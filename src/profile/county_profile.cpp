// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile_parts.h"

#include "reuse_words.h"

// Gathers the tables of a profile and sets them in one Report: profile_parts settles which tables
// there are and in what order, and profile_report puts them after the title and summary, with the
// reuse line.
QString profile_title(ProfileSubject subject)
{
    return Profile::tr("County profile: %1").arg(subject_title(subject));
}

std::vector<ProfilePart> profile_parts(ProfileSubject subject)
{
    // An empty subject is Illinois as a whole. It gets three parts, households, change and tenure;
    // a county gets six, as the other three builders need a county to work on.
    std::vector<ProfilePart> parts{{ProfileSection::households, households_part(subject)}};
    if (subject)
        parts.push_back({ProfileSection::neighbours, neighbours_part(*subject)});
    parts.push_back({ProfileSection::change, change_part(subject)});
    parts.push_back({ProfileSection::tenure, tenure_part(subject)});
    if (subject) {
        parts.push_back({ProfileSection::indices, indices_part(*subject)});
        parts.push_back({ProfileSection::modelled, modelled_part(*subject)});
    }
    return parts;
}

// Works from parts already built and copies their tables in the order given, dropping the section
// each was filed under.
Report profile_report(ProfileSubject subject, const std::vector<ProfilePart> &parts)
{
    Report report{profile_title(subject), profile_summary(subject), {}, reuse_line()};
    for (const ProfilePart &part : parts)
        report.tables.push_back(part.table);
    return report;
}

Report profile_report(ProfileSubject subject)
{
    return profile_report(subject, profile_parts(subject));
}
