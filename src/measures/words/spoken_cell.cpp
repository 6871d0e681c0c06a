// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_cell.h"

#include "figure_words.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "number_words.h"

#include <algorithm>

namespace {

// The measure's name, enough in a row that shows one measure or two of other
// names; with its period where the other has the same name (hours of
// 2013–2017 against those of 2008–2012).
QString rank_words(const Measure &measure, const std::optional<Measure> &beside)
{
    if (beside && measure_name(*beside) == measure_name(measure) && measure_period(*beside) != measure_period(measure))
        return measure_title(measure);
    return measure_name(measure);
}

QString rank_said(const Measure &measure, const MeasureRanks &ranks, std::size_t county,
                  const std::optional<Measure> &beside)
{
    const std::optional<int> rank = ranks.at(county);
    const QString words = rank_words(measure, beside);
    if (!rank)
        return Figures::tr("no rank: no figure on %1").arg(words);
    const auto ranked = std::ranges::count_if(ranks, [](const std::optional<int> &each) { return each.has_value(); });
    QString said = Figures::tr("rank %1 of %2 on %3").arg(shown_number(*rank), shown_number(double(ranked)), words);
    const auto others = std::ranges::count(ranks, rank) - 1;
    if (others == 0)
        return said;
    if (others == 1)
        return Figures::tr("%1, tied with 1 other county").arg(said);
    return Figures::tr("%1, tied with %2 other counties").arg(said, shown_number(double(others)));
}

} // namespace

QString spoken_cell(CellMeaning meaning, const Measure &measure, const MeasureRanks &ranks, std::size_t county,
                    const std::optional<Measure> &beside)
{
    switch (meaning) {
    case CellMeaning::county: return county_short_name(county);
    case CellMeaning::figure:
        if (!measure_value(measure, county))
            return Figures::tr("no figure, %1").arg(measure_title(measure));
        // A figure that rests on a handful of households says so where it is read.
        if (const QString few = few_households_words(measure, county); !few.isEmpty())
            return Figures::tr("%1, %2; %3").arg(measure_text(measure, county), measure_title(measure), few);
        return Figures::tr("%1, %2").arg(measure_text(measure, county), measure_title(measure));
    case CellMeaning::rank: return rank_said(measure, ranks, county, beside);
    case CellMeaning::provenance: return measure_provenance(measure, county);
    }
    return {};
}
