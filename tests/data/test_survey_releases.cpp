// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The households of the nine survey releases as the program holds them:
// every figure of every county equal to the extract of the survey files,
// every estimate within the bounds the survey figures set, the ten pairs of
// releases that share no year, and the changes between them, their bounds
// and the few households some rest on, worked out by hand.
#include "county_release_rows.h"
#include "county_table.h"
#include "survey_releases.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr auto all = HouseholdGroup::all;
constexpr auto white = HouseholdGroup::white;
constexpr auto black = HouseholdGroup::black;
constexpr auto other = HouseholdGroup::other;

std::size_t county_named(const char *name)
{
    for (std::size_t county = 0; county < county_count; ++county)
        if (geo[county] == name)
            return county;
    qFatal("no county %s", name);
}

} // namespace

class TestSurveyReleases : public QObject
{
    Q_OBJECT

private slots:
    void everyFigureIsTheExtracts();
    void estimatesLieWithinTheirBounds();
    void releasesAreFiveYearsInOrder();
    void changeBetweenReleases_data();
    void changeBetweenReleases();
    void illinoisIsTheSumOfItsCounties();
    void outOfRangeAsksForNothing();
    void tenPairsShareNoYear();
    void pairsRefused_data();
    void pairsRefused();
    void endsAStartCanTake_data();
    void endsAStartCanTake();
    void changeAndItsBounds_data();
    void changeAndItsBounds();
    void fewHouseholdsAtAnEnd_data();
    void fewHouseholdsAtAnEnd();
    void eightYearBlackChangesOnFewHouseholds();
};

// data/sources/households_by_release.tsv, read here on its own: county,
// geoid, release, all, black, white not Hispanic, Hispanic.
void TestSurveyReleases::everyFigureIsTheExtracts()
{
    const CountyReleaseRows rows =
        county_release_rows(QStringLiteral(VELTRANE_DATA_DIR "/sources/households_by_release.tsv"), 2);
    QVERIFY2(rows.wrong.isEmpty(), qPrintable(rows.wrong));
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t release = 0; release < release_count; ++release) {
            const QStringList &cells = rows.at(county, release);
            const ReleaseSurveyCounts counts = release_survey_counts(county, release);
            QCOMPARE(counts.all, cells.at(3).toUInt());
            QCOMPARE(counts.black, cells.at(4).toUInt());
            QCOMPARE(counts.white_not_hispanic, cells.at(5).toUInt());
            QCOMPARE(counts.hispanic, cells.at(6).toUInt());
            QCOMPARE(release_households(county, release, all).count, counts.all);
            QCOMPARE(release_households(county, release, all).origin, Origin::survey);
            QCOMPARE(release_households(county, release, black).count, counts.black);
            // Survey figures in every county and release, the reference rows' included.
            QCOMPARE(release_households(county, release, black).origin, Origin::survey);
        }
    }
}

void TestSurveyReleases::estimatesLieWithinTheirBounds()
{
    int estimates = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t release = 0; release < release_count; ++release) {
            const ReleaseSurveyCounts counts = release_survey_counts(county, release);
            const ReleaseHouseholds w = release_households(county, release, white);
            const ReleaseHouseholds o = release_households(county, release, other);
            QCOMPARE(w.count + release_households(county, release, black).count + o.count, counts.all);
            for (const ReleaseHouseholds &figure : {w, o}) {
                QVERIFY(figure.lowest <= figure.count && figure.count <= figure.highest);
                if (figure.origin != Origin::estimate)
                    QCOMPARE(figure.lowest, figure.highest);
            }
            // White alone counts every white householder not Hispanic and
            // at most every Hispanic one, and excludes the black alone.
            QVERIFY(w.count >= counts.white_not_hispanic);
            QVERIFY(w.count <= counts.white_not_hispanic + counts.hispanic);
            if (w.origin == Origin::estimate) {
                ++estimates;
                QCOMPARE(w.lowest, counts.white_not_hispanic);
                // The table's periods also count Asian householders, who
                // are not white alone either: their bound can be tighter.
                const std::uint32_t highest =
                    std::min(counts.white_not_hispanic + counts.hispanic, counts.all - counts.black);
                if (release == release_2008_2012 || release == release_2013_2017)
                    QVERIFY(w.highest <= highest);
                else
                    QCOMPARE(w.highest, highest);
                QCOMPARE(o.lowest, counts.all - counts.black - w.highest);
                QCOMPARE(o.highest, counts.all - counts.black - w.lowest);
            }
        }
    }
    // Seven releases without a real split, and the table's estimates in two.
    QCOMPARE(estimates, int(7 * county_count + 81 + 82));
}

