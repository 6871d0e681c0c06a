// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sheet.h"

#include "county_figures_model.h"
#include "figure_words.h"
#include "measures.h"

#include <QStringList>

QString county_sheet(std::span<const std::size_t> counties)
{
    // The table's own figures; shares are the reader's to work out.
    std::vector<std::size_t> columns;
    for (const Measure &measure : measures) {
        if (measure.kind == MeasureKind::figure)
            columns.push_back(measure.table_column);
    }
    QStringList header{Figures::tr("County")};
    for (const std::size_t column : columns) {
        header << figure_title_with_unit(column) << Figures::tr("%1, provenance").arg(figure_title(column));
    }
    QString sheet = header.join(u'\t') + u'\n';
    for (const std::size_t county : counties) {
        QStringList line{county_name(county)};
        for (const std::size_t column : columns)
            line << copied_figure(county, column) << provenance_text(county, column);
        sheet += line.join(u'\t') + u'\n';
    }
    return sheet;
}
