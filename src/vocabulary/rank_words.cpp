// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rank_words.h"

#include "figure_words.h"
#include "number_words.h"

QString standing_text(const Standing &standing)
{
    QString place = Figures::tr("%1 of %2").arg(shown_number(standing.rank), shown_number(standing.ranked));
    if (standing.tied_with == 0)
        return place;
    if (standing.tied_with == 1)
        return Figures::tr("%1, tied with 1 other county").arg(place);
    return Figures::tr("%1, tied with %2 other counties").arg(place, shown_number(standing.tied_with));
}

QString rank_text(const Standing &standing)
{
    return Figures::tr("rank %1").arg(standing_text(standing));
}
