// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_legend.h"

#include "measure_correlation.h"
#include "measure_values.h"
#include "measure_words.h"
#include "measures.h"
#include "number_words.h"
#include "overview_window.h"
#include "social_capital.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The measures whose figures share one set of classes, so that the colours
// mean the same whichever is shown: a count or a share in every release
// (the table's own among them), a change between every pair of releases;
// any other measure on its own.
std::vector<Measure> pooled_with(const Measure &measure)
{
    std::vector<Measure> pool;
    for (std::size_t release = 0; follows_release(measure) && release < release_count; ++release)
        pool.push_back(*in_release(measure, release));
    for (std::size_t pair = 0; measure.pair() && pair < release_pair_count; ++pair)
        pool.push_back(*in_pair(measure, pair));
    if (pool.empty())
        pool.push_back(measure);
    return pool;
}

struct PooledScale {
    ColourScale scale;
    bool none_in_survey = false;
};

// The classes of the pool's figures, but for those that rest on too few
// households and the survey's noughts, which are drawn apart.
PooledScale scale_for(const std::vector<Measure> &pool)
{
    std::vector<double> values;
    bool none = false;
    for (const Measure &member : pool) {
        const MeasureValues figures = measure_values(member);
        for (std::size_t county = 0; county < county_count; ++county) {
            const std::optional<double> value = figures.at(county);
            if (none_in_survey(member, county)) {
                none = true;
                continue;
            }
            if (value && !rests_on_few(member, county))
                values.push_back(*value);
        }
    }
    const Measure &measure = pool.front();
    if (measure.kind() == MeasureKind::release_change)
        return {ColourScale::centred(values), none};
    return {is_diverging(measure) ? ColourScale::diverging(values) : ColourScale::sequential(values), none};
}

const PooledScale &pooled_scale(std::size_t measure)
{
    // The GUI thread alone asks, so a plain cache serves; a pool's classes
    // are worked out once, for every measure of it.
    static std::array<std::optional<PooledScale>, measure_count> scales;
    std::optional<PooledScale> &scale = scales.at(measure);
    if (!scale) {
        const std::vector<Measure> pool = pooled_with(measures.at(measure));
        const PooledScale worked_out = scale_for(pool);
        for (const Measure &member : pool) {
            if (const std::optional<std::size_t> index = index_of_measure(member))
                scales.at(*index) = worked_out;
        }
        scale = worked_out;
    }
    return *scale;
}

// Growth classes split the rates finer than their two stored decimals tell;
// changes between releases read as the table's growth rates do.
bool in_yearly_percent(const Measure &measure)
{
    const bool growth = measure.kind() == MeasureKind::figure && measure.block() == Block::growth;
    return growth || measure.kind() == MeasureKind::release_change;
}

// "26,035 to 105,050", "−2.1 % to 0.4 % a year".
QString range_text(const Measure &measure, double low, double high)
{
    if (in_yearly_percent(measure))
        return OverviewWindow::tr("%1 to %2 a year").arg(yearly_percent(low), yearly_percent(high));
    return OverviewWindow::tr("%1 to %2").arg(format_measure_value(measure, low), format_measure_value(measure, high));
}

QString class_text(const Measure &measure, const ColourClass &colour_class)
{
    if (colour_class.low != colour_class.high)
        return range_text(measure, colour_class.low, colour_class.high);
    if (in_yearly_percent(measure)) {
        return colour_class.low == 0 ? OverviewWindow::tr("no change")
                                     : OverviewWindow::tr("%1 a year").arg(yearly_percent(colour_class.low));
    }
    return format_measure_value(measure, colour_class.low);
}

} // namespace

const ColourScale &measure_colour_scale(std::size_t measure)
{
    return pooled_scale(measure).scale;
}

bool classes_none_in_survey(std::size_t measure)
{
    return pooled_scale(measure).none_in_survey;
}

QString legend_title(const Measure &measure)
{
    if (const std::optional<std::size_t> indicator = measure.indicator()) {
        const Indicator &measured = indicators.at(*indicator);
        return OverviewWindow::tr("%1 (%2; %3)")
            .arg(measure_title(measure), measure_unit(measure), QString::fromUtf8(measured.direction_text));
    }
    if (measure.kind() == MeasureKind::per_household)
        return measure_title_with_unit(measure);
    return measure_title(measure);
}

QString none_in_survey_text()
{
    return OverviewWindow::tr("None in the survey");
}

QStringList widest_class_texts(std::size_t measure)
{
    // A class runs between two of the figures of the measure's pool, each a
    // figure of some measure: its text is no wider, digit for digit, than the
    // least or the greatest figure of one of them written at both ends.
    const Measure &shown = measures.at(measure);
    const MeasureValues figures = measure_values(shown);
    std::optional<double> least;
    std::optional<double> greatest;
    for (const std::optional<double> &figure : figures) {
        if (!figure)
            continue;
        least = std::min(least.value_or(*figure), *figure);
        greatest = std::max(greatest.value_or(*figure), *figure);
    }
    QStringList texts{none_in_survey_text()};
    if (least && greatest) {
        for (const double low : {*least, *greatest}) {
            for (const double high : {*least, *greatest})
                texts << range_text(shown, low, high);
        }
    }
    return texts;
}

QStringList class_texts(std::size_t measure)
{
    QStringList texts;
    if (classes_none_in_survey(measure))
        texts << none_in_survey_text();
    for (const ColourClass &colour_class : measure_colour_scale(measure).classes())
        texts << class_text(measures.at(measure), colour_class);
    return texts;
}