void TestSurveyReleases::releasesAreFiveYearsInOrder()
{
    for (std::size_t release = 0; release < release_count; ++release) {
        QCOMPARE(survey_releases.at(release).last_year - survey_releases.at(release).first_year, 4);
        QCOMPARE(survey_releases.at(release).last_year, 2009 + int(release));
    }
    QCOMPARE(survey_releases.at(release_2008_2012).last_year, 2012);
    QCOMPARE(release_changes.at(0).years(), 8.0);
    QCOMPARE(release_changes.at(1).years(), 5.0);
}

void TestSurveyReleases::changeBetweenReleases_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("group");
    QTest::addColumn<double>("rate");     // ln(later / earlier) / years, by hand; NaN: none
    QTest::addColumn<double>("per_cent"); // (e^rate - 1) x 100

    // 1,366 -> 898 black households over 8 years: ln(898 / 1366) / 8.
    QTest::newRow("Alexander black, 8 years")
        << "Alexander County, Illinois" << 0 << int(black) << -0.052434 << -5.1083;
    // 3,603 -> 2,432 households: ln(2432 / 3603) / 8.
    QTest::newRow("Alexander all, 8 years") << "Alexander County, Illinois" << 0 << int(all) << -0.049132 << -4.7944;
    // 1,085 -> 898 over 5 years: ln(898 / 1085) / 5.
    QTest::newRow("Alexander black, 5 years")
        << "Alexander County, Illinois" << 1 << int(black) << -0.037833 << -3.7126;
    // Calhoun has no black households in either release: no rate.
    QTest::newRow("Calhoun black") << "Calhoun County, Illinois" << 0 << int(black) << qQNaN() << qQNaN();
}

void TestSurveyReleases::changeBetweenReleases()
{
    QFETCH(QString, county);
    QFETCH(int, change);
    QFETCH(int, group);
    QFETCH(double, rate);
    QFETCH(double, per_cent);
    const std::optional<double> found =
        release_change_rate(county_named(county.toUtf8().constData()), std::size_t(change), HouseholdGroup(group));
    if (std::isnan(rate)) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QVERIFY2(std::abs(*found - rate) < 5e-7, qPrintable(QString::number(*found, 'f', 7)));
    QVERIFY2(std::abs(percent_a_year(*found) - per_cent) < 5e-5, qPrintable(QString::number(percent_a_year(*found))));
}

void TestSurveyReleases::illinoisIsTheSumOfItsCounties()
{
    for (std::size_t release = 0; release < release_count; ++release) {
        for (const HouseholdGroup group : {all, white, black, other}) {
            std::uint64_t count = 0;
            std::uint64_t lowest = 0;
            std::uint64_t highest = 0;
            for (std::size_t county = 0; county < county_count; ++county) {
                count += release_households(county, release, group).count;
                lowest += release_households(county, release, group).lowest;
                highest += release_households(county, release, group).highest;
            }
            const ReleaseHouseholds state = illinois_households(release, group);
            QCOMPARE(std::uint64_t(state.count), count);
            QCOMPARE(std::uint64_t(state.lowest), lowest);
            QCOMPARE(std::uint64_t(state.highest), highest);
            QCOMPARE(state.origin == Origin::estimate, lowest != highest || group == white || group == other);
        }
    }
    // About 4.7 million households in every release.
    QVERIFY(illinois_households(0, all).count > 4'500'000 && illinois_households(8, all).count < 5'000'000);
    const std::optional<double> rate = illinois_change_rate(0, all);
    QVERIFY(rate && std::abs(*rate) < 0.01);
}

