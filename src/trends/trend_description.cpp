// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_description.h"

#include "trend_words.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace {

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    // None gives an empty string and one gives the item itself. The line below needs at least two:
    // with one it would put "and" after nothing.
    if (items.size() < 2)
        return items.join(QString());
    // Three items give "a, b" for %1 and "c" for %2. Both are filled in one call, so a percent
    // sign inside an item is not taken for a placeholder.
    return Trends::tr("%1 and %2").arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// Which releases of each group are estimates, groups with the same releases together:
// "White and other-races households of 2005–2009, ... and 2012–2016".
QStringList estimate_words(TrendSubject subject)
{
    // A vector searched in order rather than a map, so that the runs are worded in the order in
    // which their first groups stand in trend_groups.
    std::vector<std::pair<QStringList, QStringList>> runs; // releases, groups
    for (const HouseholdGroup group : trend_groups) {
        QStringList releases;
        for (std::size_t release = 0; release < release_count; ++release) {
            if (trend_households(subject, release, group).origin == Origin::estimate)
                releases << release_span(release);
        }
        if (releases.isEmpty())
            continue;
        // A group joins a run only when its whole list of releases is equal. One with estimates in
        // two releases and one with estimates in just the first of them stay in separate runs.
        const auto same = std::ranges::find(runs, releases, &std::pair<QStringList, QStringList>::first);
        if (same != runs.end())
            same->second << release_group_name(group).toLower();
        else
            runs.emplace_back(releases, QStringList{release_group_name(group).toLower()});
    }
    QStringList words;
    for (auto &[releases, groups] : runs) {
        // "white and other-races households": the word once, after the last.
        const QString households = Trends::tr(" households");
        // Stops before the last group, so "white households" and "other-races households" become
        // "white" and "other-races households". A lone group is left whole, and so is a name that
        // does not end in the word.
        for (qsizetype i = 0; i + 1 < groups.size(); ++i) {
            if (groups[i].endsWith(households))
                groups[i].chop(households.size());
        }
        words << Trends::tr("%1 of %2").arg(listed(groups), listed(releases));
    }
    return words;
}

} // namespace

// Takes the counts at both ends of the default pair and words them by case: no rate first, then
// equal counts, then a rise or a fall. The rate has to be tested before its text is made for the
// sentence.
QString group_trend_sentence(TrendSubject subject, HouseholdGroup group)
{
    // The change from the first release to the last, which share no year.
    const std::size_t whole = trend_default_pair();
    const ReleasePair &change = release_pairs.at(whole);
    const std::uint32_t first = trend_households(subject, change.earlier, group).count;
    const std::uint32_t last = trend_households(subject, change.later, group).count;
    const std::optional<ChangeRate> change_rate = trend_change_rate(subject, whole, group);
    const std::optional<double> rate = change_rate ? std::optional(change_rate->rate) : std::nullopt;
    const QString from = release_span(change.earlier);
    const QString to = release_span(change.later);
    const QString name = release_group_name(group);
    if (!rate)
        return Trends::tr("%1: %2 in %3 and %4 in %5, no change a year (NA).")
            .arg(name, households_text(first), from, households_text(last), to);
    const QString per_year = Trends::tr("%1 a year").arg(percent_text(rate));
    // The direction is read from the counts, not from the rate. Equal counts need a sentence
    // without a direction, and the rate is left out there.
    if (first == last)
        return Trends::tr("%1 stayed at %2 from %3 to %4.").arg(name, households_text(first), from, to);
    // Both wordings take the same six values in the same order, so the one call below fills
    // either. From 1,366 to 898 the last is smaller, so "fell" is chosen.
    const QString sentence = last > first ? Trends::tr("%1 rose from %2 in %3 to %4 in %5, %6.")
                                          : Trends::tr("%1 fell from %2 in %3 to %4 in %5, %6.");
    return sentence.arg(name, households_text(first), from, households_text(last), to, per_year);
}

QString trend_description(TrendSubject subject, bool index_form)
{
    QStringList parts{Trends::tr("Households by race of the householder, %1, in the ACS 5-year releases %2 to %3.")
                          .arg(subject_name(subject), release_span(0), release_span(release_count - 1))};
    for (const HouseholdGroup group : trend_groups)
        parts << group_trend_sentence(subject, group);
    const QStringList estimates = estimate_words(subject);
    if (!estimates.isEmpty())
        parts << Trends::tr("Estimates between bounds: %1; the other figures are survey or reference figures.")
                     .arg(estimates.join(QStringLiteral("; ")));
    if (index_form) {
        parts << Trends::tr("Drawn as an index, each group's households in %1 = 100.").arg(release_span(0));
        // Only a county is compared with the state. With no subject the sentences above are
        // already Illinois's, and these would say them twice.
        if (subject) {
            QStringList state;
            for (const HouseholdGroup group : trend_groups)
                state << group_trend_sentence(std::nullopt, group);
            parts << Trends::tr("Illinois as a whole, dashed: %1").arg(state.join(u' '));
        }
    }
    parts << Trends::tr("The table below holds every figure with its origin.");
    return parts.join(u' ');
}
