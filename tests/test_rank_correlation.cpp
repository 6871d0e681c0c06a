// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Spearman's rank correlation and its interval against cases worked by hand.
#include "rank_correlation.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using Figures = std::vector<std::optional<double>>;
// Lets Figures be stored in a test data table, which addColumn and QFETCH need for any type Qt
// does not already know. It has to stand at namespace scope, ahead of the first use.
Q_DECLARE_METATYPE(Figures)

class TestRankCorrelation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: correlation_data() fills a table, then correlation() runs once
    // per row. The same holds for the other three pairs, so both halves must be renamed together.
    void correlation_data();
    void correlation();
    void none_data();
    void none();
    void interval_data();
    void interval();
    void no_interval_data();
    void no_interval();
};

// Here n counts the pairs kept and left_out those dropped, so in every row the two add up to the
// length of the lists.
void TestRankCorrelation::correlation_data()
{
    QTest::addColumn<Figures>("a");
    QTest::addColumn<Figures>("b");
    QTest::addColumn<double>("rho");
    // The values streamed into a row must have exactly the column's type, hence the ULL suffixes
    // below.
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<qulonglong>("left_out");
    const std::optional<double> none;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("same order, other scale")
        << Figures{1, 2, 3, 4, 5} << Figures{10, 20, 30, 40, 50} << 1.0 << 5ULL << 0ULL;
    // Ranks 1..5 against 5..1: squared differences sum to 16 + 4 + 0 + 4 + 16 = 40, so rho = 1 - 6
    // * 40 / (5 * 24) = -1.
    QTest::newRow("reversed order") << Figures{1, 2, 3, 4, 5} << Figures{0.5, 0.4, 0.3, 0.2, 0.1} << -1.0 << 5ULL
                                    << 0ULL;
    // Ranks 1..5 against 2 1 4 3 5: squared differences sum to 4, so
    // rho = 1 - 6 * 4 / (5 * 24) = 0.8.
    QTest::newRow("two swapped pairs") << Figures{1, 2, 3, 4, 5} << Figures{20, 10, 40, 30, 50} << 0.8 << 5ULL << 0ULL;
    // Only ranks count, not distances: a far outlier changes nothing.
    QTest::newRow("outlier") << Figures{1, 2, 3, 4, 5} << Figures{20, 10, 40, 30, 5e9} << 0.8 << 5ULL << 0ULL;
    // 1 2 2 3 ranks 1 2.5 2.5 4; against 1 2 3 4, about the mean 2.5:
    // sum xy = 4.5, sum xx = 4.5, sum yy = 5, rho = 4.5 / sqrt(22.5) = 3 / sqrt(10).
    QTest::newRow("tie shares its ranks")
        << Figures{1, 2, 2, 3} << Figures{1, 2, 3, 4} << 3 / std::sqrt(10.0) << 4ULL << 0ULL;
    // Kept: (1,3) (4,1) (5,2) (2,5); ranks 1 3 4 2 against 3 1 2 4, squared
    // differences sum to 16, rho = 1 - 6 * 16 / (4 * 15) = -0.6.
    QTest::newRow("missing on either side")
        << Figures{1, none, 3, 4, 5, 2} << Figures{3, 9, none, 1, 2, 5} << -0.6 << 4ULL << 2ULL;
    // The row above with its first gap turned into a NaN. Such an entry does hold a value, so
    // has_value() alone would let it through to the ranking.
    QTest::newRow("not a number is missing")
        << Figures{1, nan, 3, 4, 5, 2} << Figures{3, 9, none, 1, 2, 5} << -0.6 << 4ULL << 2ULL;
}

void TestRankCorrelation::correlation()
{
    QFETCH(Figures, a);
    QFETCH(Figures, b);
    QFETCH(double, rho);
    QFETCH(qulonglong, n);
    QFETCH(qulonglong, left_out);
    const std::optional<RankCorrelation> result = rank_correlation(a, b);
    QVERIFY(result.has_value());
    // On failure this prints 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::abs(result->rho - rho) < 1e-12, QByteArray::number(result->rho, 'g', 17).constData());
    QCOMPARE(result->n, n);
    QCOMPARE(result->left_out, left_out);
    // Symmetric in its two measures.
    const std::optional<RankCorrelation> swapped = rank_correlation(b, a);
    QVERIFY(swapped.has_value());
    // QCOMPARE on doubles allows a tiny relative difference, so the swapped order of summing need
    // not match to the last bit.
    QCOMPARE(swapped->rho, result->rho);
}

void TestRankCorrelation::none_data()
{
    QTest::addColumn<Figures>("a");
    QTest::addColumn<Figures>("b");
    const std::optional<double> none;

    QTest::newRow("two pairs") << Figures{1, 2} << Figures{2, 1};
    // The third pair lacks a, the fourth lacks b; the count that matters is the two pairs
    // remaining, not the four given.
    QTest::newRow("two pairs left of four") << Figures{1, 2, none, 4} << Figures{2, 1, 3, none};
    QTest::newRow("nothing") << Figures{} << Figures{};
    // All four tied values share rank 2.5, so the sum of squares about the mean is 0 and rho would
    // be 0 / 0.
    QTest::newRow("constant side") << Figures{1, 2, 3, 4} << Figures{5, 5, 5, 5};
    QTest::newRow("constant once missing are out") << Figures{1, 2, 3, 4} << Figures{5, 5, 5, none};
    // The first three entries would pair up in perfect order, but unequal lists must give no
    // result rather than one for the shared part.
    QTest::newRow("lengths differ") << Figures{1, 2, 3, 4} << Figures{1, 2, 3};
}

