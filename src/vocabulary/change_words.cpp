// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "change_words.h"

#include "figure_words.h"
#include "number_words.h"
#include "release_words.h"

namespace {

// Four decimals, as a change is written everywhere on screen.
constexpr int rate_decimals = 4;

// A bound keeps its sign where it rounds to none: a fall too small to show
// still reads as a fall, "−0.0000".
QString bound_words(double bound)
{
    const QString shown = signed_number(bound, rate_decimals);
    // 0x2212 is the minus sign, not the hyphen on the keyboard. −0.0524 begins with it and is
    // returned as it stands; −0.00003 rounds to zero at four decimals, and if its sign is lost,
    // limit_number writes it instead.
    return bound < 0 && !shown.startsWith(QChar(0x2212)) ? limit_number(bound, rate_decimals) : shown;
}

// An article for an origin's name: "an estimate", "a survey figure".
QString with_article(Origin origin)
{
    // "Estimate" alone needs "an"; a further origin whose name starts with a vowel would need a
    // case of its own.
    return origin == Origin::estimate ? Figures::tr("an estimate") : Figures::tr("a %1").arg(origin_name(origin));
}

// A copy's numbers are plain, to read back as numbers.
QString origin_with(const ReleaseHouseholds &households, bool plain)
{
    // The choice between 1,234 and 1234 is made once here, so the screen and the copy go through
    // the same cases below.
    const auto written = [plain](double count) { return plain ? plain_number(count) : shown_number(count); };
    // Bounds are written for estimates alone; those of the other origins are passed over.
    if (households.origin != Origin::estimate)
        return origin_name(households.origin);
    // Equal bounds are written once, "estimate, 2,187", and not as a range from a number to
    // itself.
    if (households.lowest == households.highest)
        return Figures::tr("%1, %2").arg(origin_name(households.origin), written(households.lowest));
    return Figures::tr("%1, %2 to %3")
        .arg(origin_name(households.origin), written(households.lowest), written(households.highest));
}
} // namespace

QString origin_with_bounds(const ReleaseHouseholds &households)
{
    return origin_with(households, false);
}

QString origin_with_bounds_copy(const ReleaseHouseholds &households)
{
    return origin_with(households, true);
}

QString change_provenance(const HouseholdsChange &change)
{
    if (change.earlier.origin == change.later.origin)
        return derived_origin_name(change.origin());
    // The earlier end is named first, so the words follow the order of time.
    return Figures::tr("derived: %1 and %2").arg(origin_name(change.earlier.origin), origin_name(change.later.origin));
}

bool bounds_differ(const ChangeRate &rate)
{
    // A missing bound counts as a difference, and is tested first so that the comparisons never
    // read an empty value. They are exact: a bound off by the last digit of a double already
    // differs.
    return !rate.lowest || !rate.highest || *rate.lowest != rate.rate || *rate.highest != rate.rate;
}

QString change_bounds_text(const ChangeRate &rate)
{
    if (!bounds_differ(rate))
        return {};
    // An open side is said in words, as in "no lower limit to +0.0123".
    const QString low = rate.lowest ? bound_words(*rate.lowest) : Figures::tr("no lower limit");
    const QString high = rate.highest ? bound_words(*rate.highest) : Figures::tr("no upper limit");
    return Figures::tr("%1 to %2").arg(low, high);
}

QString change_bounds_note(const ChangeRate &rate)
{
    QString bounds = change_bounds_text(rate);
    // The direction is remarked on only beside bounds, so a rate without a range of its own gives
    // an empty note.
    if (bounds.isEmpty() || !rate.spans_zero())
        return bounds;
    return Figures::tr("%1: direction not known").arg(bounds);
}

QString change_bounds_sentence(const ChangeRate &rate)
{
    const QString bounds = change_bounds_text(rate);
    if (bounds.isEmpty())
        return {};
    QString said = Figures::tr("Its ends' bounds allow %1 a year").arg(bounds);
    // Each remark wraps the sentence so far as its %1, and the full stop is added once at the end.
    // The two tests are independent: a rate may get either remark, both or neither.
    if (rate.spans_zero())
        said = Figures::tr("%1: the direction is not known from these figures").arg(said);
    if (!rate.lowest || !rate.highest)
        said =
            Figures::tr("%1 (a bound of no households at an end leaves the rate without a limit that way)").arg(said);
    return said + u'.';
}

QString change_sets_text(const HouseholdsChange &change)
{
    // Ends of one origin have nothing to set against each other; change_explanation takes the
    // empty text as its cue to close with a plain full stop.
    if (change.earlier.origin == change.later.origin)
        return {};
    return Figures::tr("%1 set against %2").arg(with_article(change.earlier.origin), with_article(change.later.origin));
}

QString few_households_text(std::uint32_t first, std::optional<std::uint32_t> second)
{
    // One small end is enough, and both counts are then given. Without a second count the figure
    // is a share, not a change. few_households_note makes the same test, and the two must stay
    // alike or the table and the spoken text would disagree.
    if (!too_few_households(first) && !(second && too_few_households(*second)))
        return {};
    if (!second)
        return Figures::tr("rests on %1 households: too few for the share to mean much").arg(shown_number(first));
    return Figures::tr("rests on %1 and %2 households: too few for the change to mean much")
        .arg(shown_number(first), shown_number(*second));
}

// Worded to stand alone on a line of a cell, where few_households_text needs a subject before it.
QString few_households_note(std::uint32_t first, std::optional<std::uint32_t> second)
{
    if (!too_few_households(first) && !(second && too_few_households(*second)))
        return {};
    if (!second)
        return Figures::tr("%1 households: too few to mean much").arg(shown_number(first));
    return Figures::tr("%1 and %2 households: too few to mean much").arg(shown_number(first), shown_number(*second));
}

QString change_explanation(const HouseholdsChange &change)
{
    // All six texts go in with one call, so nothing inside them is taken for a place to fill.
    QString said = Figures::tr("From %1 households in %2 (%3) to %4 in %5 (%6)")
                       .arg(shown_number(change.earlier.count), release_span(change.pair.earlier),
                            origin_with_bounds(change.earlier), shown_number(change.later.count),
                            release_span(change.pair.later), origin_with_bounds(change.later));
    const QString sets = change_sets_text(change);
    said += sets.isEmpty() ? QStringLiteral(".") : Figures::tr(": %1.").arg(sets);
    // Without a rate the sentence on bounds is left out and the rest is still said.
    if (const std::optional<ChangeRate> rate = change.rate()) {
        if (const QString bounds = change_bounds_sentence(*rate); !bounds.isEmpty())
            said += u' ' + bounds;
    }
    if (const QString few = few_households_text(change.earlier.count, change.later.count); !few.isEmpty()) {
        // few_households_text begins with its verb, so "It" completes the sentence: "It rests on
        // …".
        QString sentence = Figures::tr("It %1.").arg(few);
        said += u' ' + sentence;
    }
    return said;
}
