// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "basis_words.h"

#include "figure_words.h"
#include "measure_words.h"

// Titles what a modelled measure follows: by the measure's own title where it follows one, which
// is empty if none is set, and otherwise by the race group's name with the period or growth
// concerned.
QString basis_title(const ModelledBasis &basis)
{
    const QString race = race_name(basis.race);
    switch (basis.follows) {
    case ModelledBasis::Follows::measure: return basis.measure ? measure_title(*basis.measure) : QString();
    case ModelledBasis::Follows::earlier_households:
        return Figures::tr("%1, %2").arg(race, period_name(Period::years_2008_2012));
    case ModelledBasis::Follows::households_growth:
        return Figures::tr("%1, growth rate, %2").arg(race, block_period(Block::growth));
    case ModelledBasis::Follows::earlier_share:
        return Figures::tr("%1, share of all households, %2").arg(race, period_name(Period::years_2008_2012));
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // of an unhandled one.
    return {};
}
