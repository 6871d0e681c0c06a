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
Q_DECLARE_METATYPE(Figures)

class TestRankCorrelation : public QObject
{
    Q_OBJECT

private slots:
    void correlation_data();
    void correlation();
    void none_data();
    void none();
    void interval_data();
    void interval();
    void no_interval_data();
    void no_interval();
};

void TestRankCorrelation::correlation_data()
{
    QTest::addColumn<Figures>("a");
    QTest::addColumn<Figures>("b");
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<qulonglong>("left_out");
    const std::optional<double> none;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("same order, other scale")
        << Figures{1, 2, 3, 4, 5} << Figures{10, 20, 30, 40, 50} << 1.0 << 5ULL << 0ULL;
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
    QVERIFY2(std::abs(result->rho - rho) < 1e-12, QByteArray::number(result->rho, 'g', 17).constData());
    QCOMPARE(result->n, n);
    QCOMPARE(result->left_out, left_out);
    // Symmetric in its two measures.
    const std::optional<RankCorrelation> swapped = rank_correlation(b, a);
    QVERIFY(swapped.has_value());
    QCOMPARE(swapped->rho, result->rho);
}

void TestRankCorrelation::none_data()
{
    QTest::addColumn<Figures>("a");
    QTest::addColumn<Figures>("b");
    const std::optional<double> none;

    QTest::newRow("two pairs") << Figures{1, 2} << Figures{2, 1};
    QTest::newRow("two pairs left of four") << Figures{1, 2, none, 4} << Figures{2, 1, 3, none};
    QTest::newRow("nothing") << Figures{} << Figures{};
    QTest::newRow("constant side") << Figures{1, 2, 3, 4} << Figures{5, 5, 5, 5};
    QTest::newRow("constant once missing are out") << Figures{1, 2, 3, 4} << Figures{5, 5, 5, none};
    QTest::newRow("lengths differ") << Figures{1, 2, 3, 4} << Figures{1, 2, 3};
}

void TestRankCorrelation::none()
{
    QFETCH(Figures, a);
    QFETCH(Figures, b);
    QVERIFY(!rank_correlation(a, b).has_value());
}

void TestRankCorrelation::interval_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("spans_zero");

    // Bonett and Wright's standard error, se = sqrt((1 + rho^2 / 2) / (n - 3)).
    // rho = 0.46: 1 + rho^2 / 2 = 1.1058, se = sqrt(1.1058 / 99) = 0.105687, 1.959964 * se = 0.207142;
    // z = atanh(0.46) = 0.497311; tanh(0.290169) = 0.282290, tanh(0.704454) = 0.607187.
    QTest::newRow("0.46, 102 counties") << 0.46 << 102ULL << 0.282290 << 0.607187 << false;
    // se = sqrt(1.1058 / 7) = 0.397456, 1.959964 * se = 0.779000; tanh(-0.281689) = -0.274467,
    // tanh(1.276311) = 0.855499.
    QTest::newRow("0.46, 10 counties: spans 0") << 0.46 << 10ULL << -0.274467 << 0.855499 << true;
    // rho = 0.197: 1 + rho^2 / 2 = 1.019405, se = sqrt(1.019405 / 99) = 0.101474, 1.959964 * se = 0.198886;
    // z = atanh(0.197) = 0.199609; tanh(0.000724) = 0.000724, tanh(0.398495) = 0.378661: clear of 0, just.
    QTest::newRow("0.197, 102 counties: just clear of 0") << 0.197 << 102ULL << 0.000724 << 0.378661 << false;
    // z = atanh(-0.3) = -0.309520, se = sqrt(1.045 / 7) = 0.386375, 1.959964 * se = 0.757281;
    // tanh(-1.066801) = -0.788253, tanh(0.447762) = 0.420057.
    QTest::newRow("-0.3, 10 counties") << -0.3 << 10ULL << -0.788253 << 0.420057 << true;
    // z = atanh(0.95) = 1.831781, se = sqrt(1.45125 / 99) = 0.121075, 1.959964 * se = 0.237302;
    // tanh(1.594479) = 0.920833, tanh(2.069083) = 0.968597: narrower near 1, but wider than with a fixed se.
    QTest::newRow("0.95, 102 counties") << 0.95 << 102ULL << 0.920833 << 0.968597 << false;
    // z = atanh(-0.12) = -0.120581, se = sqrt(1.0072 / 99) = 0.100865, 1.959964 * se = 0.197692;
    // tanh(-0.318273) = -0.307944, tanh(0.077111) = 0.076958.
    QTest::newRow("-0.12, 102 counties: spans 0") << -0.12 << 102ULL << -0.307944 << 0.076958 << true;
    // The fewest counties with an interval: se = sqrt(1 / 1) = 1, tanh(1.959964) = 0.961087.
    QTest::newRow("0, 4 counties") << 0.0 << 4ULL << -0.961087 << 0.961087 << true;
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
    QVERIFY2(std::abs(result->low - low) < 5e-7 && std::abs(result->high - high) < 5e-7, got.constData());
    QVERIFY(result->low <= std::min(rho, 1.0) && std::min(rho, 1.0) <= result->high);
    QCOMPARE(result->spans_zero(), spans_zero);
    // The reverse order has the mirrored interval.
    const std::optional<RhoInterval> reversed = rho_interval(-rho, n);
    QVERIFY(reversed.has_value());
    QCOMPARE(reversed->low, -result->high);
    QCOMPARE(reversed->high, -result->low);
}

void TestRankCorrelation::no_interval_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::newRow("3 counties: no standard error") << 0.5 << 3ULL;
    QTest::newRow("3 counties, perfect order") << 1.0 << 3ULL;
    QTest::newRow("2 counties") << 1.0 << 2ULL;
    QTest::newRow("none") << 0.0 << 0ULL;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 102ULL;
}

void TestRankCorrelation::no_interval()
{
    QFETCH(double, rho);
    QFETCH(qulonglong, n);
    QVERIFY(!rho_interval(rho, n).has_value());
}

QTEST_APPLESS_MAIN(TestRankCorrelation)
#include "test_rank_correlation.moc"
