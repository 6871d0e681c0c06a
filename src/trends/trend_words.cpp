// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_words.h"

#include "change_words.h"
#include "figure_words.h"
#include "number_words.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a trend's figures into strings, mostly in pairs: a text to read, through shown_number and
// signed_number, and a copy through plain_number and fixed_number. An empty optional gives "NA" in
// both. The change texts first ask trend_change for the change, then the change for its rate, and
// put the wording together from the functions of change_words. The widest lists run sample values
// through the same formatters, so the table measures its columns on texts built as the shown ones
// are.
constexpr int rate_decimals = 4;
// percent_copy uses this; percent_text leaves its decimals to yearly_percent, so the two have to
// be kept in step by hand.
constexpr int percent_decimals = 1;
constexpr int index_decimals = 2;

} // namespace

QString subject_name(TrendSubject subject)
{
    // The test is for presence, so county 0 is still named as a county.
    return subject ? county_name(*subject) : Trends::tr("Illinois");
}

QString households_text(std::uint32_t households)
{
    return shown_number(households);
}

QString households_copy(std::uint32_t households)
{
    return plain_number(households);
}

QString origin_text(const ReleaseHouseholds &households)
{
    return origin_with_bounds(households);
}

QString index_text(std::optional<double> index)
{
    return index ? shown_number(*index, index_decimals) : Figures::tr("NA");
}

QString index_copy(std::optional<double> index)
{
    return index ? fixed_number(*index, index_decimals) : Figures::tr("NA");
}

QString change_text(std::optional<double> rate)
{
    // Without this the two helpers would each say "NA" and the cell would read "NA", then "(NA a
    // year)".
    if (!rate)
        return Figures::tr("NA");
    // On two lines, so that a column of figures stays as narrow as its households.
    return Trends::tr("%1\n(%2 a year)").arg(rate_text(rate), percent_text(rate));
}

QString rate_text(std::optional<double> rate)
{
    return rate ? signed_number(*rate, rate_decimals) : Figures::tr("NA");
}

QString rate_copy(std::optional<double> rate)
{
    return rate ? fixed_number(*rate, rate_decimals) : Figures::tr("NA");
}

QString percent_text(std::optional<double> rate)
{
    return rate ? yearly_percent(*rate) : Figures::tr("NA");
}

QString percent_copy(std::optional<double> rate)
{
    // The rate is continuous, so per cent a year is not the rate times 100: −0.0524 gives −5.1,
    // not −5.2.
    return rate ? fixed_number(percent_a_year(*rate), percent_decimals) : Figures::tr("NA");
}

namespace {

// Why a change has no rate: which of its releases had none of the group.
QString no_rate_text(const HouseholdsChange &change)
{
    const bool none_before = change.earlier.count == 0;
    const bool none_after = change.later.count == 0;
    if (none_before && none_after)
        return Trends::tr("NA: none in either");
    // With households at both ends this would name the later release, so it is to be called only
    // once rate() has come back empty.
    return Trends::tr("NA: none in %1").arg(release_span(none_before ? change.pair.earlier : change.pair.later));
}

} // namespace

// Gives up to four lines, in the order provenance, bounds, direction, few households.
// TrendTable::county_height reserves that many for the change's row, so a further line here needs
// its change_lines raised.
QString change_origin_text(TrendSubject subject, std::size_t pair, HouseholdGroup group)
{
    const std::optional<HouseholdsChange> change = trend_change(subject, pair, group);
    if (!change)
        return {};
    const std::optional<ChangeRate> rate = change->rate();
    if (!rate)
        return no_rate_text(*change);
    QStringList lines;
    lines << change_provenance(*change);
    if (const QString bounds = change_bounds_text(*rate); !bounds.isEmpty()) {
        lines << Trends::tr("bounds %1").arg(bounds);
        if (rate->spans_zero())
            lines << Trends::tr("direction not known");
    }
    if (const QString few = few_households_note(change->earlier.count, change->later.count); !few.isEmpty())
        lines << few;
    return lines.join(u'\n');
}

QString change_origin_words(TrendSubject subject, std::size_t pair, HouseholdGroup group)
{
    const std::optional<HouseholdsChange> change = trend_change(subject, pair, group);
    if (!change)
        return {};
    if (!change->rate())
        return no_rate_text(*change);
    return change_explanation(*change);
}

QStringList widest_figure_texts()
{
    // No group outnumbers all households, nor a county Illinois.
    std::uint32_t most = 0;
    for (std::size_t release = 0; release < release_count; ++release)
        most = std::max(most, trend_households(std::nullopt, release, HouseholdGroup::all).count);
    // A rate a year runs from about −1 to +1; per cent a year up to a few hundred.
    constexpr double widest_rate = -0.8888;
    constexpr double widest_percent_rate = 1.6; // +395.3 %
    constexpr double widest_index = 8888.88;
    // fit_columns splits these at the line break and takes the widest line, so both halves of a
    // change count.
    return {households_text(most), change_text(widest_rate), change_text(widest_percent_rate),
            index_text(widest_index)};
}

QStringList widest_origin_texts()
{
    // A county's estimate runs to five digits but for the largest few, whose origins wrap.
    constexpr std::uint32_t county_scale = 99'999;
    // The bounds differ by one to get the longer form, "99,998 to 99,999"; equal bounds would be
    // written as one number.
    QStringList texts{origin_text({county_scale, Origin::estimate, county_scale - 1, county_scale}),
                      Trends::tr("NA: none in either"), Trends::tr("NA: none in %1").arg(release_span(0)),
                      Trends::tr("bounds %1").arg(change_bounds_text({0, -0.8888, 0.8888}))};
    for (const Origin origin : {Origin::reference, Origin::survey, Origin::estimate})
        texts << origin_name(origin) << derived_origin_name(origin);
    return texts;
}
