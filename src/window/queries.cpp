// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_table.h"
#include "explanation.h"
#include "figure_texts.h"
#include "main_window.h"
#include "result_announcement.h"

#include "county_entry.h"
#include <QByteArray>
#include <QLabel>

void Projapp::run_query(std::span<const QueryEntry> map, Panel panel)
{
    // Non-ASCII characters become bytes no county name holds, so they match nothing.
    const QByteArray typed = cty->text().toUtf8();
    const CountyRow *county = cty_find(std::string_view(typed.constData(), std::size_t(typed.size())));
    if (county == nullptr) {
        report_not_found(cty->text(), panel);
        return;
    }
    const int first_row = panel_place(panel).first_row;
    for (const QueryEntry &entry : map) {
        const std::string_view cell = (*county)[entry.table_column];
        QString text = QLatin1String(entry.prefix.data(), qsizetype(entry.prefix.size()));
        text += QLatin1String(cell.data(), qsizetype(cell.size()));
        put_cell(entry.row, entry.column, text);
        // Whose figure it now is, for the tooltip and for screen readers.
        QLabel *shown = result_cells[std::size_t(entry.row)][std::size_t(entry.column)];
        const int race = entry.row - first_row;
        const QString description = figure_description(*county, entry.table_column, panel, race, entry.column) + u'\n' +
                                    figure_meaning(*county, entry.table_column, panel, race, entry.column);
        explain(*shown, description);
    }
    panel_counties[std::size_t(panel)] = QString::fromLatin1((*county)[0]);
    county_found(std::size_t(county - &dat[first_county_row]));
    report_found(panel);
    // The cells change silently; a screen reader user hears what they now show.
    notice->announce(panel_announcement(panel));
}

void Projapp::cty_c()
{
    run_query(household_map(W, B, othr), Panel::households);
}

void Projapp::tspent()
{
    run_query(panel_map(hours_column, w2017, {}), Panel::hours);
}

void Projapp::Over()
{
    run_query(panel_map(growth_column, fiveyr, {}), Panel::growth);
}

void Projapp::prod()
{
    run_query(panel_map(money_column, mv2017, "$"), Panel::money);
}