void TestSurveyReleases::outOfRangeAsksForNothing()
{
    QCOMPARE(release_households(county_count, 0, all).count, 0u);
    QCOMPARE(release_households(0, release_count, all).count, 0u);
    QCOMPARE(release_households(0, 0, HouseholdGroup(household_group_count)).count, 0u);
    QCOMPARE(release_survey_counts(county_count, 0).all, 0u);
    QVERIFY(!release_change_rate(0, release_change_count, all));
    QVERIFY(!release_change_rate(county_count, 0, all));
    QVERIFY(!illinois_change_rate(0, HouseholdGroup(household_group_count)));
}

void TestSurveyReleases::tenPairsShareNoYear()
{
    // Release i pools 2005 + i to 2009 + i; years between the middle years, by hand.
    const std::array<std::array<int, 3>, 10> expected{
        {{0, 5, 5}, {0, 6, 6}, {0, 7, 7}, {0, 8, 8}, {1, 6, 5}, {1, 7, 6}, {1, 8, 7}, {2, 7, 5}, {2, 8, 6}, {3, 8, 5}}};
    QCOMPARE(release_pairs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ReleasePair &pair = release_pairs.at(i);
        QCOMPARE(int(pair.earlier), expected.at(i)[0]);
        QCOMPARE(int(pair.later), expected.at(i)[1]);
        QCOMPARE(pair.years(), double(expected.at(i)[2]));
        QCOMPARE(release_pair_index(pair.earlier, pair.later), std::optional<std::size_t>(i));
    }
    // Every pair of releases, the earlier first: a pair of the list exactly when their years do not meet.
    int disjoint = 0;
    for (std::size_t earlier = 0; earlier < release_count; ++earlier) {
        for (std::size_t later = earlier + 1; later < release_count; ++later) {
            const bool apart = survey_releases.at(earlier).last_year < survey_releases.at(later).first_year;
            disjoint += apart;
            QCOMPARE(release_pair_index(earlier, later).has_value(), apart);
            QCOMPARE(share_no_year(earlier, later), apart);
        }
    }
    QCOMPARE(disjoint, 10);
    QCOMPARE(default_release_pair, (ReleasePair{0, 8}));
    QCOMPARE(default_release_pair.years(), 8.0);
    // The former two changes are two of the ten.
    for (const ReleaseChange &change : release_changes)
        QVERIFY(release_pair_index(change.earlier, change.later));
}

void TestSurveyReleases::pairsRefused_data()
{
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("later");
    QTest::newRow("2005-2009 and 2009-2013 share 2009") << 0 << 4;
    QTest::newRow("2008-2012 and 2012-2016 share 2012") << 3 << 7;
    QTest::newRow("consecutive") << 7 << 8;
    QTest::newRow("a release with itself") << 8 << 8;
    QTest::newRow("reversed") << 8 << 0;
    QTest::newRow("reversed, five apart") << 5 << 0;
    QTest::newRow("no tenth release") << 4 << 9;
}

void TestSurveyReleases::pairsRefused()
{
    QFETCH(int, earlier);
    QFETCH(int, later);
    const ReleasePair pair{std::size_t(earlier), std::size_t(later)};
    QVERIFY(!release_pair_index(pair.earlier, pair.later));
    QVERIFY(!share_no_year(pair.earlier, pair.later));
    QVERIFY(!households_change(0, pair, all));
    QVERIFY(!illinois_households_change(pair, all));
}

void TestSurveyReleases::endsAStartCanTake_data()
{
    QTest::addColumn<int>("earlier");
    QTest::addColumn<QList<int>>("later");
    QTest::newRow("2005-2009") << 0 << QList<int>{5, 6, 7, 8};
    QTest::newRow("2006-2010") << 1 << QList<int>{6, 7, 8};
    QTest::newRow("2007-2011") << 2 << QList<int>{7, 8};
    QTest::newRow("2008-2012") << 3 << QList<int>{8};
    QTest::newRow("2009-2013: none") << 4 << QList<int>{};
    QTest::newRow("2013-2017: none") << 8 << QList<int>{};
    QTest::newRow("out of range") << 9 << QList<int>{};
}

void TestSurveyReleases::endsAStartCanTake()
{
    QFETCH(int, earlier);
    QFETCH(QList<int>, later);
    QList<int> found;
    for (const ReleasePair &pair : release_pairs_from(std::size_t(earlier))) {
        QCOMPARE(int(pair.earlier), earlier);
        found << int(pair.later);
    }
    QCOMPARE(found, later);
}

