// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A profile of a county, or of Illinois as a whole, as a report: a few
// sentences, then a table for each part. Survey figures first: households by
// race with their shares and ranks, beside the county's neighbours and the
// state, their change between releases, Hispanic or Latino householders and
// homeowners; then the county indices of social capital; last and apart,
// the modelled hours, growth and money values. Illinois as a whole has the
// survey parts only: ranks, neighbours, indices and modelled figures are a
// county's.

#include "profile_words.h"
#include "report.h"
#include "survey_releases.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

enum class ProfileSection : unsigned char { households, neighbours, change, tenure, indices, modelled };
inline constexpr std::array<ProfileSection, 6> profile_sections{ProfileSection::households, ProfileSection::neighbours,
                                                                ProfileSection::change,     ProfileSection::tenure,
                                                                ProfileSection::indices,    ProfileSection::modelled};

struct ProfilePart {
    ProfileSection section{};
    ReportTable table;
};

// The sections a subject's profile has, in order.
std::vector<ProfilePart> profile_parts(ProfileSubject subject);
// The whole profile: its title, sentences, parts and how to reuse the figures.
Report profile_report(ProfileSubject subject);
Report profile_report(ProfileSubject subject, const std::vector<ProfilePart> &parts);
// "County profile: Alexander County, Illinois".
QString profile_title(ProfileSubject subject);

// Each part on its own.
ReportTable households_part(ProfileSubject subject);
ReportTable neighbours_part(std::size_t county);
ReportTable change_part(ProfileSubject subject, ReleasePair pair = default_release_pair);
ReportTable tenure_part(ProfileSubject subject);
ReportTable indices_part(std::size_t county);
ReportTable modelled_part(std::size_t county);
// A few plain sentences worked out from the figures.
QStringList profile_summary(ProfileSubject subject);
