// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_legend.h"

#include "measure_correlation.h"
#include "measure_words.h"
#include "measures.h"
#include "number_words.h"
#include "overview_window.h"
#include "social_capital.h"

#include <array>
#include <optional>
#include <vector>

namespace {

ColourScale scale_for(const Measure &measure)
{
    std::vector<double> values;
    for (const std::optional<double> &value : measure_values(measure)) {
        if (value)
            values.push_back(*value);
    }
    return is_diverging(measure) ? ColourScale::diverging(values) : ColourScale::sequential(values);
}

QString class_text(const Measure &measure, const ColourClass &colour_class)
{
    // Growth classes split the rates finer than their two stored decimals tell;
    // changes between releases read as the table's growth rates do.
    const bool growth = measure.kind() == MeasureKind::figure && measure.block() == Block::growth;
    if (growth || measure.kind() == MeasureKind::release_change) {
        const QString low = yearly_percent(colour_class.low);
        if (colour_class.low == colour_class.high)
            return colour_class.low == 0 ? OverviewWindow::tr("no change") : OverviewWindow::tr("%1 a year").arg(low);
        return OverviewWindow::tr("%1 to %2 a year").arg(low, yearly_percent(colour_class.high));
    }
    QString low = format_measure_value(measure, colour_class.low);
    if (colour_class.low == colour_class.high)
        return low;
    return OverviewWindow::tr("%1 to %2").arg(low, format_measure_value(measure, colour_class.high));
}

} // namespace

const ColourScale &measure_colour_scale(std::size_t measure)
{
    // The GUI thread alone asks, so a plain cache serves.
    static std::array<std::optional<ColourScale>, measure_count> scales;
    std::optional<ColourScale> &scale = scales.at(measure);
    if (!scale)
        scale = scale_for(measures.at(measure));
    return *scale;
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

QStringList class_texts(std::size_t measure)
{
    QStringList texts;
    for (const ColourClass &colour_class : measure_colour_scale(measure).classes())
        texts << class_text(measures.at(measure), colour_class);
    return texts;
}