void TestSurveyReleases::changeAndItsBounds_data()
{
    // From data/release_households.tsv, by hand. A county of "" is Illinois.
    // rate NaN: none; lowest -inf, highest +inf: unbounded that way.
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("later");
    QTest::addColumn<int>("group");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<bool>("spans_zero");
    QTest::addColumn<Origin>("earlier_origin");
    QTest::addColumn<Origin>("later_origin");
    QTest::addColumn<Origin>("origin");
    QTest::addColumn<bool>("few");
    const double inf = std::numeric_limits<double>::infinity();

    // An estimate of 2,187 (bounds 2,187 to 2,187: no Hispanic householders)
    // against 1,524, a reference figure: ln(1524 / 2187) / 8 = -0.361192 / 8.
    QTest::newRow("Alexander white, estimate against reference figure")
        << "Alexander County, Illinois" << 0 << 8 << int(white) << -0.0451490 << -0.0451490 << -0.0451490 << false
        << Origin::estimate << Origin::reference << Origin::estimate << false;
    // 60,991 (59,180 to 61,329) -> 61,987 (59,275 to 62,559): ln(61987 / 60991) / 8;
    // lowest ln(59275 / 61329) / 8, highest ln(62559 / 59180) / 8. A rise whose bounds take in a fall.
    QTest::newRow("Champaign white, bounds span 0")
        << "Champaign County, Illinois" << 0 << 8 << int(white) << 0.0020248 << -0.0042581 << 0.0069408 << true
        << Origin::estimate << Origin::estimate << Origin::estimate << false;
    // 10 (0 to 66) -> 35 (27 to 89) over 5 years: ln(3.5) / 5; lowest ln(27 / 66) / 5;
    // the earlier end may have had no households, so no highest.
    QTest::newRow("Putnam other, unbounded above")
        << "Putnam County, Illinois" << 3 << 8 << int(other) << 0.2505526 << -0.1787636 << inf << true
        << Origin::estimate << Origin::estimate << Origin::estimate << true;
    // 23 (15 to 71) -> 10 (0 to 64), 2005-2009 to 2010-2014: ln(10 / 23) / 5; highest ln(64 / 15) / 5;
    // the later end may have none, so no lowest.
    QTest::newRow("Putnam other, unbounded below")
        << "Putnam County, Illinois" << 0 << 5 << int(other) << -0.1665818 << -inf << 0.2901666 << true
        << Origin::estimate << Origin::estimate << Origin::estimate << true;
    // 4 -> 24 survey figures: ln(6) / 8 = 1.791759 / 8, exact, on few households.
    QTest::newRow("Hancock black, few households")
        << "Hancock County, Illinois" << 0 << 8 << int(black) << 0.2239699 << 0.2239699 << 0.2239699 << false
        << Origin::survey << Origin::survey << Origin::survey << true;
    // 1,366 -> 898: the later end a reference row's, called a survey figure as everywhere.
    QTest::newRow("Alexander black, survey figures")
        << "Alexander County, Illinois" << 0 << 8 << int(black) << -0.0524340 << -0.0524340 << -0.0524340 << false
        << Origin::survey << Origin::survey << Origin::survey << false;
    QTest::newRow("Calhoun black, none at either end")
        << "Calhoun County, Illinois" << 0 << 8 << int(black) << qQNaN() << qQNaN() << qQNaN() << false
        << Origin::survey << Origin::survey << Origin::survey << true;
    // 2,756 (2,431 to 4,517) -> 4,217 (3,874 to 6,043), 2006-2010 to 2011-2015: ln(4217 / 2756) / 5;
    // lowest ln(3874 / 4517) / 5, highest ln(6043 / 2431) / 5.
    QTest::newRow("Peoria other, five years")
        << "Peoria County, Illinois" << 1 << 6 << int(other) << 0.0850687 << -0.0307121 << 0.1821196 << true
        << Origin::estimate << Origin::estimate << Origin::estimate << false;
    // 3,698,268 (3,406,842 to 3,878,024) -> 3,662,605 (3,634,842 to 3,668,016), the counties summed.
    QTest::newRow("Illinois white") << "" << 0 << 8 << int(white) << -0.0012112 << -0.0080950 << 0.0092331 << true
                                    << Origin::estimate << Origin::estimate << Origin::estimate << false;
    // 4,749,388 -> 4,818,452: ln(4818452 / 4749388) / 8.
    QTest::newRow("Illinois all") << "" << 0 << 8 << int(all) << 0.0018046 << 0.0018046 << 0.0018046 << false
                                  << Origin::survey << Origin::survey << Origin::survey << false;
}

