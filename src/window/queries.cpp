// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_table.h"
#include "main_window.h"

#include <QByteArray>
#include <QLineEdit>

namespace {

// First table column of each panel's figures.
constexpr std::size_t hours_column = 5;
constexpr std::size_t growth_column = 29;
constexpr std::size_t money_column = 41;

} // namespace

void Projapp::run_query(std::span<const QueryEntry> map)
{
    // Non-ASCII characters become bytes no county name holds, so they match nothing.
    const QByteArray typed = cty->text().toUtf8();
    const CountyRow *county = cty_find(std::string_view(typed.constData(), std::size_t(typed.size())));
    if (county == nullptr)
        return;
    for (const QueryEntry &entry : map) {
        const std::string_view cell = (*county)[entry.table_column];
        QString text = QLatin1String(entry.prefix.data(), qsizetype(entry.prefix.size()));
        text += QLatin1String(cell.data(), qsizetype(cell.size()));
        put_cell(entry.row, entry.column, text);
    }
}

void Projapp::cty_c()
{
    run_query(household_map(W, B, othr));
}

void Projapp::tspent()
{
    run_query(panel_map(hours_column, w2017, {}));
}

void Projapp::Over()
{
    run_query(panel_map(growth_column, fiveyr, {}));
}

void Projapp::prod()
{
    run_query(panel_map(money_column, mv2017, "$"));
}
