// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "county_entry.h"
#include "county_name_fit.h"
#include "figure_words.h"
#include "lookup_status.h"
#include "readable_colours.h"
#include "result_cell.h"
#include "screen_reader_notice.h"
#include "typed_lookup.h"

#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Tells the user beside the entry how a query ended. After a success, report_found names the
// county and period, lists the panels still holding other counties and has mute_other_counties
// fade them. After a failure, report_not_found leaves the panels alone and may offer a county,
// whose button runs the query again through the panel's own button. Both read last_found, and the
// fading compares it with each panel's county, so these must be up to date before report_found is
// called.
QString Projapp::last_found_name() const
{
    return last_found ? county_name(*last_found) : QString();
}

void Projapp::report_found(Block block)
{
    QString message = tr("Showing %1, %2").arg(last_found_name(), block_period(block));
    // Whose figures the fainter panels hold, for whoever does not hover over
    // them: "Fainter: hours and money values of Cook County."
    std::vector<std::pair<std::size_t, QStringList>> earlier; // county, its panels
    for (const PanelPlace &place : panels) {
        if (!place.county || place.county == last_found)
            continue;
        // A linear search over at most four panels keeps the counties in the order the window
        // shows them. With hours and growth from one county and money from another, the list gets
        // two entries, the first with two panel names.
        auto county = std::ranges::find(earlier, *place.county, &std::pair<std::size_t, QStringList>::first);
        // Inserting may move the vector's elements, so the iterator is taken from insert itself.
        if (county == earlier.end())
            county = earlier.insert(earlier.end(), {*place.county, {}});
        county->second << block_name(place.block);
    }
    QStringList fainter;
    for (const auto &[county, kinds] : earlier)
        fainter << tr("%1 of %2").arg(kinds.join(tr(" and ")), county_short_name(county));
    if (!fainter.isEmpty())
        message += u'\n' + tr("Fainter: %1.").arg(fainter.join(QStringLiteral("; ")));
    status->show_message(message);
    mute_other_counties();
}

void Projapp::report_not_found(const QString &typed, Block block)
{
    QString message = no_county_contains(typed);
    if (last_found)
        message += u' ' + tr("Still showing %1.").arg(last_found_name());
    const std::optional<std::size_t> meant = county_meant(typed);
    // With no likely county there is nothing to offer, so the message alone is shown and spoken.
    if (!meant) {
        status->show_message(message);
        notice->announce(message);
        return;
    }
    const std::size_t county = *meant;
    const QString name = name_that_fits(*cty, county);
    // The county and block are captured by value because the offer is taken up after this function
    // has returned.
    status->show_offer(message, tr("&Show %1").arg(name), [this, county, block] {
        // The entry is filled before the click, since the query reads the county from it.
        fill_entry(county);
        QPushButton *button = panel(block).button;
        button->click();
        button->setFocus(); // the offer is gone: focus where the query began
    });
    // The spoken key matches the ampersand before the S in the offer's text; a translation that
    // moves one must change the other.
    notice->announce(tr("%1 Show %2 instead: Alt+S.").arg(message, name));
}

void Projapp::mute_other_counties()
{
    // The faint colour is worked out from the frame's palette, not from a cell's, so cells already
    // faded do not grow fainter with each query.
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
