// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// A few plain sentences that open a profile, each worked out from the
// figures the tables below give: how many households, where a share stands
// first or last in the state, the change since the earliest release, how
// many own their home, and the neighbours.
#include "profile_figures.h"
#include "profile_parts.h"

#include "county_neighbours.h"
#include "figure_words.h"
#include "number_words.h"
#include "release_words.h"

namespace {

// "A", "A and B", "A, B and C".
QString listed(const QStringList &names)
{
    // One name is returned as it is and an empty list gives empty text; this also keeps back()
    // below from being called on an empty list.
    if (names.size() < 2)
        return names.join(QString());
    // All names but the last are joined by commas, then the last follows "and": A, B, C becomes
    // "A, B" and "C". Both go in by one arg call, so a percent sign in a name is not taken for a
    // placeholder.
    return Profile::tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(Profile::tr(", ")), names.back());
}

// A share for a sentence, "(an estimate)" after it where it is one.
QString share_words(ProfileSubject subject, HouseholdGroup group)
{
    // A subject without households has no share, and is then worded as a share of zero.
    QString share = percent_text(subject_share(subject, group).value_or(0));
    // The origin looked at is that of the group's own count, not of the total it is divided by.
    if (subject_households(subject, group).origin == Origin::estimate)
        return Profile::tr("%1 (an estimate)").arg(share);
    return share;
}

// The state gets its make-up by race, as it has no rank; a county gets its rank, and its shares
// are left to the sentences that follow.
QString size_sentence(ProfileSubject subject)
{
    const QString households = shown_number(subject_households(subject, HouseholdGroup::all).count);
    const QString release = release_span(profile_release);
    if (!subject)
        return Profile::tr("Illinois has %1 households (ACS 5-year %2): %3 white, %4 black and %5 other races.")
            .arg(households, release, share_words(subject, HouseholdGroup::white),
                 share_words(subject, HouseholdGroup::black), share_words(subject, HouseholdGroup::other));
    // Ranks all the counties to look up one, so each call repeats that work.
    const std::optional<Standing> standing = Standings(households_values(HouseholdGroup::all)).of(*subject);
    return Profile::tr("%1 has %2 households (ACS 5-year %3): %4 by number.")
        .arg(subject_short(subject), households, release, standing ? rank_text(*standing) : QString());
}

// Where a county's share of a race group is the highest or the lowest of the
// state, ties said; none where it is neither.
std::optional<QString> extreme_sentence(std::size_t county, HouseholdGroup group)
{
    const std::optional<Standing> standing = Standings(share_values(group)).of(county);
    if (!standing)
        return std::nullopt;
    const bool highest = standing->rank == 1;
    // Tied counties share the best place and the places after it are skipped, so the last group is
    // found by adding its ties: of 102 ranked, three at the bottom stand at 100 with 2 ties each,
    // and 100 + 2 = 102.
    const bool lowest = standing->rank + standing->tied_with == standing->ranked;
    // With all 102 alike, each has rank 1 and 101 ties, so both tests hold; in the middle neither
    // does. Equal answers therefore cover both cases.
    if (highest == lowest) // neither, or every county alike
        return std::nullopt;
    const QString most = highest ? Profile::tr("highest") : Profile::tr("lowest");
    const QString name = county_short_name(county);
    const QString share = share_words(county, group);
    const QString state = percent_text(subject_share(std::nullopt, group).value_or(0));
    if (standing->tied_with == 0)
        return Profile::tr("%1 has the %2 share of %3 in Illinois: %4, against %5 for the state.")
            .arg(name, most, group_words(group), share, state);
    // tied_with leaves this county out, so it is added back: 2 ties read as "one of 3 counties".
    return Profile::tr("%1 is one of %2 counties with the %3 share of %4 in Illinois: %5, against %6 for the state.")
        .arg(name, shown_number(standing->tied_with + 1), most, group_words(group), share, state);
}

// Used by profile_summary when extreme_sentence has said nothing of black households, so that a
// county's profile gives this share either way.
QString black_share_sentence(std::size_t county)
{
    const std::optional<Standing> standing = Standings(share_values(HouseholdGroup::black)).of(county);
    return Profile::tr("Black households are %1 of its households (%2 by share), against %3 for the state.")
        .arg(share_words(county, HouseholdGroup::black), standing ? rank_text(*standing) : QString(),
             percent_text(subject_share(std::nullopt, HouseholdGroup::black).value_or(0)));
}

