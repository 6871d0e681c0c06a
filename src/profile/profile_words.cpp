// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile_words.h"

#include "figure_words.h"
#include "number_words.h"
#include "release_words.h"

QString subject_title(ProfileSubject subject)
{
    return subject ? county_name(*subject) : Profile::tr("Illinois as a whole");
}

QString subject_short(ProfileSubject subject)
{
    return subject ? county_short_name(*subject) : Profile::tr("Illinois");
}

QString subject_owning(ProfileSubject subject)
{
    return Profile::tr("%1's").arg(subject_short(subject));
}

ReportCell households_cell(std::uint32_t households, const QString &spoken)
{
    return {shown_number(households), plain_number(households), spoken, true};
}

ReportCell share_cell(std::optional<double> share, const QString &spoken)
{
    if (!share)
        return {QString(), QString(), spoken, true};
    return {percent_text(*share), percent_number(*share), spoken, true};
}

ReportCell yearly_cell(std::optional<double> rate, const QString &spoken)
{
    if (!rate)
        return {Figures::tr("NA"), Figures::tr("NA"), spoken, true};
    return {yearly_percent(*rate), yearly_number(*rate), spoken, true};
}

ReportCell standing_cell(const std::optional<Standing> &standing, const QString &by_what)
{
    if (!standing)
        return {QString(), QString(), Profile::tr("no rank %1").arg(by_what), false};
    const QString text = standing_text(*standing);
    return {text, text, Profile::tr("%1 %2").arg(rank_text(*standing), by_what), false};
}

QString group_words(HouseholdGroup group)
{
    return release_group_name(group).toLower();
}