void TestSurveyReleases::changeAndItsBounds()
{
    QFETCH(QString, county);
    QFETCH(int, earlier);
    QFETCH(int, later);
    QFETCH(int, group);
    QFETCH(double, rate);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(bool, spans_zero);
    QFETCH(Origin, earlier_origin);
    QFETCH(Origin, later_origin);
    QFETCH(Origin, origin);
    QFETCH(bool, few);
    const ReleasePair pair{std::size_t(earlier), std::size_t(later)};
    const std::optional<HouseholdsChange> change =
        county.isEmpty() ? illinois_households_change(pair, HouseholdGroup(group))
                         : households_change(county_named(county.toUtf8().constData()), pair, HouseholdGroup(group));
    QVERIFY(change);
    QCOMPARE(change->pair, pair);
    QCOMPARE(change->earlier.origin, earlier_origin);
    QCOMPARE(change->later.origin, later_origin);
    QCOMPARE(change->origin(), origin);
    QCOMPARE(change->rests_on_few(), few);
    const std::optional<ChangeRate> found = change->rate();
    if (std::isnan(rate)) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    const auto near = [](double value, double expected) { return std::abs(value - expected) < 5e-7; };
    QVERIFY2(near(found->rate, rate), qPrintable(QString::number(found->rate, 'f', 7)));
    QCOMPARE(found->lowest.has_value(), std::isfinite(lowest));
    if (found->lowest)
        QVERIFY2(near(*found->lowest, lowest), qPrintable(QString::number(*found->lowest, 'f', 7)));
    QCOMPARE(found->highest.has_value(), std::isfinite(highest));
    if (found->highest)
        QVERIFY2(near(*found->highest, highest), qPrintable(QString::number(*found->highest, 'f', 7)));
    // Without an estimate's range at either end, the bounds are the rate itself.
    if (change->earlier.lowest == change->earlier.highest && change->later.lowest == change->later.highest) {
        QCOMPARE(found->lowest, std::optional(found->rate));
        QCOMPARE(found->highest, std::optional(found->rate));
    }
    QCOMPARE(found->spans_zero(), spans_zero);
}

void TestSurveyReleases::fewHouseholdsAtAnEnd_data()
{
    QTest::addColumn<uint>("earlier");
    QTest::addColumn<uint>("later");
    QTest::addColumn<bool>("few");
    QTest::newRow("99 at the earlier end") << 99U << 5000U << true;
    QTest::newRow("99 at the later end") << 5000U << 99U << true;
    QTest::newRow("100 at both") << 100U << 100U << false;
    QTest::newRow("100 and 101") << 100U << 101U << false;
    QTest::newRow("none at one end") << 0U << 100U << true;
}

void TestSurveyReleases::fewHouseholdsAtAnEnd()
{
    QFETCH(uint, earlier);
    QFETCH(uint, later);
    QFETCH(bool, few);
    const HouseholdsChange change{
        default_release_pair, {earlier, Origin::survey, earlier, earlier}, {later, Origin::survey, later, later}};
    QCOMPARE(change.rests_on_few(), few);
    // A share rests on the group's households alone.
    QCOMPARE(too_few_households(earlier), earlier < 100);
}

void TestSurveyReleases::eightYearBlackChangesOnFewHouseholds()
{
    int with_rate = 0;
    int on_few = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<HouseholdsChange> change = households_change(county, default_release_pair, black);
        QVERIFY(change);
        if (!change->rate())
            continue;
        ++with_rate;
        on_few += change->rests_on_few();
    }
    // Counted in data/release_households.tsv on its own: 80 counties with black households in both
    // 2005-2009 and 2013-2017, 36 of them with fewer than 100 in one.
    QCOMPARE(with_rate, 80);
    QCOMPARE(on_few, 36);
}

QTEST_APPLESS_MAIN(TestSurveyReleases)
#include "test_survey_releases.moc"
