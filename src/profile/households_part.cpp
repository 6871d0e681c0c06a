// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Households by race of the householder in 2013–2017: the subject's own, with
// their shares and ranks beside the state's, and the same beside the
// county's neighbours.
#include "change_words.h"
#include "profile_figures.h"
#include "profile_parts.h"

#include "county_neighbours.h"
#include "figure_words.h"
#include "number_words.h"
#include "release_words.h"

namespace {

QString households_intro()
{
    // The 102 is written into the sentence, not taken from the county data, so the two have to be
    // kept in step by hand.
    return Profile::tr("Survey figures of the American Community Survey, 5-year release %1: estimates from a sample, "
                       "not census counts. White and other-races households are estimates within bounds where the "
                       "survey does not split them. Ranks are among the 102 counties, 1 for the most.")
        .arg(release_span(profile_release));
}

QString households_source()
{
    // Shared by households_part and neighbours_part, whose figures come from the same release; a
    // change of wording shows under both tables.
    return Profile::tr("Source: U.S. Census Bureau, American Community Survey 5-year estimates %1: tables B25003 "
                       "(all households) and B25003B (black householders); white and other races from table B25006 "
                       "where a source splits them, else estimated within the bounds of tables B25003H (white "
                       "alone, not Hispanic or Latino) and B25003I (Hispanic or Latino); reference figures (the white "
                       "and other-races households of Adams, Alexander, Bond, Calhoun, Cook, Henry and McHenry, and "
                       "Brown's) as first given, agreeing where checked with table B25006 to the household.")
        .arg(release_span(profile_release));
}

// "36.9 % of Alexander County's households are black households", ", an estimate" where it is one.
QString share_said(ProfileSubject subject, HouseholdGroup group)
{
    const std::optional<double> share = subject_share(subject, group);
    // The share is missing where there are no households to divide by, so the sentence gives that
    // reason in place of a figure.
    if (!share)
        return Profile::tr("no share: %1 has no households").arg(subject_short(subject));
    QString said = Profile::tr("%1 of %2 households are %3")
                       .arg(percent_text(*share), subject_owning(subject), group_words(group));
    // Looks at the group's own count: a share is as much an estimate as the households it is
    // worked out from.
    if (subject_households(subject, group).origin == Origin::estimate)
        said += Profile::tr(", an estimate");
    return said;
}

// The spoken text of a count cell in both tables. It names group, area, release and origin, so the
// number can be understood without its row and column headings.
QString households_said(ProfileSubject subject, HouseholdGroup group)
{
    const ReleaseHouseholds households = subject_households(subject, group);
    return Profile::tr("%1 %2, %3, %4, %5")
        .arg(shown_number(households.count), group_words(group), subject_short(subject), release_span(profile_release),
             origin_with_bounds(households));
}

// The origin of a county's split of white and other races, the two estimated together.
ReportCell split_origin_cell(ProfileSubject subject)
{
    const ReleaseHouseholds white = subject_households(subject, HouseholdGroup::white);
    const ReleaseHouseholds other = subject_households(subject, HouseholdGroup::other);
    // White's origin decides for the pair, since the two are estimated together. Where it is no
    // estimate there are no bounds to give, and the origin's name alone fills the cell.
    if (white.origin != Origin::estimate) {
        const QString origin = origin_name(white.origin);
        return {origin, origin, Profile::tr("White and other-races households: %1").arg(origin), false};
    }
    // The four bounds in the order white lowest, white highest, other lowest, other highest. The
    // copied text below must keep that order; it differs only in using plain_number, so that
    // figures paste without the formatting of the screen.
    const QString shown =
        Profile::tr("%1: white %2 to %3; other races %4 to %5")
            .arg(origin_name(Origin::estimate), shown_number(white.lowest), shown_number(white.highest),
                 shown_number(other.lowest), shown_number(other.highest));
    const QString copied =
        Profile::tr("%1: white %2 to %3; other races %4 to %5")
            .arg(origin_name(Origin::estimate), plain_number(white.lowest), plain_number(white.highest),
                 plain_number(other.lowest), plain_number(other.highest));
    return {shown, copied, Profile::tr("White and other-races households of %1: %2").arg(subject_short(subject), shown),
            false};
}

// "White households" on two lines, "White\nhouseholds", as a narrow column is headed.
QString two_lines(const QString &name)
{
    // Works on a copy, as replace changes the string it is called on. Just the first space becomes
    // a line break, so "Other-races households" breaks after the hyphenated word. The name has to
    // contain a space.
    return QString(name).replace(name.indexOf(u' '), 1, u'\n');
}

// "White", "Black", "Other-races".
QString group_first_word(HouseholdGroup group)
{
    const QString name = release_group_name(group);
    // Everything before the first space: "Black households" gives "Black". A name without a space
    // comes back whole, since left takes a negative length to mean the entire string.
    return name.left(name.indexOf(u' '));
}

// A word under a table where a share rests on too few households to mean much.
std::optional<QString> few_note(ProfileSubject subject, HouseholdGroup group, bool name_the_area)
{
    // Judged by the group's own count, not by the area's total: a large county with a handful of
    // households in a group still gets the note.
    const std::uint32_t households = subject_households(subject, group).count;
    if (!too_few_households(households))
        return std::nullopt;
    // In a table about one subject the group's name is enough: "Black households: the share rests
    // on…". The neighbours' table has several areas, so there the area comes first, as in
    // "Alexander County's black households: …".
    const QString whose = name_the_area ? Profile::tr("%1's %2").arg(subject_short(subject), group_words(group))
                                        : release_group_name(group);
    return Profile::tr("%1: the share rests on %2 households, too few for it to mean much.")
        .arg(whose, shown_number(households));
}

} // namespace

