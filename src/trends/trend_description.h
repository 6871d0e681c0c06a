// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart in words, for whoever cannot see it: each group's first and last
// figure with its change per cent a year, which figures are estimates between
// bounds, and in index form how Illinois as a whole went.

#include "trend_figures.h"

#include <QString>

// "Black households fell from 1,366 in 2005–2009 to 898 in 2013–2017,
// −5.1 % a year."
QString group_trend_sentence(TrendSubject subject, HouseholdGroup group);

QString trend_description(TrendSubject subject, bool index_form);
