// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_notes.h"

#include "change_words.h"
#include "figure_words.h"
#include "growth_words.h"

#include <QStringList>

// Puts into words what stands behind a county's figure: short lines for under it, or a fuller
// explanation. Both start from the same lookups, households_behind and measure_change, and give
// empty text where neither these nor, for the explanation, the growth block apply.
QString measure_note(const Measure &measure, std::size_t county)
{
    QStringList notes;
    if (const std::optional<HouseholdsBehind> behind = households_behind(measure, county))
        notes << few_households_note(behind->first, behind->second);
    if (const std::optional<HouseholdsChange> change = measure_change(measure, county)) {
        const std::optional<ChangeRate> rate = change->rate();
        if (rate && !change_bounds_note(*rate).isEmpty())
            notes << Figures::tr("bounds %1").arg(change_bounds_note(*rate));
        // Said only where a rate exists and its two ends differ in origin.
        if (rate && change->earlier.origin != change->later.origin)
            notes << change_sets_text(*change);
    }
    // An empty note would leave a blank line once joined.
    notes.removeAll(QString());
    return notes.join(u'\n');
}

QString few_households_words(const Measure &measure, std::size_t county)
{
    const std::optional<HouseholdsBehind> behind = households_behind(measure, county);
    return behind ? few_households_text(behind->first, behind->second) : QString();
}

// The first that applies wins: a change, then few households, then the parts of a growth figure.
QString measure_explanation(const Measure &measure, std::size_t county)
{
    if (const std::optional<HouseholdsChange> change = measure_change(measure, county))
        return change_explanation(*change);
    if (const QString few = few_households_words(measure, county); !few.isEmpty())
        return Figures::tr("It %1.").arg(few);
    const std::optional<std::size_t> column = measure.table_column();
    if (column && measure.block() == Block::growth)
        return growth_parts_text(county, *column);
    return {};
}
