// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "figure_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString grid_text(const QGridLayout *grid, int row, int column)
{
    const QLayoutItem *item = grid->itemAtPosition(row, column);
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label ? label->text().trimmed() : QString();
}

} // namespace

Projapp::PanelPlace Projapp::panel_place(Panel panel) const
{
    switch (panel) {
    case Panel::households: return {b1, W};
    case Panel::hours: return {b2, w2017};
    case Panel::growth: return {b3, fiveyr};
    case Panel::money: return {b4, mv2017};
    }
    return {};
}

// Ready for a spreadsheet: the panel and its county, the column headers of a
// three-by-three panel, then one line per race group with its figures.
QString Projapp::panel_text(Panel panel) const
{
    const auto which = std::size_t(panel);
    if (panel_counties.at(which).isEmpty())
        return {};
    const PanelPlace place = panel_place(panel);
    const int columns = panel == Panel::households ? 1 : panel_activities;
    QStringList lines{place.button->text().trimmed() + u'\t' + panel_counties.at(which)};
    if (columns > 1) {
        QStringList headers{QString()};
        for (int column = 1; column <= columns; ++column)
            headers << grid_text(grid, time, column);
        lines << headers.join(u'\t');
    }
    for (int row = place.first_row; row < place.first_row + panel_races; ++row) {
        QStringList cells;
        for (int column = 0; column <= columns; ++column)
            cells << grid_text(grid, row, column);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

// To be listened to: the county, then each race group's figures in reading
// order, each after its row label and, in a three-by-three panel, its activity:
// "Lake County, Illinois: White Households: socializing 327037, volunteering ...".
QString Projapp::panel_announcement(Panel panel) const
{
    const PanelPlace place = panel_place(panel);
    QStringList rows;
    for (int row = place.first_row; row < place.first_row + panel_races; ++row) {
        const QString label = grid_text(grid, row, 0);
        if (panel == Panel::households) {
            rows << label + u' ' + grid_text(grid, row, 1);
            continue;
        }
        QStringList figures;
        for (int column = 1; column <= panel_activities; ++column)
            figures << activity_name(column) + u' ' + grid_text(grid, row, column);
        rows << label + u' ' + figures.join(QStringLiteral(", "));
    }
    const QString separator = panel == Panel::households ? QStringLiteral(", ") : QStringLiteral(". ");
    return panel_counties.at(std::size_t(panel)) + QStringLiteral(": ") + rows.join(separator);
}
