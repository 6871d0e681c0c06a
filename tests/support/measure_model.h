// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An independent model of what the overview and the comparison show of a
// measure: each county's figure as a number, and its rank, and whether a
// shown text reads as that figure. It
// reads the table and the social capital figures from their source files
// itself; only the figures worked out in plain C++ (unrounded growth rates,
// hours per household) come from those functions, as nothing in a file holds
// them. The releases' shares and changes it works out from their households
// (release_households), each release's years taken from survey_releases; the
// tenure shares from data/release_tenure.tsv, read here too.
#include "county_release_rows.h"
#include "figure_columns.h"
#include "growth_rates.h"
#include "hours_per_household.h"
#include "measures.h"
#include "social_capital.h"
#include "survey_releases.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

class MeasureModel
{
public:
    using Values = std::array<std::optional<double>, county_count>;

    MeasureModel()
    {
        for (const QStringList &row : rows_of(QStringLiteral("county_table.tsv"), 2))
            table.append(row);
        if (table.size() != qsizetype(county_count))
            qFatal("expected %zu counties in the table", county_count);
        const QList<QStringList> capital = rows_of(QStringLiteral("social_capital.tsv"), 0);
        const QStringList keys = capital.front();
        for (std::size_t indicator = 0; indicator < indicator_count; ++indicator) {
            const qsizetype column = keys.indexOf(QString::fromUtf8(indicators.at(indicator).key));
            if (column < 0)
                qFatal("no column for indicator %zu", indicator);
            indicator_columns.at(indicator) = column;
        }
        // Its county rows are those named as the table names them, in any order.
        for (const QStringList &row : capital) {
            const qsizetype county = index_of(row.front());
            if (county >= 0)
                capital_rows.at(std::size_t(county)) = row;
        }
        for (std::size_t county = 0; county < county_count; ++county) {
            if (capital_rows.at(county).isEmpty())
                qFatal("no social capital row for %s", qPrintable(table.at(qsizetype(county)).front()));
        }
        // county release all all_owner black black_owner hispanic, a row a county and release in the table's order.
        tenure_rows = county_release_rows(QStringLiteral(VELTRANE_DATA_DIR "/release_tenure.tsv"), 1);
        if (!tenure_rows.wrong.isEmpty())
            qFatal("release_tenure.tsv: %s", qPrintable(tenure_rows.wrong));
        for (const QStringList &row : tenure_rows.cells) {
            if (row.size() != 7)
                qFatal("not a tenure row: %s", qPrintable(row.join(u' ')));
        }
    }

    // The county's index in table order by its whole name ("Cook County, Illinois"), or -1.
    qsizetype index_of(const QString &name) const
    {
        for (qsizetype county = 0; county < table.size(); ++county) {
            if (table.at(county).front() == name)
                return county;
        }
        return -1;
    }
    // "Cook County", as a table row names the county.
    QString short_name(std::size_t county) const { return table.at(qsizetype(county)).front().section(u',', 0, 0); }
    qsizetype index_of_short(const QString &name) const { return index_of(name + QStringLiteral(", Illinois")); }

    std::optional<double> value(const Measure &measure, std::size_t county) const
    {
        switch (measure.kind()) {
        case MeasureKind::indicator: return number(indicator_cell(measure.indicator().value(), county));
        case MeasureKind::per_household: return per_household(measure, county);
        case MeasureKind::share: {
            double households = 0;
            for (std::size_t race = 0; race < race_count; ++race)
                households += number(cell(county, 1 + race)).value_or(0);
            const std::optional<double> count = number(cell(county, 1 + std::get<HouseholdShare>(measure.source).race));
            if (!count || households <= 0)
                return std::nullopt;
            return *count / households;
        }
        case MeasureKind::release_households: {
            const auto &counted = std::get<HouseholdsInRelease>(measure.source);
            return double(release_households(county, counted.release, counted.group).count);
        }
        case MeasureKind::release_share: {
            const auto &share = std::get<ShareInRelease>(measure.source);
            const double all = release_households(county, share.release, HouseholdGroup::all).count;
            if (all == 0)
                return std::nullopt;
            return release_households(county, share.release, share.group).count / all;
        }
        case MeasureKind::release_change: return release_change(measure, county);
        case MeasureKind::release_tenure: return tenure_share(std::get<TenureInRelease>(measure.source), county);
        case MeasureKind::figure: break;
        }
        if (worked_out_rate(measure))
            return growth_rate(county, measure.table_column().value());
        return number(cell(county, measure.table_column().value()));
    }

    Values values(const Measure &measure) const
    {
        Values all{};
        for (std::size_t county = 0; county < county_count; ++county)
            all.at(county) = value(measure, county);
        return all;
    }

