// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_sheet.h"

#include "county_figures_model.h"
#include "county_table.h"
#include "measures.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CountySheet", text);
}

// The table's own figures; shares are the reader's to work out.
bool is_table_figure(const Measure &measure)
{
    return measure.kind != MeasureKind::share;
}

QString title_with_unit(const Measure &measure)
{
    return measure.kind == MeasureKind::money ? tr("%1 (dollars)").arg(measure_title(measure)) : measure_title(measure);
}

} // namespace

QString county_sheet(std::span<const std::size_t> counties)
{
    QStringList header{tr("County")};
    for (const Measure &measure : measures) {
        if (is_table_figure(measure))
            header << title_with_unit(measure) << tr("%1, provenance").arg(title_with_unit(measure));
    }
    QString sheet = header.join(u'\t') + u'\n';
    for (const std::size_t county : counties) {
        const std::string_view name = geo.at(county);
        QStringList line{QString::fromLatin1(name)};
        for (const Measure &measure : measures) {
            if (!is_table_figure(measure))
                continue;
            const std::string_view figure = dat.at(first_county_row + county).at(measure.table_column);
            line << QString::fromLatin1(figure) << provenance_text(county, measure.table_column);
        }
        sheet += line.join(u'\t') + u'\n';
    }
    return sheet;
}
