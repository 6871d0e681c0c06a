// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Growth rates worked out from unrounded hours: the 2008-2012 households they
// start from give back every stored hour, and the rates round to the texts
// the table stores.
#include "county_table.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "growth_rates.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

constexpr std::size_t block_width = 4;

std::string_view cell(std::size_t county, std::size_t column)
{
    return dat.at(first_county_row + county).at(column);
}

// Households x hours per household, rounded half up, as the table rounds hours.
long long half_up(long long households, Ratio rate)
{
    return (2 * households * rate.numerator + rate.denominator) / (2 * rate.denominator);
}

QString where(std::size_t county, std::size_t column)
{
    return QStringLiteral("%1, column %2").arg(QString::fromLatin1(geo.at(county))).arg(column);
}

} // namespace

class TestGrowthRates : public QObject
{
    Q_OBJECT

private slots:
    void earlierHouseholdsGiveBackStoredHours_data();
    void earlierHouseholdsGiveBackStoredHours();
    void ratesRoundToStoredTexts_data();
    void ratesRoundToStoredTexts();
};

void TestGrowthRates::earlierHouseholdsGiveBackStoredHours_data()
{
    QTest::addColumn<int>("race");
    QTest::newRow("white") << 0;
    QTest::newRow("black") << 1;
    QTest::newRow("other races") << 2;
}

void TestGrowthRates::earlierHouseholdsGiveBackStoredHours()
{
    QFETCH(int, race);
    for (std::size_t county = 0; county < county_count; ++county) {
        const long long households = earlier_households(county, std::size_t(race));
        QVERIFY(households >= 0);
        for (std::size_t activity = 0; activity < 3; ++activity) {
            const std::size_t column = earlier_hours_column + block_width * std::size_t(race) + activity;
            const Ratio rate = earlier_hours_per_household.at(std::size_t(race)).at(activity);
            QVERIFY2(figure_value(cell(county, column)) == double(half_up(households, rate)),
                     qPrintable(where(county, column)));
        }
    }
}

void TestGrowthRates::ratesRoundToStoredTexts_data()
{
    // The stored texts were worked out from hours rounded to whole hours. Where
    // a race group's hours run to thousands, that never moved the second
    // decimal; where they are a few dozen (black households in many counties,
    // other races' civic obligations), it moved some rates by more than one in
    // the last digit, but never beyond what half an hour either way explains.
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("exact");
    for (std::size_t column = growth_column; column < money_column; ++column) {
        if ((column - growth_column) % block_width != 3)
            QTest::addRow("column %zu", column) << int(column) << (column < growth_column + block_width);
    }
}

void TestGrowthRates::ratesRoundToStoredTexts()
{
    QFETCH(int, column);
    QFETCH(bool, exact);
    const auto race = (std::size_t(column) - growth_column) / block_width;
    const auto activity = (std::size_t(column) - growth_column) % block_width;
    const auto two_decimals = [](double rate) { return std::round(rate * 100) / 100; };
    const auto rate_of = [](double now, double before) { return std::log(std::max(now, 1.0) / before) / growth_years; };
    int differing = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> stored = figure_value(cell(county, std::size_t(column)));
        const std::optional<double> rate = growth_rate(county, std::size_t(column));
        QCOMPARE(rate.has_value(), stored.has_value());
        if (!rate)
            continue;
        const double now =
            figure_value(cell(county, 1 + race)).value() * hours_per_household.at(race).at(activity).value();
        const double before =
            double(earlier_households(county, race)) * earlier_hours_per_household.at(race).at(activity).value();
        QCOMPARE(*rate, rate_of(now, before));
        if (two_decimals(*rate) == *stored)
            continue;
        ++differing;
        QVERIFY2(!exact, qPrintable(where(county, std::size_t(column))));
        QVERIFY2(two_decimals(rate_of(now - 0.5, before + 0.5)) <= *stored &&
                     *stored <= two_decimals(rate_of(now + 0.5, before - 0.5)),
                 qPrintable(where(county, std::size_t(column))));
    }
    qInfo("%d of the stored rates differ from the unrounded rate rounded", differing);
}

QTEST_GUILESS_MAIN(TestGrowthRates)
#include "test_growth_rates.moc"