// "fell by 4.8 % a year", "rose by 0.12 % a year", "did not change".
QString change_words(double rate)
{
    // Tested for exactly zero and before the sign, as the last line would otherwise word it as a
    // rise. Past here the verb carries the direction and the number only the size.
    if (rate == 0)
        return Profile::tr("did not change");
    const QString size = yearly_percent_size(rate);
    return rate < 0 ? Profile::tr("fell by %1 a year").arg(size) : Profile::tr("rose by %1 a year").arg(size);
}

std::optional<QString> change_sentence(ProfileSubject subject)
{
    const ReleasePair pair = default_release_pair;
    const std::optional<HouseholdsChange> change = subject_change(subject, pair, HouseholdGroup::all);
    // Either step may come back empty: no change for this pair of releases, or a change without a
    // rate. The sentence is then left out altogether.
    const std::optional<ChangeRate> rate = change ? change->rate() : std::nullopt;
    if (!rate)
        return std::nullopt;
    QString sentence = Profile::tr("From %1 to %2 its households %3, from %4 to %5")
                           .arg(release_span(pair.earlier), release_span(pair.later), change_words(rate->rate),
                                shown_number(change->earlier.count), shown_number(change->later.count));
    // The state is set beside a county only, and only when it has a rate of its own; otherwise the
    // sentence ends without the clause.
    if (subject) {
        const std::optional<HouseholdsChange> state = subject_change(std::nullopt, pair, HouseholdGroup::all);
        if (const std::optional<ChangeRate> state_rate = state ? state->rate() : std::nullopt)
            sentence += Profile::tr("; Illinois's %1").arg(change_words(state_rate->rate));
    }
    // The full stop waits until here because the clause on Illinois may or may not have been
    // added.
    return sentence + Profile::tr(".");
}

QString owning_sentence(ProfileSubject subject)
{
    const std::optional<double> owners = subject_tenure(subject, TenureFigure::owners).share();
    const std::optional<double> state = subject_tenure(std::nullopt, TenureFigure::owners).share();
    // Set against itself the state would say nothing, so its second figure is the share of black
    // households that own their home.
    if (!subject) {
        const std::optional<double> black = subject_tenure(subject, TenureFigure::black_owners).share();
        return Profile::tr("%1 of its households own their home, and %2 of its black households.")
            .arg(percent_text(owners.value_or(0)), percent_text(black.value_or(0)));
    }
    return Profile::tr("%1 of its households own their home, against %2 for the state.")
        .arg(percent_text(owners.value_or(0)), percent_text(state.value_or(0)));
}

QString neighbours_sentence(std::size_t county)
{
    // Names keep the order county_neighbours gives them.
    QStringList names;
    for (const std::size_t neighbour : county_neighbours(county))
        names << county_short_name(neighbour);
    return Profile::tr("It borders %1.").arg(listed(names));
}

} // namespace

// The order here is the order on the page. A county gets 4 to 7 sentences: size, one to three on
// shares, the change if there is a rate, owning and neighbours. Illinois gets 3 or 4, the last
// pointing to what only a county's profile has.
QStringList profile_summary(ProfileSubject subject)
{
    QStringList sentences{size_sentence(subject)};
    if (subject) {
        bool black_said = false;
        for (const HouseholdGroup group : race_groups) {
            if (const std::optional<QString> sentence = extreme_sentence(*subject, group)) {
                sentences << *sentence;
                // Once set it stays set, whatever the later groups give. A county highest in black
                // share and lowest in white gets both sentences and no fallback; one lowest in
                // white only gets that sentence and then the fallback.
                black_said = black_said || group == HouseholdGroup::black;
            }
        }
        if (!black_said)
            sentences << black_share_sentence(*subject);
    }
    if (const std::optional<QString> sentence = change_sentence(subject))
        sentences << *sentence;
    sentences << owning_sentence(subject);
    if (subject)
        sentences << neighbours_sentence(*subject);
    else
        sentences << Profile::tr("Look a county up for its ranks, its neighbours, its county indices of social "
                                 "capital and its modelled figures.");
    return sentences;
}
