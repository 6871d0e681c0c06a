// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_texts.h"

#include "county_provenance.h"

#include <QCoreApplication>

namespace {

// Turns the codes of a figure (its panel, race, activity and origin) into translated words for
// tooltips and descriptions. The small functions each word one code, and the larger ones join
// them: figure_description puts the county's name before cell_label, which itself draws on
// race_group, activity_name and measure, then adds the period and origin. Nothing is stored
// between calls, so a result depends only on the arguments and the translation installed at that
// moment.
QString tr(const char *text)
{
    // A free function has no class to supply a translation context, so it is spelled out;
    // translations are looked up under exactly this word.
    return QCoreApplication::translate("FigureTexts", text);
}

QString measure(Panel panel)
{
    switch (panel) {
    case Panel::households: return tr("number of households");
    case Panel::hours: return tr("hours");
    case Panel::growth: return tr("growth rate");
    case Panel::money: return tr("money value");
    }
    // The switch has no default, which lets a compiler warn when a new Panel is left out. A value
    // outside the enumeration ends here as an empty string.
    return {};
}

QString origin_words(Origin origin)
{
    switch (origin) {
    case Origin::published: return tr("published figure");
    case Origin::census_count: return tr("census count");
    case Origin::estimate: return tr("estimate");
    }
    return {};
}

} // namespace

// The number 1 or 2 picks its own activity; every other value, 0 included, falls through to civic
// obligations.
QString activity_name(int activity)
{
    switch (activity) {
    case 1: return tr("socializing");
    case 2: return tr("volunteering");
    default: return tr("civic obligations");
    }
}

QString panel_tooltip(Panel panel)
{
    switch (panel) {
    case Panel::households:
        return tr("Households by race of the householder, American Community Survey 2013–2017: "
                  "white alone, black alone, and other races (every other household).");
    case Panel::hours:
        return tr("Hours that the households of each race group spend socializing, volunteering "
                  "and on civic obligations, 2013–2017: households × hours per household of that race and "
                  "activity.");
    case Panel::growth:
        // Hours that went from 1,000 to 1,284 give ln(1.284) ÷ 5 = 0.25 ÷ 5, or about 0.05.
        return tr("Annual compound growth rate of those hours from 2008–2012 to 2013–2017: "
                  "ln(hours 2013–2017 ÷ hours 2008–2012) ÷ 5, so 0.05 is about 5 % a year. "
                  "\"NA\": no such households in 2008–2012.");
    case Panel::money: return tr("Money value of those hours, 2013–2017, in dollars: hours × $8.25.");
    }
    return {};
}

QString activity_header_tooltip(int activity_column)
{
    return tr("Column of %1: hours, their growth rate and their money value, by race group.")
        .arg(activity_name(activity_column));
}

QString entry_tooltip()
{
    return tr("A county's name, or part of one, exactly as the table writes it: case and spaces count, "
              "as in \"DeKalb\", \"St. Clair\" or \"LaSalle\". Each button shows the first county, in "
              "alphabetical order, whose name contains the text. While you type, a list offers the "
              "counties that match loosely; pick one to fill it in.\n"
              "Most counties' figures are estimates; each figure's tooltip says which.");
}

QString panel_period(Panel panel)
{
    // Growth compares two survey periods, so it names both; the other panels describe the later
    // one alone.
    return panel == Panel::growth ? tr("2008–2012 to 2013–2017") : tr("2013–2017");
}

QString race_group(int race)
{
    switch (race) {
    case 0: return tr("White households");
    case 1: return tr("Black households");
    default: return tr("Other-races households");
    }
}

QString cell_label(Panel panel, int race, int activity_column)
{
    // Households are not split by activity, so activity_column is ignored here: race 1 gives
    // "Black households, number of households" whatever the column.
    if (panel == Panel::households)
        return tr("%1, %2").arg(race_group(race), measure(panel));
    return tr("%1, %2 %3").arg(race_group(race), activity_name(activity_column), measure(panel));
}

QString figure_description(const CountyRow &county, std::size_t table_column, Panel panel, int race,
                           int activity_column)
{
    const QString period = panel == Panel::growth ? tr("2008–2012 to 2013–2017") : tr("2013–2017");
    // The length is passed along, so the name needs no terminating zero.
    const QString name = QString::fromLatin1(county[0].data(), qsizetype(county[0].size()));
    // All four values go in with one arg call, so a percent sign inside a name is not taken for a
    // placeholder. Only the label is lowered; the name keeps its capitals, as in "Cook County:
    // white households, volunteering hours, 2013–2017 (estimate)".
    return tr("%1: %2, %3 (%4)")
        .arg(name, cell_label(panel, race, activity_column).toLower(), period,
             origin_words(cell_origin(county, table_column)));
}
