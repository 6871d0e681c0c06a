// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sheet.h"

#include "county_figures_model.h"
#include "figure_words.h"
#include "measure_words.h"
#include "measures.h"
#include "number_words.h"
#include "social_capital.h"

#include <QStringList>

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
    if (shown_apart) {
        header << measure_title_with_unit(shown) << Figures::tr("%1, provenance").arg(measure_title(shown));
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
        if (shown_apart)
            line << plain_number(measure_value(shown, county)) << measure_provenance(shown, county);
        sheet += line.join(u'\t') + u'\n';
    }
    return sheet;
}
