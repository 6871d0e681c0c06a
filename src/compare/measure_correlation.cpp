// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_correlation.h"

#include "figure_words.h"
#include "measure_groups.h"

MeasureValues measure_values(const Measure &measure)
{
    MeasureValues values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values.at(county) = measure_value(measure, county);
    return values;
}

std::optional<RankCorrelation> measure_correlation(const Measure &a, const Measure &b)
{
    const MeasureValues x = measure_values(a);
    const MeasureValues y = measure_values(b);
    return rank_correlation(x, y);
}

QString rho_text(double rho)
{
    QString text = QString::number(rho, 'f', 2);
    if (text == QStringLiteral("-0.00"))
        text = QStringLiteral("0.00");
    if (text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QString correlation_line(const std::optional<RankCorrelation> &correlation)
{
    if (!correlation)
        return Figures::tr("No rank correlation: fewer than three counties have a figure on both measures, or "
                           "one of them is the same in every county");
    QString line =
        Figures::tr("Spearman's ρ = %1, n = %2 counties").arg(rho_text(correlation->rho)).arg(correlation->n);
    if (correlation->left_out == 0)
        return line;
    return Figures::tr("%1 (%2 without a figure left out)").arg(line).arg(correlation->left_out);
}

QString correlation_brief(const std::optional<RankCorrelation> &correlation)
{
    if (!correlation)
        return Figures::tr("no rank correlation");
    return Figures::tr("ρ = %1, n = %2").arg(rho_text(correlation->rho)).arg(correlation->n);
}

QString correlations_summary()
{
    std::vector<std::size_t> hours;
    for (const std::size_t index : modelled_measures()) {
        if (measure_title(measures.at(index)).contains(Figures::tr("hours per household"), Qt::CaseInsensitive))
            hours.push_back(index);
    }
    if (hours.empty()) {
        for (const std::size_t index : modelled_measures()) {
            const Measure &measure = measures.at(index);
            if (measure.kind == MeasureKind::figure && measure.block() == Block::hours)
                hours.push_back(index);
        }
    }
    QStringList lines;
    for (const std::size_t measured : measured_measures()) {
        for (const std::size_t modelled : hours) {
            const Measure &a = measures.at(modelled);
            const Measure &b = measures.at(measured);
            lines << Figures::tr("%1 against %2: %3")
                         .arg(measure_title(a), measure_title(b), correlation_brief(measure_correlation(a, b)));
        }
    }
    return lines.join(u'\n');
}