void TestRankCorrelation::none()
{
    QFETCH(Figures, a);
    QFETCH(Figures, b);
    QVERIFY(!rank_correlation(a, b).has_value());
}

// The expected bounds follow tanh(atanh(rho) -+ 1.959964 * sqrt(1.06 / (n - 3))), rounded to four
// decimals.
void TestRankCorrelation::interval_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("spans_zero");

    // se = sqrt(1.06 / 99) = 0.103475, 1.959964 * se = 0.202807; z = atanh(0.46)
    // = 0.497311; tanh(0.294504) = 0.2863, tanh(0.700118) = 0.6044.
    QTest::newRow("0.46, 102 counties") << 0.46 << 102ULL << 0.2863 << 0.6044 << false;
    // se = sqrt(1.06 / 7) = 0.389138, 1.959964 * se = 0.762697; tanh(0.497311 -+ 0.762697).
    QTest::newRow("0.46, 10 counties: spans 0") << 0.46 << 10ULL << -0.2593 << 0.8511 << true;
    // z = atanh(-0.3) = -0.309520; tanh(-1.072217) = -0.7903, tanh(0.453177) = 0.4245.
    QTest::newRow("-0.3, 10 counties") << -0.3 << 10ULL << -0.7903 << 0.4245 << true;
    // z = atanh(0.95) = 1.831781; tanh(1.628974) = 0.9259, tanh(2.034588) = 0.9664: narrower near 1.
    QTest::newRow("0.95, 102 counties") << 0.95 << 102ULL << 0.9259 << 0.9664 << false;
    // z = atanh(-0.12) = -0.120581; tanh(-0.323388) = -0.3126, tanh(0.082226) = 0.0820.
    QTest::newRow("-0.12, 102 counties: spans 0") << -0.12 << 102ULL << -0.3126 << 0.0820 << true;
    // The fewest counties with an interval: se = sqrt(1.06) = 1.029563, 1.959964 * se = 2.017906.
    QTest::newRow("0, 4 counties") << 0.0 << 4ULL << -0.9653 << 0.9653 << true;
    // z is infinite at a perfect order: the interval is that order alone.
    QTest::newRow("1, 102 counties") << 1.0 << 102ULL << 1.0 << 1.0 << false;
    QTest::newRow("-1, 4 counties") << -1.0 << 4ULL << -1.0 << -1.0 << false;
    // A perfect order rounding carried an ulp past 1.
    QTest::newRow("a hair above 1") << std::nextafter(1.0, 2.0) << 10ULL << 1.0 << 1.0 << false;
}

void TestRankCorrelation::interval()
{
    QFETCH(double, rho);
    QFETCH(qulonglong, n);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, spans_zero);
    const std::optional<RhoInterval> result = rho_interval(rho, n);
    QVERIFY(result.has_value());
    const QByteArray got = QByteArray::number(result->low, 'f', 6) + " to " + QByteArray::number(result->high, 'f', 6);
    // Half a unit in the fourth decimal, the precision of the expected bounds.
    QVERIFY2(std::abs(result->low - low) < 5e-5 && std::abs(result->high - high) < 5e-5, got.constData());
    // The cap at 1 is for the row a hair above 1: its interval ends at exactly 1, so the raw rho
    // would lie outside it.
    QVERIFY(result->low <= std::min(rho, 1.0) && std::min(rho, 1.0) <= result->high);
    QCOMPARE(result->spans_zero(), spans_zero);
    // The reverse order has the mirrored interval.
    const std::optional<RhoInterval> reversed = rho_interval(-rho, n);
    // Negating rho also covers the lower end: the row a hair above 1 becomes one a hair below -1,
    // which must still give an interval.
    QVERIFY(reversed.has_value());
    // Low and high trade places as the sign flips: 0.2863 to 0.6044 for 0.46 becomes -0.6044 to
    // -0.2863 for -0.46.
    QCOMPARE(reversed->low, -result->high);
    QCOMPARE(reversed->high, -result->low);
}

// With n = 3 the divisor n - 3 is zero. Below that, unsigned subtraction would wrap round to a
// huge count, so small n has to be turned away before subtracting.
void TestRankCorrelation::no_interval_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::newRow("3 counties: no standard error") << 0.5 << 3ULL;
    // A perfect order has an interval at n = 4 but none here, so the count decides before the
    // special case for rho = 1.
    QTest::newRow("3 counties, perfect order") << 1.0 << 3ULL;
    QTest::newRow("2 counties") << 1.0 << 2ULL;
    QTest::newRow("none") << 0.0 << 0ULL;
    // The count is ample, so only rho can rule this out. Comparisons with NaN are false, so a test
    // such as rho > 1 would not catch it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 102ULL;
}

void TestRankCorrelation::no_interval()
{
    QFETCH(double, rho);
    QFETCH(qulonglong, n);
    QVERIFY(!rho_interval(rho, n).has_value());
}

// Runs the slots without creating an application object, as nothing here needs an event loop. The
// moc output is included after it because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_APPLESS_MAIN(TestRankCorrelation)
#include "test_rank_correlation.moc"
