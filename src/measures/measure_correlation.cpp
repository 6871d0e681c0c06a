// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_correlation.h"

#include "social_capital.h"

#include "figure_words.h"
#include "measure_groups.h"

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

QStringList correlations_summary()
{
    // The modelled hours per household (2013–2017) and two modelled figures
    // that follow the number of households, against the two general indices.
    std::vector<Measure> modelled;
    for (std::size_t activity = 0; activity < activity_count; ++activity)
        modelled.push_back({ModelledHours{activity, Period::years_2013_2017}});
    modelled.push_back({TableFigure{figure_column(Block::hours, 0, 1)}});
    modelled.push_back({TableFigure{figure_column(Block::households, 0)}});
    QStringList lines;
    for (const std::size_t measured : measured_measures()) {
        const Measure &index = measures.at(measured);
        if (!indicators.at(index.indicator().value_or(0)).key.ends_with("_index"))
            continue;
        for (const Measure &model : modelled) {
            lines << Figures::tr("%1 against %2: %3")
                         .arg(measure_title(model), measure_title(index),
                              correlation_brief(measure_correlation(model, index)));
        }
    }
    return lines;
}
