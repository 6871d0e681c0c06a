// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for the measures of the survey releases, each kind's case of
// measure_words.h: a race group's households in one ACS 5-year release, its
// share of all households there, and its change between two releases that
// share no year.

#include "release_measures.h"

#include <QString>

#include <cstddef>
#include <optional>

// "Households by ACS release"; "Change of households between ACS releases".
QString release_group_heading(const HouseholdsInRelease &source);
QString release_group_heading(const ShareInRelease &source);
QString release_group_heading(const ChangeBetweenReleases &source);

// "Black households"; "Black households, share of all households"; "Yearly change of black households".
QString release_measure_name(const HouseholdsInRelease &source);
QString release_measure_name(const ShareInRelease &source);
QString release_measure_name(const ChangeBetweenReleases &source);

// A release's figures' period: "ACS 2005–2009", set apart from the table's own years.
QString release_period(std::size_t release);
// "ACS 2005–2009"; for a change "ACS 2005–2009 to 2013–2017".
QString release_measure_period(const HouseholdsInRelease &source);
QString release_measure_period(const ShareInRelease &source);
QString release_measure_period(const ChangeBetweenReleases &source);

// "households", "share of all households", "rate a year".
QString release_measure_unit(const HouseholdsInRelease &source);
QString release_measure_unit(const ShareInRelease &source);
QString release_measure_unit(const ChangeBetweenReleases &source);

// Where the figures come from, what they are and their unit.
QString release_measure_description(const HouseholdsInRelease &source);
QString release_measure_description(const ShareInRelease &source);
QString release_measure_description(const ChangeBetweenReleases &source);

// A county's figure as shown: "1,366", "36.9 %", "−0.0524 (−5.1 % a year)"; "NA" for none.
QString release_measure_text(const HouseholdsInRelease &source, const std::optional<double> &value);
QString release_measure_text(const ShareInRelease &source, const std::optional<double> &value);
QString release_measure_text(const ChangeBetweenReleases &source, const std::optional<double> &value);

// What a share resting on few households says, for a share's description:
// "A share that rests on fewer than 100 households of the group says little: it is marked so."
QString few_households_share_words();

// A continuous rate a year to four decimals, signed, as a change between
// releases is written everywhere on screen: "−0.0524", "+0.0100", "0.0000".
QString release_rate_text(double rate);
