// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Growth rates worked out from unrounded hours: the 2008-2012 households they
// start from give back every stored hour, the rates round to the texts the
// table stores, and each rate is the households' own change plus the fixed
// minutes' change, but where the hours now are none.
#include "county_table.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "growth_rates.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

// Three activity columns and a separator make up one race group, so a column is block start + 4 x
// race + activity. With the growth block starting at 29, column 35 is 29 + 4 x 1 + 2: black
// households, civic obligations.
constexpr std::size_t block_width = 4;

std::string_view cell(std::size_t county, std::size_t column)
{
    return dat.at(first_county_row + county).at(column);
}

// Households x hours per household, rounded half up, as the table rounds hours.
long long half_up(long long households, Ratio rate)
{
    // Adding half the denominator before dividing, with both sides doubled, keeps the rounding in
    // whole numbers. For 411 households at 15/60 hours: (2 x 411 x 15 + 60) / 120 = 12390 / 120,
    // cut to 103, where the exact product is 102.75. Division cuts towards zero, so this rounds
    // half up only for households that are not negative.
    return (2 * households * rate.numerator + rate.denominator) / (2 * rate.denominator);
}

// Gives county_count when no name matches exactly, so callers must check the index before using
// it.
std::size_t county_named(const QString &name)
{
    std::size_t county = 0;
    while (county < county_count && geo.at(county) != name.toStdString())
        ++county;
    return county;
}

QString where(std::size_t county, std::size_t column)
{
    return QStringLiteral("%1, column %2").arg(QString::fromLatin1(geo.at(county))).arg(column);
}

} // namespace

// Checks the growth figures in layers, each resting on the one before: the recovered earlier
// households against the stored hours, the rates computed from those households against the stored
// texts, and last the split of a rate into its households and minutes parts. Each test runs once
// per row of its _data function, and those that take a column turn it back into race and activity
// with block_width.
class TestGrowthRates : public QObject
{
    Q_OBJECT

private slots:
    void earlierHouseholdsGiveBackStoredHours_data();
    void earlierHouseholdsGiveBackStoredHours();
    void ratesRoundToStoredTexts_data();
    void ratesRoundToStoredTexts();
    void partsOfARate_data();
    void partsOfARate();
    void noPartsWithoutARate_data();
    void noPartsWithoutARate();
    void partsSumToTheRate_data();
    void partsSumToTheRate();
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
        // One household count has to reproduce the hours of all three activities at once, which is
        // what makes it a real check on the recovered number.
        for (std::size_t activity = 0; activity < 3; ++activity) {
            const std::size_t column = earlier_hours_column + block_width * std::size_t(race) + activity;
            const Ratio rate = earlier_hours_per_household.at(std::size_t(race)).at(activity);
            // An optional without a value never equals a number, so a cell that is not a figure
            // fails here instead of being skipped.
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
    // Every fourth column from the block's start is a separator and gets no row. Only the first
    // race group, white households in columns 29 to 31, is held to an exact match.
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
    // A whole number divided by 100 is the double nearest to that two-decimal figure, so the
    // result can be compared with the parsed text by plain ==.
    const auto two_decimals = [](double rate) { return std::round(rate * 100) / 100; };
    // Hours now below one count as one, which keeps the logarithm finite when an activity has
    // dropped to nothing. The hours before have no such floor.
    const auto rate_of = [](double now, double before) { return std::log(std::max(now, 1.0) / before) / growth_years; };
    int differing = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> stored = figure_value(cell(county, std::size_t(column)));
        const std::optional<double> rate = growth_rate(county, std::size_t(column));
        // A rate must exist exactly where the table stores one, so NA cells are compared too
        // before the loop moves on.
        QCOMPARE(rate.has_value(), stored.has_value());
        if (!rate)
            continue;
        // Columns 1 to 3 hold the present households by race. The hours are worked out from them
        // afresh, because the stored hours are already rounded.
        const double now =
            figure_value(cell(county, 1 + race)).value() * hours_per_household.at(race).at(activity).value();
        const double before =
            double(earlier_households(county, race)) * earlier_hours_per_household.at(race).at(activity).value();
        QCOMPARE(*rate, rate_of(now, before));
        if (two_decimals(*rate) == *stored)
            continue;
        ++differing;
        QVERIFY2(!exact, qPrintable(where(county, std::size_t(column))));
        // The rate rises with the hours now and falls with the hours before, so shifting the two
        // by half an hour in opposite directions gives its lowest and highest value. With 20 hours
        // in both periods that allows -0.01 to 0.01; with 2,000 the spread is about 0.0001 either
        // way and vanishes in the rounding.
        QVERIFY2(two_decimals(rate_of(now - 0.5, before + 0.5)) <= *stored &&
                     *stored <= two_decimals(rate_of(now + 0.5, before - 0.5)),
                 qPrintable(where(county, std::size_t(column))));
    }
    qInfo("%d of the stored rates differ from the unrounded rate rounded", differing);
}

