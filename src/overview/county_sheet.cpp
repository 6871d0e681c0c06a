// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sheet.h"

#include "change_words.h"
#include "county_figures_model.h"
#include "figure_words.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "measures.h"
#include "number_words.h"
#include "release_words.h"
#include "social_capital.h"

#include <QStringList>

namespace {

// What a copy says of a figure beside it, in words: what a change sets
// against what, that its direction is not known, how few households it rests on.
QString copied_note(const Measure &shown, std::size_t county)
{
    QStringList notes;
    if (const std::optional<HouseholdsChange> change = measure_change(shown, county)) {
        notes << change_sets_text(*change);
        const std::optional<ChangeRate> rate = change->rate();
        if (rate && bounds_differ(*rate) && rate->spans_zero())
            notes << Figures::tr("direction not known from these figures");
        if (rate && !rate->lowest)
            notes << Figures::tr("no lower limit");
        if (rate && !rate->highest)
            notes << Figures::tr("no upper limit");
    }
    notes << few_households_words(shown, county);
    notes.removeAll(QString());
    return notes.join(QStringLiteral("; "));
}

} // namespace

QString county_sheet(std::span<const std::size_t> counties, const Measure &shown)
{
    // The table's own figures and the measured indicators as their sources
    // write them; shares and hours per household are the reader's to work out, unless shown.
    std::vector<std::size_t> columns;
    std::vector<std::size_t> measured; // indices into indicators
    for (const Measure &measure : measures) {
        if (const std::optional<std::size_t> column = measure.table_column())
            columns.push_back(*column);
        if (const std::optional<std::size_t> indicator = measure.indicator())
            measured.push_back(*indicator);
    }
    QStringList header{Figures::tr("County")};
    for (const std::size_t column : columns) {
        header << figure_title_with_unit(column) << Figures::tr("%1, provenance").arg(figure_title(column));
    }
    // "Violent crime, JEC, published 2018 (per 100,000)": the source and year are the provenance.
    for (const std::size_t indicator : measured) {
        const Measure measure{IndicatorFigure{indicator}};
        header << measure_title_with_unit(measure);
    }
    // The measure on the map, where it is neither: a share, hours per
    // household or a release's figure is copied as shown, not left to be
    // worked out from figures the sheet does not hold.
    const bool shown_apart = !shown.table_column() && !shown.indicator();
    // A change with the rates its ends' bounds allow, and the households
    // behind a change or a share, with why a figure says little.
    const bool change = shown.pair().has_value();
    bool behind = false;
    for (std::size_t county = 0; county < county_count && !behind; ++county)
        behind = households_behind(shown, county).has_value();
    const QString title = measure_title(shown);
    if (shown_apart) {
        header << measure_title_with_unit(shown) << Figures::tr("%1, provenance").arg(title);
        if (change) {
            const ReleasePair &pair = release_pairs.at(*shown.pair());
            header << Figures::tr("%1, lowest").arg(title) << Figures::tr("%1, highest").arg(title)
                   << Figures::tr("%1, households %2").arg(title, release_span(pair.earlier))
                   << Figures::tr("%1, households %2").arg(title, release_span(pair.later));
        } else if (behind) {
            header << Figures::tr("%1, households").arg(title);
        }
        if (behind)
            header << Figures::tr("%1, note").arg(title);
    }
    QString sheet = header.join(u'\t') + u'\n';
    for (const std::size_t county : counties) {
        QStringList line{county_name(county)};
        for (const std::size_t column : columns)
            line << copied_figure(county, column) << provenance_text(county, column);
        for (const std::size_t indicator : measured) {
            const std::string_view text = indicator_text(indicator, county);
            line << (text.empty() ? Figures::tr("NA") : QString::fromUtf8(text));
        }
        if (shown_apart) {
            line << plain_number(measure_value(shown, county)) << measure_provenance(shown, county);
            const std::optional<HouseholdsBehind> households = households_behind(shown, county);
            if (change) {
                const std::optional<HouseholdsChange> between = measure_change(shown, county);
                const std::optional<ChangeRate> rate = between ? between->rate() : std::nullopt;
                line << plain_number(rate ? rate->lowest : std::nullopt)
                     << plain_number(rate ? rate->highest : std::nullopt)
                     << plain_number(between ? std::optional<double>(between->earlier.count) : std::nullopt)
                     << plain_number(between ? std::optional<double>(between->later.count) : std::nullopt);
            } else if (behind) {
                line << plain_number(households ? std::optional<double>(households->first) : std::nullopt);
            }
            if (behind)
                line << copied_note(shown, county);
        }
        sheet += line.join(u'\t') + u'\n';
    }
    return sheet;
}
