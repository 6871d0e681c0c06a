// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The change of each group's households between two releases that share no
// year, with the bounds an estimate at either end allows, and a word where
// it rests on too few households to mean much.
#include "change_words.h"
#include "profile_figures.h"
#include "profile_parts.h"

#include "figure_words.h"
#include "number_words.h"
#include "release_words.h"

namespace {

// A bound of a change's rate: "−5.0 %" shown, "-5.0" copied; where the
// bounds leave it open, "no lower limit" or "no upper limit".
ReportCell bound_cell(const std::optional<double> &bound, bool lower, const QString &spoken)
{
    // An open bound is a missing value, not a zero: a bound of 0.0 has a value and is written as a
    // number.
    if (bound)
        return yearly_cell(bound, spoken);
    // The words go into the shown and the copied text alike, so a pasted table still tells an open
    // bound from the blank cells of a change without bounds.
    const QString open = lower ? Profile::tr("no lower limit") : Profile::tr("no upper limit");
    return {open, open, spoken, false};
}

// What a reader should know of a change: that there is none to work out, that
// it rests on few households, that its bounds take in no change.
QString change_note(const std::optional<HouseholdsChange> &change)
{
    // Without a change there is nothing to remark on here; change_part turns the empty string into
    // a spoken "no note".
    if (!change)
        return {};
    const std::optional<ChangeRate> rate = change->rate();
    const bool none_before = change->earlier.count == 0;
    const bool none_after = change->later.count == 0;
    // Tested before the one-sided case below, which can name just one release and would leave the
    // other empty end unsaid.
    if (!rate && none_before && none_after)
        return Profile::tr("no households in either release");
    // With 0 households before and 12 after, the earlier release is named; with 12 before and 0
    // after, the later one.
    if (!rate)
        return Profile::tr("no households in %1")
            .arg(release_span(none_before ? change->pair.earlier : change->pair.later));
    // From here on the rate has a value, which the use of rate below relies on. Both remarks can
    // hold at once and are then joined by "; "; where neither does, the joined text is empty.
    QStringList notes;
    if (change->rests_on_few())
        notes << Profile::tr("rests on %1 and %2 households: too few for the change to mean much")
                     .arg(shown_number(change->earlier.count), shown_number(change->later.count));
    // Asked of estimates alone, the same condition under which change_part fills the two bound
    // columns, so the remark never speaks of bounds the row doesn't show.
    if (change->origin() == Origin::estimate && rate->spans_zero())
        notes << Profile::tr("its bounds take in no change: these figures do not say which way it went");
    return notes.join(Profile::tr("; "));
}

} // namespace