    // Why a text shown for a county's figure does not read as the model's
    // figure; empty where it does. The text is read back as numbers, not
    // written again here: its first number to the decimals it shows (a share
    // in per cent, money after "$", a table's growth rate as the table rounds
    // it), and for a rate the yearly change in brackets, (e^rate − 1) × 100.
    QString misread(const Measure &measure, std::size_t county, const QString &shown) const
    {
        const std::optional<double> figure = value(measure, county);
        if (!figure)
            return shown == u"NA" || shown == u"no figure" ? QString() : u"a figure where there is none"_qs;
        const QStringList parts = shown.split(u' ');
        const auto [first, first_step] = read_number(parts.front());
        if (!first)
            return u"no number"_qs;
        const bool rate = measure.kind() == MeasureKind::release_change || worked_out_rate(measure);
        double expected = *figure;
        if (measure.kind() == MeasureKind::share || measure.kind() == MeasureKind::release_share ||
            measure.kind() == MeasureKind::release_tenure)
            expected *= 100;
        if (worked_out_rate(measure)) // shown as the table rounds it
            expected = number(cell(county, measure.table_column().value())).value_or(*figure);
        const double slack = measure.kind() == MeasureKind::indicator
                                 ? std::max(first_step / 2, 5e-7 * std::abs(expected))
                                 : first_step / 2;
        if (std::abs(*first - expected) > slack + 1e-9)
            return u"%1 for %2"_qs.arg(*first).arg(expected);
        if (!rate)
            return parts.size() == 1 || parts.at(1) == u"%" ? QString() : u"more than a figure"_qs;
        if (parts.size() != 5 || !parts.at(1).startsWith(u'(') || parts.at(3) != u"a" || parts.at(4) != u"year)")
            return u"no yearly change"_qs;
        const auto [percent, percent_step] = read_number(parts.at(1).mid(1));
        if (!percent || std::abs(*percent - std::expm1(*figure) * 100) > percent_step / 2 + 1e-9)
            return u"a yearly change of %1 for %2"_qs.arg(parts.at(1)).arg(std::expm1(*figure) * 100);
        return {};
    }

    // Competition ranking from the greatest; none without a figure.
    static std::optional<int> rank(const Values &all, std::size_t county)
    {
        const std::optional<double> figure = all.at(county);
        if (!figure)
            return std::nullopt;
        int greater = 0;
        for (const std::optional<double> &other : all)
            greater += other && *other > *figure ? 1 : 0;
        return 1 + greater;
    }

private:
    // A number as the windows write it ("−1,234.5", "+0.02", "$157") and the
    // step of its last decimal; none for what is not a number.
    static std::pair<std::optional<double>, double> read_number(QString text)
    {
        text.replace(u'−', u'-').remove(u'+').remove(u'$').remove(u',');
        const qsizetype point = text.indexOf(u'.');
        const double step = std::pow(10.0, -(point < 0 ? 0 : double(text.size() - point - 1)));
        bool ok = false;
        const double figure = text.toDouble(&ok);
        return {ok ? std::optional(figure) : std::nullopt, step};
    }

    // ln(later ÷ earlier) over the years between the releases' middle years;
    // none where the group has no households in one of them.
    static std::optional<double> release_change(const Measure &measure, std::size_t county)
    {
        const auto &change = std::get<ChangeBetweenReleases>(measure.source);
        const ReleasePair &between = release_pairs.at(change.pair);
        const double earlier = release_households(county, between.earlier, change.group).count;
        const double later = release_households(county, between.later, change.group).count;
        if (earlier == 0 || later == 0)
            return std::nullopt;
        const SurveyRelease &from = survey_releases.at(between.earlier);
        const SurveyRelease &to = survey_releases.at(between.later);
        const double years = (to.first_year + to.last_year - from.first_year - from.last_year) / 2.0;
        return std::log(later / earlier) / years;
    }

    // Hispanic or Latino householders or owners over all households, black
    // owners over black households; none without those households.
    std::optional<double> tenure_share(const TenureInRelease &source, std::size_t county) const
    {
        const QStringList &row = tenure_rows.at(county, source.release);
        const auto column = [&row](int at) { return row.at(at).toDouble(); };
        const std::pair<double, double> part = source.figure == TenureFigure::hispanic ? std::pair(column(6), column(2))
                                               : source.figure == TenureFigure::owners
                                                   ? std::pair(column(3), column(2))
                                                   : std::pair(column(5), column(4));
        if (part.second == 0)
            return std::nullopt;
        return part.first / part.second;
    }

    static QList<QStringList> rows_of(const QString &file_name, int skipped)
    {
        QFile file(QStringLiteral(VELTRANE_DATA_DIR "/") + file_name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QList<QStringList> rows;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = skipped; i < lines.size(); ++i) {
            if (!lines.at(i).isEmpty())
                rows.append(QString::fromUtf8(lines.at(i)).split(u'\t'));
        }
        return rows;
    }

    // "1,234" and "-0.02" as numbers; "NA" and an empty cell as none.
    static std::optional<double> number(QString text)
    {
        bool ok = false;
        const double figure = text.remove(u',').toDouble(&ok);
        return ok ? std::optional<double>(figure) : std::nullopt;
    }

    QString cell(std::size_t county, std::size_t column) const
    {
        return table.at(qsizetype(county)).at(qsizetype(column));
    }
    QString indicator_cell(std::size_t indicator, std::size_t county) const
    {
        return capital_rows.at(county).value(indicator_columns.at(indicator));
    }

    // A growth rate is worked out from unrounded hours, unless the hours now
    // are 0 in every county: then the stored rate stands.
    bool worked_out_rate(const Measure &measure) const
    {
        if (measure.kind() != MeasureKind::figure)
            return false;
        const std::optional<ColumnMeaning> meaning = column_meaning(measure.table_column().value());
        if (meaning->block != Block::growth)
            return false;
        const std::size_t hours_now = figure_column(Block::hours, meaning->race, meaning->activity.value());
        for (std::size_t county = 0; county < county_count; ++county) {
            if (number(cell(county, hours_now)).value_or(0) != 0)
                return true;
        }
        return false;
    }

    static std::optional<double> per_household(const Measure &measure, std::size_t county)
    {
        const auto &hours = std::get<ModelledHours>(measure.source);
        return modelled_hours_per_household(county, hours.activity, hours.period);
    }

    QList<QStringList> table;
    std::array<QStringList, county_count> capital_rows;
    std::array<qsizetype, indicator_count> indicator_columns{};
    CountyReleaseRows tenure_rows;
};
