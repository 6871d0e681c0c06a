// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modelled_note.h"

#include "basis_words.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_words.h"
#include "modelled_basis.h"
#include "rho_words.h"

#include <QStringList>

namespace {

QString side_name(PlotSide side)
{
    return side == PlotSide::across ? Figures::tr("across") : Figures::tr("up");
}

PlotSide other(PlotSide side)
{
    return side == PlotSide::across ? PlotSide::up : PlotSide::across;
}

} // namespace

QString modelled_note(const Measure &measure, PlotSide side)
{
    const std::optional<ModelledBasis> basis = modelled_basis(measure);
    if (!basis)
        return {};
    const std::optional<RankCorrelation> correlation = basis_correlation(measure, *basis);
    if (!correlation)
        return {};
    QString note;
    switch (basis->kind) {
    case ModelledBasis::Kind::race_mix:
        note = Figures::tr("The measure %1, “%2”, is modelled: a mean of fixed hours per household over the county's "
                           "race mix. Of the race groups' shares it follows “%3” most closely: %4. Its correlation "
                           "with the measure %5 is that measure's relation to the race mix, not a measure of time "
                           "use.");
        break;
    case ModelledBasis::Kind::households:
        note = Figures::tr("The measure %1, “%2”, is modelled: households × fixed rates, so it follows “%3”: %4. "
                           "Its correlation with the measure %5 is that measure's relation to the number of those "
                           "households, not a measure of time use.");
        break;
    case ModelledBasis::Kind::households_growth:
        note = Figures::tr("The measure %1, “%2”, is modelled: with fixed hours per household in each period, a "
                           "race group's growth of hours is its households' growth plus a constant, so it ranks "
                           "the counties as “%3” does: %4. Its correlation with the measure %5 is that measure's "
                           "relation to the growth of those households, not a measure of time use.");
        break;
    case ModelledBasis::Kind::households_fall:
        note = Figures::tr("The measure %1, “%2”, is modelled: with no hours counted in the later period it is "
                           "ln(1 ÷ the earlier hours) ÷ 5, so it falls as “%3” rises: %4. Its correlation with "
                           "the measure %5 is that measure's relation to the number of those households, reversed, "
                           "not a measure of time use.");
        break;
    }
    return note.arg(side_name(side), measure_title(measure), basis_title(*basis), correlation_brief(correlation),
                    side_name(other(side)));
}

QString modelled_notes(const Measure &across, const Measure &up)
{
    QStringList notes{modelled_note(across, PlotSide::across)};
    if (up != across)
        notes << modelled_note(up, PlotSide::up);
    notes.removeAll(QString());
    return notes.join(u'\n');
}