// One row for each of profile_groups. A county's table has nine columns and that of Illinois, the
// empty subject, eight, since it would otherwise be set beside itself. The cells are pushed one by
// one under the same tests as the columns, so a column added, dropped or moved here needs the same
// done to the row.
ReportTable change_part(ProfileSubject subject, ReleasePair pair)
{
    const QString earlier = release_span(pair.earlier);
    const QString later = release_span(pair.later);
    const QString span = release_pair_span(pair);
    ReportTable table;
    table.heading = Profile::tr("Change of households, %1").arg(span);
    table.intro = Profile::tr("The two releases share no year of sample; their middles are %1 years apart. Each change "
                              "is a continuous rate a year, shown as per cent a year; where an end is an estimate, "
                              "also the lowest and highest its bounds allow. The survey gives no margins of error "
                              "here, so no change is shown as significant.")
                      .arg(shown_number(pair.years()));
    table.caption = Profile::tr("Change of households by race of the householder, %1, ACS 5-year %2")
                        .arg(subject_title(subject), span);
    table.columns = {{Profile::tr("Group"), {}},
                     {earlier, Profile::tr("households")},
                     {later, Profile::tr("households")},
                     {Profile::tr("Change\na year"), Profile::tr("%")},
                     {Profile::tr("Lowest\na year"), Profile::tr("%")},
                     {Profile::tr("Highest\na year"), Profile::tr("%")},
                     {Profile::tr("Origin"), {}}};
    // Goes in before the note, which stays last; the row pushes its Illinois cell at the same
    // place.
    if (subject)
        table.columns.push_back({Profile::tr("Illinois: change\na year"), Profile::tr("%")});
    table.columns.push_back({Profile::tr("Note"), {}});

    for (const HouseholdGroup group : profile_groups) {
        const QString name = release_group_name(group);
        const std::optional<HouseholdsChange> change = subject_change(subject, pair, group);
        // Two things can be missing: the change itself, or a rate for a change that is there, as
        // when an end has no households. Both end as an empty rate here, and change_note tells
        // them apart.
        const std::optional<ChangeRate> rate = change ? change->rate() : std::nullopt;
        // Where there is no change, default households take the place of both ends, so that the
        // two count cells are still made and the row keeps its length.
        const ReleaseHouseholds before = change ? change->earlier : ReleaseHouseholds{};
        const ReleaseHouseholds after = change ? change->later : ReleaseHouseholds{};
        const QString whose = Profile::tr("%1 of %2").arg(name, subject_short(subject));
        // The first four cells, in the order of the first four columns: group, earlier count,
        // later count, rate. The rate cell is made even without a rate, its spoken text then
        // saying that none can be worked out.
        std::vector<ReportCell> row{
            text_cell(name),
            households_cell(before.count, Profile::tr("%1 %2, %3, %4")
                                              .arg(shown_number(before.count), group_words(group), earlier,
                                                   origin_with_bounds(before))),
            households_cell(after.count,
                            Profile::tr("%1 %2, %3, %4")
                                .arg(shown_number(after.count), group_words(group), later, origin_with_bounds(after))),
            yearly_cell(rate ? std::optional(rate->rate) : std::nullopt,
                        rate ? Profile::tr("%1: %2 a year from %3").arg(whose, yearly_percent(rate->rate), span)
                             : Profile::tr("%1: no change from %2 can be worked out, NA").arg(whose, span))};
        // A rate exists only where a change does, so reading change after this test is sound. Both
        // branches push two cells; with fewer, the origin, the Illinois figure and the note would
        // slide under the wrong headings.
        if (rate && change->origin() == Origin::estimate) {
            // Lowest before highest, as the columns stand. The second argument picks the wording
            // of an open bound and must agree with the bound passed: true for the lowest, false
            // for the highest.
            row.push_back(bound_cell(
                rate->lowest, true,
                Profile::tr("%1: lowest the bounds allow, %2")
                    .arg(whose, rate->lowest ? yearly_percent(*rate->lowest) : Profile::tr("no lower limit"))));
            row.push_back(bound_cell(
                rate->highest, false,
                Profile::tr("%1: highest the bounds allow, %2")
                    .arg(whose, rate->highest ? yearly_percent(*rate->highest) : Profile::tr("no upper limit"))));
        } else {
            const QString none = Profile::tr("%1: no bounds, neither end is an estimate").arg(whose);
            row.push_back({{}, {}, none, true});
            row.push_back({{}, {}, none, true});
        }
        const QString origin = change ? derived_origin_name(change->origin()) : QString();
        row.push_back({origin, origin, Profile::tr("%1: change, %2").arg(whose, origin), false});
        if (subject) {
            // The same pair and group for the whole of Illinois, so the two rates in a row span
            // the same years. It is worked out on its own, so a county without a rate can still
            // stand beside one for the state.
            const std::optional<HouseholdsChange> state = subject_change(std::nullopt, pair, group);
            const std::optional<ChangeRate> state_rate = state ? state->rate() : std::nullopt;
            row.push_back(yearly_cell(
                state_rate ? std::optional(state_rate->rate) : std::nullopt,
                state_rate
                    ? Profile::tr("%1 of Illinois: %2 a year from %3").arg(name, yearly_percent(state_rate->rate), span)
                    : Profile::tr("%1 of Illinois: NA").arg(name)));
        }
        const QString note = change_note(change);
        // An empty note is blank on screen and in the copy, but is spoken as "no note", so a
        // screen reader doesn't land on a silent cell.
        row.push_back({note, note, note.isEmpty() ? Profile::tr("%1: no note").arg(whose) : note, false});
        table.rows.push_back(std::move(row));
    }
    table.source = Profile::tr("Source: U.S. Census Bureau, American Community Survey 5-year estimates %1 and %2, "
                               "tables B25003, B25003B, B25003H and B25003I; the bounds as in the households above.")
                       .arg(earlier, later);
    return table;
}