// One row for each of profile_groups. The Illinois table has four columns and a county's seven,
// with two ranks and the state's share added; the row tests the subject in the same way, so
// columns and cells have to be changed together.
ReportTable households_part(ProfileSubject subject)
{
    ReportTable table;
    table.heading = Profile::tr("Households by race of the householder, %1").arg(release_span(profile_release));
    table.intro = households_intro();
    table.caption = Profile::tr("Households by race of the householder, %1, ACS 5-year %2")
                        .arg(subject_title(subject), release_span(profile_release));
    table.columns = {{Profile::tr("Group"), {}},
                     {Profile::tr("Households"), {}},
                     {Profile::tr("Origin"), {}},
                     {Profile::tr("Share of\nhouseholds"), Profile::tr("%")}};
    if (subject)
        table.columns.insert(table.columns.end(), {{Profile::tr("Rank by\nnumber"), {}},
                                                   {Profile::tr("Rank by\nshare"), {}},
                                                   {Profile::tr("Illinois:\nshare"), Profile::tr("%")}});
    for (const HouseholdGroup group : profile_groups) {
        const ReleaseHouseholds households = subject_households(subject, group);
        // The group of all households is what the shares are taken of, so its own share would be
        // 100 % everywhere and its rank by share would mean nothing. Those cells stay empty and
        // speak the reason instead.
        const bool whole = group == HouseholdGroup::all;
        std::vector<ReportCell> row{
            text_cell(release_group_name(group)),
            households_cell(households.count, households_said(subject, group)),
            {origin_with_bounds(households), origin_with_bounds_copy(households),
             Profile::tr("%1: %2").arg(release_group_name(group), origin_with_bounds(households)), false},
            whole ? ReportCell{{}, {}, Profile::tr("no share: all households are the whole"), true}
                  : share_cell(subject_share(subject, group), share_said(subject, group))};
        if (subject) {
            // Ranks the county among the values of all counties for this group. The standings are
            // made anew for each group, since each ranks a different set of values.
            row.push_back(standing_cell(Standings(households_values(group)).of(*subject),
                                        Profile::tr("by number of %1").arg(group_words(group))));
            // Two cells in either branch, rank by share and the Illinois share, so the row keeps
            // its seven cells.
            if (whole) {
                row.push_back({{}, {}, Profile::tr("no rank by share: all households are the whole"), false});
                row.push_back({{}, {}, Profile::tr("no share: all households are the whole"), true});
            } else {
                row.push_back(standing_cell(Standings(share_values(group)).of(*subject),
                                            Profile::tr("by share of %1").arg(group_words(group))));
                // The empty subject asks for Illinois, in the figure and in the spoken sentence
                // both; passing the county to one of them would make the cell say something other
                // than it shows.
                row.push_back(share_cell(subject_share(std::nullopt, group), share_said(std::nullopt, group)));
            }
        }
        table.rows.push_back(std::move(row));
        // The note is about a share, so the row of all households, which shows none, is passed
        // over however few it counts. The area goes unnamed, as the caption already gives it.
        if (const std::optional<QString> note = few_note(subject, group, false); note && !whole)
            table.notes << *note;
    }
    table.source = households_source();
    return table;
}

