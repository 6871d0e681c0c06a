// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Hours per household of whole counties: worked by hand for Adams, and for
// every county a mean of the race groups' fixed rates.
#include "county_table.h"
#include "figure_relations.h"
#include "hours_per_household.h"

#include <QTest>

#include <algorithm>
#include <array>

Q_DECLARE_METATYPE(Period)

namespace {

const char *period_text(Period period)
{
    return period == Period::years_2013_2017 ? "2013-2017" : "2008-2012";
}

} // namespace

class TestHoursPerHousehold : public QObject
{
    Q_OBJECT

private slots:
    void adamsByHand_data();
    void adamsByHand();
    void betweenTheRaceRates_data();
    void betweenTheRaceRates();
    void outOfRange();
};

void TestHoursPerHousehold::adamsByHand_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<Period>("period");
    QTest::addColumn<double>("stored_hours"); // the three race groups' hours as the table stores them
    QTest::addColumn<double>("households");
    QTest::addColumn<double>("by_rates"); // households times the rates, unrounded
    // 2013-2017: 26035 white, 917 black and 509 other-races households.
    constexpr std::array<double, 3> now{26035, 917, 509};
    // 2008-2012: the households the earlier hours give back, 25576, 713 and 411.
    constexpr std::array<double, 3> before{25576, 713, 411};
    const auto by_rates = [](const std::array<double, 3> &households, const HoursPerHousehold &rates,
                             std::size_t activity) {
        double hours = 0;
        for (std::size_t race = 0; race < 3; ++race)
            hours += households.at(race) * rates.at(race).at(activity).value();
        return hours / (households[0] + households[1] + households[2]);
    };
    QTest::newRow("socializing, 2013-2017: 42524 + 1651 + 967 hours")
        << 0 << Period::years_2013_2017 << 45142.0 << 27461.0 << by_rates(now, hours_per_household, 0);
    QTest::newRow("volunteering, 2013-2017: 95462 + 2063 + 1001 hours")
        << 1 << Period::years_2013_2017 << 98526.0 << 27461.0 << by_rates(now, hours_per_household, 1);
    QTest::newRow("civic obligations, 2013-2017: 16489 + 3469 + 0 hours")
        << 2 << Period::years_2013_2017 << 19958.0 << 27461.0 << by_rates(now, hours_per_household, 2);
    QTest::newRow("socializing, 2008-2012: 46889 + 1414 + 706 hours")
        << 0 << Period::years_2008_2012 << 49009.0 << 26700.0 << by_rates(before, earlier_hours_per_household, 0);
    QTest::newRow("volunteering, 2008-2012: 68629 + 1414 + 445 hours")
        << 1 << Period::years_2008_2012 << 70488.0 << 26700.0 << by_rates(before, earlier_hours_per_household, 1);
    QTest::newRow("civic obligations, 2008-2012: 27707 + 190 + 103 hours")
        << 2 << Period::years_2008_2012 << 28000.0 << 26700.0 << by_rates(before, earlier_hours_per_household, 2);
}

void TestHoursPerHousehold::adamsByHand()
{
    QFETCH(int, activity);
    QFETCH(Period, period);
    QFETCH(double, stored_hours);
    QFETCH(double, households);
    QFETCH(double, by_rates);
    const std::size_t adams = 0;
    QVERIFY(geo.at(adams).starts_with("Adams County"));
    const std::optional<double> value = modelled_hours_per_household(adams, std::size_t(activity), period);
    QVERIFY(value);
    QCOMPARE(*value, stored_hours / households);
    // Rounding the hours to whole hours moves the mean by less than a hundred-thousandth.
    QVERIFY2(std::abs(*value - by_rates) < 1e-4, qPrintable(QStringLiteral("%1 against %2").arg(*value).arg(by_rates)));
}

void TestHoursPerHousehold::betweenTheRaceRates_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<Period>("period");
    for (const Period period : {Period::years_2013_2017, Period::years_2008_2012}) {
        for (int activity = 0; activity < 3; ++activity)
            QTest::addRow("activity %d, %s", activity, period_text(period)) << activity << period;
    }
}

// A mean of the race groups' rates weighted by their households: never
// outside them, bar the rounding of the stored hours.
void TestHoursPerHousehold::betweenTheRaceRates()
{
    QFETCH(int, activity);
    QFETCH(Period, period);
    const HoursPerHousehold &rates =
        period == Period::years_2013_2017 ? hours_per_household : earlier_hours_per_household;
    double least = rates[0].at(std::size_t(activity)).value();
    double most = least;
    for (const auto &race : rates) {
        least = std::min(least, race.at(std::size_t(activity)).value());
        most = std::max(most, race.at(std::size_t(activity)).value());
    }
    double smallest = most;
    double largest = least;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> value = modelled_hours_per_household(county, std::size_t(activity), period);
        QVERIFY2(value, geo.at(county).data());
        QVERIFY2(*value >= least - 1e-3 && *value <= most + 1e-3,
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(geo.at(county))).arg(*value)));
        smallest = std::min(smallest, *value);
        largest = std::max(largest, *value);
    }
    // The race mix differs between counties, so the figures do too.
    QVERIFY(largest > smallest);
}

void TestHoursPerHousehold::outOfRange()
{
    QVERIFY(!modelled_hours_per_household(county_count, 0, Period::years_2013_2017));
    QVERIFY(!modelled_hours_per_household(0, 3, Period::years_2008_2012));
}

QTEST_GUILESS_MAIN(TestHoursPerHousehold)
#include "test_hours_per_household.moc"
