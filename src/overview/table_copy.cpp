// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_copy.h"

#include "figure_words.h"
#include "measure_copy.h"
#include "measure_words.h"

#include <QStringList>

// Builds the whole text in memory, header first and then one line per row in the order given;
// cells are joined as they stand, without quoting, so none may hold a tab or a newline.
QString shown_table(std::span<const ShownRow> rows, const Measure &shown)
{
    QStringList header{Figures::tr("County"), copied_figure_header(shown),
                       Figures::tr("%1, rank").arg(measure_title(shown)), copied_provenance_header(shown)};
    header << caveat_headers(shown);
    QString table = header.join(u'\t') + u'\n';
    for (const ShownRow &row : rows) {
        QStringList line{county_short_name(row.county), copied_measure(shown, row.county), row.rank,
                         measure_provenance(shown, row.county)};
        // These cells must match caveat_headers in number and order, as nothing here pads a short
        // line.
        line << caveat_cells(shown, row.county);
        table += line.join(u'\t') + u'\n';
    }
    return table;
}
