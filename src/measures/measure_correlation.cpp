// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_correlation.h"

#include "social_capital.h"

#include "figure_words.h"
#include "measure_groups.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// By key: the JEC's figure, then Penn State's like one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> counterpart_keys{{
    {"jec_county_index", "psu_index"},
    {"jec_voting", "psu_turnout"},
}};

// "… agrees only weakly with … (ρ = 0.20, n = 102)", or none without a correlation.
std::optional<std::pair<QString, QString>> agreement(std::size_t indicator, std::size_t other)
{
    // Both indices are wrapped as indicator measures, so this goes the same way as any other pair
    // of measures.
    const std::optional<RankCorrelation> correlation =
        measure_correlation({IndicatorFigure{indicator}}, {IndicatorFigure{other}});
    if (!correlation)
        return std::nullopt;
    // The words come first and the numbers second, because callers set the numbers in brackets
    // after the sentence.
    return std::pair{
        Figures::tr("%1 %2").arg(agreement_words(correlation->rho), measure_title({IndicatorFigure{other}})),
        correlation_brief(correlation)};
}

} // namespace

std::optional<RankCorrelation> measure_correlation(const Measure &a, const Measure &b)
{
    // The two lists share the table's county order, so the same position in both is the same
    // county. Counties without a figure stay in as empty values and are left to rank_correlation.
    const MeasureValues x = measure_values(a);
    const MeasureValues y = measure_values(b);
    return rank_correlation(x, y);
}

QString rho_text(double rho)
{
    QString text = QString::number(rho, 'f', 2);
    // A small negative such as -0.004 rounds to "-0.00", which would show a sign on nought. This
    // has to come before the sign is replaced, since it looks for the plain hyphen.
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
    // The count of counties left out is added only when there are some, so a complete comparison
    // reads without brackets.
    if (correlation->left_out == 0)
        return line;
    return Figures::tr("%1 (%2 without a figure left out)").arg(line).arg(correlation->left_out);
}

QString correlation_brief(const std::optional<RankCorrelation> &correlation)
{
    // Unlike correlation_line, the short form gives neither the reason for a missing correlation
    // nor the number of counties left out.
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
        // Only keys ending in "_index" go on, so single indicators such as "jec_voting" write no
        // lines. Each index that passes adds one line for each model, in the order the models were
        // listed above.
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

std::optional<std::size_t> counterpart(std::size_t indicator)
{
    // An index out of range has no counterpart; without this test the at() below would throw.
    if (indicator >= indicators.size())
        return std::nullopt;
    const std::string_view key = indicators.at(indicator).key;
    // The pairs are read both ways: "jec_voting" leads to "psu_turnout" and "psu_turnout" back to
    // "jec_voting". An indicator in neither column falls through to none.
    for (const auto &[first, second] : counterpart_keys) {
        if (key == first)
            return indicator_of_key(second);
        if (key == second)
            return indicator_of_key(first);
    }
    return std::nullopt;
}

QString agreement_words(double rho)
{
    // The bounds are tried from the top, so 0.55 is moderate and exactly 0 still counts as weak
    // agreement. Any negative rho runs against, however small. The unrounded rho is tested: 0.697
    // is shown as 0.70 but reads as moderate.
    if (rho >= 0.7)
        return Figures::tr("agrees closely with");
    if (rho >= 0.4)
        return Figures::tr("agrees moderately with");
    if (rho >= 0)
        return Figures::tr("agrees only weakly with");
    return Figures::tr("runs against");
}

QString counterpart_agreement(std::size_t indicator)
{
    const std::optional<std::size_t> other = counterpart(indicator);
    // The text is empty both for an indicator without a counterpart and for a pair without a
    // correlation, so callers need only test for an empty string.
    if (!other)
        return {};
    const auto found = agreement(indicator, *other);
    if (!found)
        return {};
    return Figures::tr("Over the Illinois counties it %1 (%2).").arg(found->first, found->second);
}

QStringList counterparts_summary()
{
    QStringList lines;
    for (const auto &[first, second] : counterpart_keys) {
        const std::optional<std::size_t> jec = indicator_of_key(first);
        const std::optional<std::size_t> penn_state = indicator_of_key(second);
        // A pair is passed over when either key is unknown, and below when it has no correlation,
        // so there can be fewer lines than pairs.
        if (!jec || !penn_state)
            continue;
        if (const auto found = agreement(*jec, *penn_state)) {
            lines << Figures::tr("%1 %2 over the Illinois counties (%3)")
                         .arg(measure_title({IndicatorFigure{*jec}}), found->first, found->second);
        }
    }
    return lines;
}
