// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A county's place among the counties, with the ties said, written once for
// every table, profile and spoken text.

#include <QString>

// Where a county stands: its competition rank (1 for the greatest figure),
// how many counties have a figure to be ranked, and how many others share
// its rank.
struct Standing {
    int rank = 0;
    int ranked = 0;
    int tied_with = 0;
};

// "34 of 102", "34 of 102, tied with 1 other county", "91 of 102, tied with 11 other counties".
QString standing_text(const Standing &standing);
// The same after "rank": "rank 34 of 102, tied with 1 other county".
QString rank_text(const Standing &standing);
