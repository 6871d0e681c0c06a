// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sheet.h"

#include "figure_words.h"
#include "measure_copy.h"
#include "measure_words.h"
#include "measures.h"

#include <QStringList>

#include <algorithm>
#include <vector>

QString county_sheet(std::span<const std::size_t> counties, const Measure &shown)
{
    // The table's own figures and the measured indicators as their sources
    // write them; shares and hours per household are the reader's to work out, unless shown.
    std::vector<Measure> figures;
    std::vector<Measure> measured;
    for (const Measure &measure : measures) {
        if (measure.table_column())
            figures.push_back(measure);
        if (measure.indicator())
            measured.push_back(measure);
    }
    QStringList header{Figures::tr("County")};
    for (const Measure &figure : figures)
        header << copied_figure_header(figure) << copied_provenance_header(figure);
    // "Violent crime, JEC, published 2018 (per 100,000)": the source and year are the provenance.
    for (const Measure &indicator : measured)
        header << copied_figure_header(indicator);
    // The measure on the map, where the sheet holds it not: a share, hours
    // per household or a release's figure is copied as shown, not left to be
    // worked out from figures the sheet does not hold.
    const bool shown_apart =
        std::ranges::find(figures, shown) == figures.end() && std::ranges::find(measured, shown) == measured.end();
    if (shown_apart)
        header << copied_figure_header(shown) << copied_provenance_header(shown) << caveat_headers(shown);
    QString sheet = header.join(u'\t') + u'\n';
    for (const std::size_t county : counties) {
        QStringList line{county_name(county)};
        for (const Measure &figure : figures)
            line << copied_measure(figure, county) << measure_provenance(figure, county);
        for (const Measure &indicator : measured)
            line << copied_measure(indicator, county);
        if (shown_apart) {
            line << copied_measure(shown, county) << measure_provenance(shown, county) << caveat_cells(shown, county);
        }
        sheet += line.join(u'\t') + u'\n';
    }
    return sheet;
}
