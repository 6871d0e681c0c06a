// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "county_entry.h"
#include "county_name_fit.h"
#include "county_suggestions.h"
#include "county_table.h"
#include "figure_words.h"
#include "lookup_status.h"
#include "readable_colours.h"
#include "result_announcement.h"
#include "result_cell.h"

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
    return last_found ? county_name(*last_found) : QString();
}

void Projapp::report_found(Block block)
{
    status->show_message(tr("Showing %1, %2").arg(last_found_name(), block_period(block)));
    mute_other_counties();
}

void Projapp::report_not_found(const QString &typed, Block block)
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
    status->show_offer(message, tr("&Show %1").arg(name), [this, county, block] {
        fill_entry(county);
        QPushButton *button = panel(block).button;
        button->click();
        button->setFocus(); // the offer is gone: focus where the query began
    });
    notice->announce(tr("%1 Show %2 instead: Alt+S.").arg(message, name));
}

void Projapp::mute_other_counties()
{
    QPalette faint = frame4->palette();
    faint.setColor(QPalette::WindowText, muted_text(faint.color(QPalette::WindowText), faint.color(QPalette::Window)));
    for (const PanelPlace &place : panels) {
        if (!place.county)
            continue;
        // The window's own colours for the county just found.
        for (ResultCell *cell : panel_cells(place))
            cell->setPalette(place.county == last_found ? QPalette() : faint);
    }
}