void TestGrowthRates::partsOfARate_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("column");
    // The LL suffixes in the rows below are needed, as QtTest wants the type of each value to
    // match its column.
    QTest::addColumn<qlonglong>("households_before");
    QTest::addColumn<qlonglong>("households_now");
    QTest::addColumn<qlonglong>("minutes_before");
    QTest::addColumn<qlonglong>("minutes_now");
    QTest::addColumn<double>("households_part");
    QTest::addColumn<double>("minutes_part"); // NaN: none
    QTest::addColumn<bool>("sums");
    QTest::addColumn<double>("rate");

    // 12,116 -> 11,835 households: ln(11835 / 12116) / 5 = -0.023466 / 5; 16 -> 227 minutes:
    // ln(227 / 16) / 5 = 2.652362 / 5; the stored "0.53" is nearly all minutes.
    QTest::newRow("Peoria, black civic obligations") << "Peoria County, Illinois" << 35 << 12116LL << 11835LL << 16LL
                                                     << 227LL << -0.0046931 << 0.5304723 << true << 0.5257791;
    // 1,184,570 -> 1,192,408: ln(1192408 / 1184570) / 5; 110 -> 98 minutes: ln(98 / 110) / 5.
    QTest::newRow("Cook, white socializing") << "Cook County, Illinois" << 29 << 1184570LL << 1192408LL << 110LL << 98LL
                                             << 0.0013190 << -0.0231026 << true << -0.0217836;
    // 411 -> 509 households; no minutes now, so the rate is ln(1 / (411 x 15 / 60)) / 5 = -ln(102.75) / 5.
    QTest::newRow("Adams, other races' civic obligations") << "Adams County, Illinois" << 39 << 411LL << 509LL << 15LL
                                                           << 0LL << 0.0427710 << qQNaN() << false << -0.9264598;
}

void TestGrowthRates::partsOfARate()
{
    QFETCH(QString, county);
    QFETCH(int, column);
    QFETCH(qlonglong, households_before);
    QFETCH(qlonglong, households_now);
    QFETCH(qlonglong, minutes_before);
    QFETCH(qlonglong, minutes_now);
    QFETCH(double, households_part);
    QFETCH(double, minutes_part);
    QFETCH(bool, sums);
    QFETCH(double, rate);
    const std::size_t index = county_named(county);
    // Catches a misspelt county name before the index reaches the growth functions.
    QVERIFY(index < county_count);
    const std::optional<GrowthParts> parts = growth_parts(index, std::size_t(column));
    QVERIFY(parts);
    QCOMPARE(parts->households_before, households_before);
    QCOMPARE(parts->households_now, households_now);
    QCOMPARE(parts->minutes_before, minutes_before);
    QCOMPARE(parts->minutes_now, minutes_now);
    // The expected values are written to seven decimals, so they can be off by 0.00000005
    // themselves; QCOMPARE's relative tolerance would be too tight for them.
    const auto near = [](double value, double expected) { return std::abs(value - expected) < 5e-7; };
    QVERIFY2(near(parts->households_part, households_part), qPrintable(QString::number(parts->households_part)));
    // NaN equals nothing, itself included, so the marker for a missing part has to be found with
    // isnan.
    QCOMPARE(parts->minutes_part.has_value(), !std::isnan(minutes_part));
    if (parts->minutes_part)
        QVERIFY2(near(*parts->minutes_part, minutes_part), qPrintable(QString::number(*parts->minutes_part)));
    QCOMPARE(parts->parts_sum_to_rate, sums);
    QVERIFY2(near(growth_rate(index, std::size_t(column)).value(), rate), "the unrounded rate");
}