// Rows run from the county itself through its neighbours, in the order county_neighbours gives
// them, to Illinois. Each has the area, all its households, a count and a share for each race
// group, and the origin of the white and other-races split.
ReportTable neighbours_part(std::size_t county)
{
    ReportTable table;
    table.heading = Profile::tr("Beside its neighbours, %1").arg(release_span(profile_release));
    table.intro = Profile::tr("The counties that share a border with %1, and Illinois as a whole, as above. Each "
                              "share's rank among the 102 counties is in its description.")
                      .arg(county_short_name(county));
    table.caption = Profile::tr("Households by race of the householder, %1 and its neighbours, ACS 5-year %2")
                        .arg(county_short_name(county), release_span(profile_release));
    table.columns = {{Profile::tr("Area"), {}}, {Profile::tr("All\nhouseholds"), {}}};
    // Two columns for each race group, count before share. add_row pushes its cells in the same
    // pairs and the same group order.
    for (const HouseholdGroup group : race_groups)
        table.columns.insert(table.columns.end(),
                             {{two_lines(release_group_name(group)), {}},
                              {Profile::tr("%1\nshare").arg(group_first_word(group)), Profile::tr("%")}});
    table.columns.push_back({Profile::tr("White and other\nraces: origin"), {}});

    // The standings by share, one for each race group and in the order of race_groups, so that the
    // same index finds both. Made once ahead of the rows, as they are the same whichever area is
    // being added.
    std::vector<Standings> by_share;
    by_share.reserve(race_groups.size());
    for (const HouseholdGroup group : race_groups)
        by_share.emplace_back(share_values(group));
    // Adds an area's row and then its notes. It holds table and by_share by reference, so both
    // must be in place before the first call.
    const auto add_row = [&](ProfileSubject area) {
        std::vector<ReportCell> row{text_cell(area ? county_short_name(*area) : subject_title(area)),
                                    households_cell(subject_households(area, HouseholdGroup::all).count,
                                                    households_said(area, HouseholdGroup::all))};
        // Counts by index rather than by group, because the index also picks the group's standings
        // from by_share.
        for (std::size_t index = 0; index < race_groups.size(); ++index) {
            const HouseholdGroup group = race_groups.at(index);
            row.push_back(households_cell(subject_households(area, group).count, households_said(area, group)));
            QString said = share_said(area, group);
            // Illinois is not one of the counties ranked, so its row speaks a share without a
            // rank. For a county the rank is added to the spoken text alone, as this table has no
            // column for it.
            if (area) {
                if (const std::optional<Standing> standing = by_share.at(index).of(*area))
                    said += Profile::tr(", %1 by share").arg(rank_text(*standing));
            }
            row.push_back(share_cell(subject_share(area, group), said));
        }
        row.push_back(split_origin_cell(area));
        table.rows.push_back(std::move(row));
        // Notes follow the order of the rows, and one area can add several, one for each race
        // group that is too small. They name the area, since the notes of all rows stand together
        // under the table.
        for (const HouseholdGroup group : race_groups) {
            if (const std::optional<QString> note = few_note(area, group, true))
                table.notes << *note;
        }
    };
    add_row(county);
    for (const std::size_t neighbour : county_neighbours(county))
        add_row(neighbour);
    // The empty subject makes this the row for Illinois, after all the counties.
    add_row(std::nullopt);
    table.source = households_source();
    return table;
}
