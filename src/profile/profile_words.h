// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words of a profile: whose it is, a county's place among the counties,
// and its figures as cells that name themselves, built from the
// vocabulary's words and numbers.

#include "rank_words.h"
#include "report.h"
#include "survey_releases.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <optional>

// The translation context of the profile's texts.
class Profile
{
    Q_DECLARE_TR_FUNCTIONS(Profile)
};

// A county (an index into geo), or none for Illinois as a whole.
using ProfileSubject = std::optional<std::size_t>;

// "Alexander County, Illinois", or "Illinois as a whole".
QString subject_title(ProfileSubject subject);
// "Alexander County", or "Illinois".
QString subject_short(ProfileSubject subject);
// "Alexander County's", or "Illinois's".
QString subject_owning(ProfileSubject subject);

// A count of households: "1,524" shown, "1524" copied.
ReportCell households_cell(std::uint32_t households, const QString &spoken);
// A share as per cent: "36.9 %" shown, "36.9" copied; empty for none.
ReportCell share_cell(std::optional<double> share, const QString &spoken);
// A continuous rate a year as per cent a year: "−4.8 %" shown, "-4.8" copied.
ReportCell yearly_cell(std::optional<double> rate, const QString &spoken);
// A county's place among the counties on a figure: "25 of 102" shown and
// copied, "rank 25 of 102 by number of black households" spoken, by_what
// being "by number of black households"; empty, and "no rank ...", for none.
ReportCell standing_cell(const std::optional<Standing> &standing, const QString &by_what);

// A group's name as a sentence uses it: "black households".
QString group_words(HouseholdGroup group);