// The first row is a growth column whose rate is NA; the others are columns that hold no growth
// rate at all, among them both kinds of neighbour, the separator at 32 and the first money column
// at 41.
void TestGrowthRates::noPartsWithoutARate_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("column");
    QTest::newRow("Calhoun, black: NA") << "Calhoun County, Illinois" << 33;
    QTest::newRow("households column") << "Adams County, Illinois" << 1;
    QTest::newRow("hours column") << "Adams County, Illinois" << 5;
    QTest::newRow("separator in the growth block") << "Adams County, Illinois" << 32;
    QTest::newRow("money column") << "Adams County, Illinois" << 41;
}

void TestGrowthRates::noPartsWithoutARate()
{
    QFETCH(QString, county);
    QFETCH(int, column);
    const std::size_t index = county_named(county);
    QVERIFY(index < county_count);
    QVERIFY(!growth_rate(index, std::size_t(column)));
    QVERIFY(!growth_parts(index, std::size_t(column)));
}

void TestGrowthRates::partsSumToTheRate_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("apart"); // counties whose rate is not the parts' sum
    for (std::size_t column = growth_column; column < money_column; ++column) {
        // Column 39, other races' civic obligations, has no minutes now, so none of its 102 rates
        // is a sum of parts. In the other columns each rate that exists must be one.
        if ((column - growth_column) % block_width != 3)
            QTest::addRow("column %zu", column) << int(column) << (column == growth_column + 10 ? 102 : 0);
    }
}

void TestGrowthRates::partsSumToTheRate()
{
    QFETCH(int, column);
    QFETCH(int, apart);
    const auto race = (std::size_t(column) - growth_column) / block_width;
    const auto activity = (std::size_t(column) - growth_column) % block_width;
    int not_summing = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> rate = growth_rate(county, std::size_t(column));
        const std::optional<GrowthParts> parts = growth_parts(county, std::size_t(column));
        QCOMPARE(parts.has_value(), rate.has_value());
        if (!parts)
            continue;
        QCOMPARE(parts->households_before, earlier_households(county, race));
        QCOMPARE(double(parts->households_now), figure_value(cell(county, 1 + race)).value());
        // Whole minutes, the same in every county.
        QCOMPARE(parts->minutes_now * hours_per_household.at(race).at(activity).denominator,
                 60 * hours_per_household.at(race).at(activity).numerator);
        // Multiplying by the denominator avoids a division, so a rate that is not a whole number
        // of minutes cannot slip through by being cut. For 16 minutes stored as 16/60 both sides
        // are 960.
        QCOMPARE(parts->minutes_before * earlier_hours_per_household.at(race).at(activity).denominator,
                 60 * earlier_hours_per_household.at(race).at(activity).numerator);
        if (parts->parts_sum_to_rate) {
            QVERIFY(parts->minutes_part);
            // Hours are households x minutes / 60, so the 60 cancels in the ratio and the
            // logarithm of the product splits into a sum. Only the rounding of doubles may
            // separate the two sides.
            QVERIFY2(std::abs(parts->households_part + *parts->minutes_part - *rate) < 1e-12,
                     qPrintable(where(county, std::size_t(column))));
            continue;
        }
        // No minutes now: the rate is the fall of the hours before to the one hour it counts.
        ++not_summing;
        QVERIFY(!parts->minutes_part);
        const double hours_before = double(parts->households_before * parts->minutes_before) / 60;
        // The rate is ln(1 / hours before) / years, which is minus ln(hours before) / years, so
        // adding the two must give zero. For Adams County the hours before are 411 x 15 / 60 =
        // 102.75.
        QVERIFY2(std::abs(*rate + std::log(hours_before) / growth_years) < 1e-12,
                 qPrintable(where(county, std::size_t(column))));
    }
    // The count keeps the branch above honest: a rate wrongly flagged as not summing would raise
    // it.
    QCOMPARE(not_summing, apart);
}

QTEST_GUILESS_MAIN(TestGrowthRates)
#include "test_growth_rates.moc"
