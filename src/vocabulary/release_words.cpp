// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "release_words.h"

#include "figure_words.h"

QString release_span(std::size_t release)
{
    const SurveyRelease &years = survey_releases.at(release);
    return Figures::tr("%1–%2").arg(years.first_year).arg(years.last_year);
}

QString release_group_name(HouseholdGroup group)
{
    // The race groups are the table's, in its order, after all households.
    if (group == HouseholdGroup::all)
        return Figures::tr("All households");
    return race_name(race_of(group));
}

QString release_pair_span(const ReleasePair &pair)
{
    return Figures::tr("%1 to %2").arg(release_span(pair.earlier), release_span(pair.later));
}
