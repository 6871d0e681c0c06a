// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "county_entry.h"
#include "county_name_fit.h"
#include "county_suggestions.h"
#include "county_table.h"
#include "figure_texts.h"
#include "lookup_status.h"
#include "readable_colours.h"
#include "result_announcement.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Enough of a typed text to recognise it beside the entry.
constexpr qsizetype shown_typed_chars = 24;

QString shortened(const QString &typed)
{
    return typed.size() <= shown_typed_chars ? typed : typed.left(shown_typed_chars - 1) + u'…';
}

} // namespace

QString Projapp::last_found_name() const
{
    if (!last_found)
        return {};
    const std::string_view name = geo.at(*last_found);
    return QString::fromLatin1(name);
}

void Projapp::report_found(Panel panel)
{
    status->show_message(tr("Showing %1, %2").arg(last_found_name(), panel_period(panel)));
    mute_other_counties();
}

void Projapp::report_not_found(const QString &typed, Panel panel)
{
    QString message = tr("No county name contains “%1”.").arg(shortened(typed));
    if (last_found)
        message += u' ' + tr("Still showing %1.").arg(last_found_name());
    const QByteArray text = typed.toUtf8();
    const std::vector<std::size_t> near = loose_matches(std::string_view(text.constData(), std::size_t(text.size())));
    if (near.empty()) {
        status->show_message(message);
        notice->announce(message);
        return;
    }
    const std::size_t county = near.front();
    const QString name = name_that_fits(*cty, county);
    status->show_offer(message, tr("&Show %1").arg(name), [this, county, panel] {
        fill_entry(county);
        QPushButton *button = panel_place(panel).button;
        button->click();
        button->setFocus(); // the offer is gone: focus where the query began
    });
    notice->announce(tr("%1 Show %2 instead: Alt+S.").arg(message, name));
}

void Projapp::mute_other_counties()
{
    const QString last_county = last_found_name();
    QPalette faint = frame4->palette();
    faint.setColor(QPalette::WindowText, muted_text(faint.color(QPalette::WindowText), faint.color(QPalette::Window)));
    for (const Panel panel : {Panel::households, Panel::hours, Panel::growth, Panel::money}) {
        const QString &shown = panel_counties.at(std::size_t(panel));
        if (shown.isEmpty())
            continue;
        const int first_row = panel_place(panel).first_row;
        for (int row = first_row; row < first_row + panel_races; ++row) {
            for (int column = 1; column <= panel_activities; ++column) {
                QLabel *cell = result_cells.at(std::size_t(row)).at(std::size_t(column));
                if (cell == nullptr)
                    continue; // the household panel has one column
                // The window's own colours for the county just found.
                cell->setPalette(shown == last_county ? QPalette() : faint);
            }
        }
    }
}
