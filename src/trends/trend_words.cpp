// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_words.h"

#include "figure_words.h"
#include "number_words.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int rate_decimals = 4;
constexpr int percent_decimals = 1;

} // namespace

QString subject_name(TrendSubject subject)
{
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
    if (households.origin != Origin::estimate)
        return origin_name(households.origin);
    return Trends::tr("%1, %2 to %3")
        .arg(origin_name(households.origin), households_text(households.lowest), households_text(households.highest));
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
    return rate ? fixed_number(percent_a_year(*rate), percent_decimals) : Figures::tr("NA");
}

QString change_origin_text(TrendSubject subject, std::size_t change, HouseholdGroup group)
{
    if (trend_change_rate(subject, change, group))
        return derived_origin_name(trend_change_origin(subject, change, group));
    const ReleaseChange &between = release_changes.at(change);
    const bool none_before = trend_households(subject, between.earlier, group).count == 0;
    const bool none_after = trend_households(subject, between.later, group).count == 0;
    if (none_before && none_after)
        return Trends::tr("NA: none in either");
    return Trends::tr("NA: none in %1").arg(release_span(none_before ? between.earlier : between.later));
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
    return {households_text(most), rate_text(widest_rate), percent_text(widest_percent_rate), percent_text(-0.8888)};
}

QStringList widest_origin_texts()
{
    // A county's estimate runs to five digits but for the largest few, whose origins wrap.
    constexpr std::uint32_t county_scale = 99'999;
    QStringList texts{origin_text({county_scale, Origin::estimate, county_scale, county_scale}),
                      Trends::tr("NA: none in either"), Trends::tr("NA: none in %1").arg(release_span(0))};
    for (const Origin origin : {Origin::reference, Origin::survey, Origin::estimate})
        texts << origin_name(origin) << derived_origin_name(origin);
    return texts;
}
