// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "figure_words.h"
#include "result_cell.h"

#include <QPushButton>
#include <QStringList>

namespace {

// What a column of a panel holds, as its copy heads it: "Socializing, dollars";
// the household panel's one column: "Households".
QString column_heading(Block block, std::size_t column)
{
    const ColumnMeaning meaning = column_meaning(column).value();
    if (!meaning.activity) {
        QString unit = block_unit(block);
        return unit.left(1).toUpper() + unit.mid(1);
    }
    return Figures::tr("%1, %2").arg(activity_heading(*meaning.activity), block_unit(block));
}

} // namespace

// Ready for a spreadsheet: the panel, its county and period; the headings of
// its columns; then one line per race group, every figure as a plain number.
QString Projapp::panel_text(Block block) const
{
    const PanelPlace &place = panel(block);
    if (!place.county)
        return {};
    const std::vector<ResultCell *> cells = panel_cells(place);
    const std::size_t columns = cells.size() / race_count;
    QStringList lines{
        QStringList{place.button->text().trimmed(), county_name(*place.county), block_period(block)}.join(u'\t')};
    QStringList headings{QString()};
    for (std::size_t column = 0; column < columns; ++column)
        headings << column_heading(block, cells.at(column)->table_column());
    lines << headings.join(u'\t');
    for (std::size_t race = 0; race < race_count; ++race) {
        QStringList line{race_name(race)};
        for (std::size_t column = 0; column < columns; ++column)
            line << copied_figure(*place.county, cells.at(race * columns + column)->table_column());
        lines << line.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

// To be listened to: the county and period, then each race group's figures as
// shown, in reading order, each after its activity in a three-by-three panel:
// "Lake County, Illinois, 2013–2017: White households: socializing 327037, ...".
QString Projapp::panel_announcement(Block block) const
{
    const PanelPlace &place = panel(block);
    const std::vector<ResultCell *> cells = panel_cells(place);
    const std::size_t columns = cells.size() / race_count;
    QStringList rows;
    for (std::size_t race = 0; race < race_count; ++race) {
        QStringList figures;
        for (std::size_t column = 0; column < columns; ++column) {
            const ResultCell *cell = cells.at(race * columns + column);
            const std::optional<std::size_t> activity = column_meaning(cell->table_column()).value().activity;
            figures << (activity ? activity_name(*activity) + u' ' + cell->text() : cell->text());
        }
        rows << (columns == 1 ? race_name(race) + u' ' + figures.front()
                              : race_name(race) + QStringLiteral(": ") + figures.join(QStringLiteral(", ")));
    }
    const QString separator = columns == 1 ? QStringLiteral(", ") : QStringLiteral(". ");
    return Figures::tr("%1, %2: %3")
        .arg(place.county ? county_name(*place.county) : QString(), block_period(block), rows.join(separator));
}
