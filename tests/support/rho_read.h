// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A ρ with its interval as a window, a tooltip or the help writes it, read
// back as numbers rather than written again here: "ρ = 0.46 (0.28 to 0.61),
// n = 102", "Spearman's ρ = −0.12 (95 % interval −0.31 to 0.08: no clear
// relation), n = 102 counties".
#include "rank_correlation.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

// Why a text does not read as this rank correlation; empty where it does: ρ
// and the ends of its interval each to within half their last decimal, all
// three to the same decimals, no end that is not 0 read as 0 nor one short of
// ±1 as ±1, "no clear relation" exactly where the interval takes in 0, and n.
inline QString misread_rho(const QString &text, const RankCorrelation &expected)
{
    static const QRegularExpression said(
        u"ρ = ([−\\d.]+) \\((?:95 % interval )?(?:([−\\d.]+) to ([−\\d.]+)(: no clear relation)?|too few counties "
        "for an interval|no interval)\\), n = (\\d+)"_s);
    const QRegularExpressionMatch match = said.match(text);
    if (!match.hasMatch())
        return u"no ρ in \"%1\""_s.arg(text);
    const auto number = [](QString figure) { return figure.replace(u'−', u'-').toDouble(); };
    const auto decimals = [](const QString &figure) { return int(figure.size() - figure.indexOf(u'.') - 1); };
    const auto off = [&](const QString &figure, double value, bool end) -> QString {
        const double shown = number(figure);
        if (std::abs(shown - value) > 0.5 * std::pow(10.0, -decimals(figure)) + 1e-12)
            return u"%1 for %2"_s.arg(figure).arg(value);
        if (end && value != 0 && shown == 0 && !figure.startsWith(u'−'))
            return u"%1 reads as none for %2"_s.arg(figure).arg(value);
        if (std::abs(value) < 1 - 1e-9 && std::abs(shown) == 1)
            return u"%1 reads as a perfect order for %2"_s.arg(figure).arg(value);
        return {};
    };
    if (QString why = off(match.captured(1), expected.rho, false); !why.isEmpty())
        return why;
    if (match.captured(5).toULongLong() != expected.n)
        return u"n = %1 for %2"_s.arg(match.captured(5)).arg(expected.n);
    const std::optional<RhoInterval> interval = rho_interval(expected.rho, expected.n);
    if (interval.has_value() == match.captured(2).isEmpty())
        return u"an interval where there is none, or none where there is one"_s;
    if (!interval)
        return {};
    if (decimals(match.captured(2)) != decimals(match.captured(1)) ||
        decimals(match.captured(3)) != decimals(match.captured(1)))
        return u"ρ and its interval to different decimals"_s;
    for (const auto &[figure, end] : {std::pair{match.captured(2), interval->low}, {match.captured(3), interval->high}})
        if (QString why = off(figure, end, true); !why.isEmpty())
            return why;
    if (match.captured(4).isEmpty() == interval->spans_zero())
        return u"\"no clear relation\" said wrongly"_s;
    return {};
}
