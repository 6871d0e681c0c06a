// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words and numbers of a trend: releases by their years, groups by the
// vocabulary's names, households with thousands separators for reading and
// without for copying, origins in the vocabulary's words with an estimate's
// bounds, and changes as a rate and as per cent a year.

#include "release_words.h"
#include "trend_figures.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

// The translation context of the trends' texts.
class Trends
{
    Q_DECLARE_TR_FUNCTIONS(Trends)
};

// A release, a race group and a change between releases are named by the
// vocabulary: release_span, release_group_name, release_pair_span.

// "Alexander County, Illinois", or "Illinois" as a whole.
QString subject_name(TrendSubject subject);

// "1,366" to read, "1366" to copy.
QString households_text(std::uint32_t households);
QString households_copy(std::uint32_t households);

// Where a figure comes from: "survey figure", "reference figure", or
// "estimate, 1,234 to 1,260" with the bounds the survey figures set;
// "estimate, 2,187" where the bounds are equal (origin_with_bounds).
QString origin_text(const ReleaseHouseholds &households);
// A county's households as an index of its first release's (= 100), to two
// decimals: "103.53"; "NA" where it had none then.
QString index_text(std::optional<double> index);
QString index_copy(std::optional<double> index);

// A continuous annual rate to four decimals, signed: "−0.0524", "+0.0123";
// "NA" for none. To copy: "-0.0524".
QString rate_text(std::optional<double> rate);
QString rate_copy(std::optional<double> rate);
// The same rate as per cent a year to one decimal: "−5.1 %"; "NA" for none.
// To copy: "-5.1".
QString percent_text(std::optional<double> rate);
QString percent_copy(std::optional<double> rate);

// A change as the table shows it, the rate and per cent a year in one text,
// on two lines: "−0.0524\n(−5.1 % a year)"; "NA" for none.
QString change_text(std::optional<double> rate);

// Figures as wide as any subject's: Illinois's households, the widest
// changes, an index. What a column of figures is made wide enough for.
QStringList widest_figure_texts();

// One origin text of each form an origin column may hold, an estimate's
// with five-digit bounds, a change's: what the column is made wide enough
// for. The few larger counties' and Illinois's estimates, and a change's
// longer lines (too few households, what it sets against what), wrap.
QStringList widest_origin_texts();

// Where a change comes from, on lines of their own: "derived: survey
// figure", or "derived: estimate and reference figure" where its ends differ;
// the rates its ends' bounds allow where they differ from its own, and
// whether its direction is then known; the households it rests on where
// they are too few. For no rate, why there is none: "NA: none in 2005–2009".
QString change_origin_text(TrendSubject subject, std::size_t pair, HouseholdGroup group);
// The same said in sentences, for a screen reader (change_explanation).
QString change_origin_words(TrendSubject subject, std::size_t pair, HouseholdGroup group);
