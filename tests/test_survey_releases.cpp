// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The households of the nine survey releases as the program holds them:
// every figure of every county equal to the extract of the survey files,
// every estimate within the bounds the survey figures set, and the changes
// between releases that share no year worked out by hand.
#include "county_table.h"
#include "survey_releases.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace {

constexpr auto all = ReleaseGroup::all;
constexpr auto white = ReleaseGroup::white;
constexpr auto black = ReleaseGroup::black;
constexpr auto other = ReleaseGroup::other;

// Turns a full name, spelt exactly as in geo, into the index that the household functions take. An
// unknown name ends the whole program through qFatal, which does not return, so a misspelt data
// row cannot pass for another county.
std::size_t county_named(const char *name)
{
    for (std::size_t county = 0; county < county_count; ++county)
        if (geo[county] == name)
            return county;
    qFatal("no county %s", name);
}

} // namespace

// The class has no fields and its slots change nothing they share, so they can run alone or in any
// order.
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
};

// data/sources/households_by_release.tsv, read here on its own: county,
// geoid, release, all, black, white not Hispanic, Hispanic.
void TestSurveyReleases::everyFigureIsTheExtracts()
{
    // VELTRANE_DATA_DIR must be a string literal set by the build, since it is joined to the path
    // at compile time.
    QFile file(QStringLiteral(VELTRANE_DATA_DIR "/sources/households_by_release.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One header line and one line for each county and release. Checking the number first means
    // that a missing or extra line fails here and not as a wrong figure further down.
    QCOMPARE(lines.size(), int(1 + county_count * release_count));
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t release = 0; release < release_count; ++release) {
            const QStringList cells = lines.at(int(1 + county * release_count + release)).split(u'\t');
            // Name and years are compared before any figure, so a file in another order fails on
            // its labels. The length is passed along so that the name need not end in a NUL.
            QCOMPARE(cells.at(0), QString::fromUtf8(geo[county].data(), qsizetype(geo[county].size())));
            const SurveyRelease &years = survey_releases.at(release);
            QCOMPARE(cells.at(2), QStringLiteral("%1-%2").arg(years.first_year).arg(years.last_year));
            // The file has black before white, so the cell numbers below follow the file's
            // columns, not the order of the groups.
            const ReleaseSurveyCounts counts = release_survey_counts(county, release);
            QCOMPARE(counts.all, cells.at(3).toUInt());
            QCOMPARE(counts.black, cells.at(4).toUInt());
            QCOMPARE(counts.white_not_hispanic, cells.at(5).toUInt());
            QCOMPARE(counts.hispanic, cells.at(6).toUInt());
            // The same figure by the second route: the raw counts and the grouped households must
            // agree. All and black are survey figures throughout, whereas white and other can be
            // estimates.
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
            // The three groups must add up exactly, rounding included, so whatever an estimate
            // gives to white it takes from other.
            QCOMPARE(w.count + release_households(county, release, black).count + o.count, counts.all);
            for (const ReleaseHouseholds &figure : {w, o}) {
                QVERIFY(figure.lowest <= figure.count && figure.count <= figure.highest);
                // Only this direction is required: a survey or reference figure has no spread, but
                // an estimate may also have equal bounds.
                if (figure.origin != Origin::estimate)
                    QCOMPARE(figure.lowest, figure.highest);
            }
            // White alone counts every white householder not Hispanic and
            // at most every Hispanic one, and excludes the black alone.
            QVERIFY(w.count >= counts.white_not_hispanic);
            QVERIFY(w.count <= counts.white_not_hispanic + counts.hispanic);
            if (w.origin == Origin::estimate) {
                // Counted so that this branch cannot be skipped unnoticed; the total is compared
                // after the loops.
                ++estimates;
                // The lowest case is that no Hispanic householder is white alone.
                QCOMPARE(w.lowest, counts.white_not_hispanic);
                // The table's periods also count Asian householders, who
                // are not white alone either: their bound can be tighter.
                const std::uint32_t highest =
                    std::min(counts.white_not_hispanic + counts.hispanic, counts.all - counts.black);
                // With 1,000 households, 100 black, 700 white not Hispanic and 250 Hispanic,
                // highest is min(950, 900) = 900. In these two releases the bound may be lower; in
                // the others it must be exactly this.
                if (release == release_2008_2012 || release == release_2013_2017)
                    QVERIFY(w.highest <= highest);
                else
                    QCOMPARE(w.highest, highest);
                // Other is what remains after black and white, so its bounds are white's in
                // reverse: in the example above, 900 - 900 = 0 at the lowest and 900 - 700 = 200
                // at the highest.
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
        // A difference of 4 makes five years, as both the first and the last year count.
        QCOMPARE(survey_releases.at(release).last_year - survey_releases.at(release).first_year, 4);
        // The index alone fixes the years: release 0 ends in 2009 and release 8 in 2017. Code that
        // works out a span from two indices depends on this step of one year.
        QCOMPARE(survey_releases.at(release).last_year, 2009 + int(release));
    }
    QCOMPARE(survey_releases.at(release_2008_2012).last_year, 2012);
    // Releases are equally long, so the distance between two of them is that between their last
    // years: 2009 to 2017 is 8, and 2012 to 2017 is 5.
    QCOMPARE(release_changes.at(0).years(), 8.0);
    QCOMPARE(release_changes.at(1).years(), 5.0);
}

void TestSurveyReleases::changeBetweenReleases_data()
{
    // The county is given by name and looked up in the test; change is an index into
    // release_changes, and group is a ReleaseGroup held as an int and cast back.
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
        release_change_rate(county_named(county.toUtf8().constData()), std::size_t(change), ReleaseGroup(group));
    // NaN compares unequal even to itself, so the rows without a rate are recognised by isnan and
    // must give an empty result, not a rate of 0.
    if (std::isnan(rate)) {
        QVERIFY(!found);
        return;
    }
    // Has to come before the lines below, which read the value inside.
    QVERIFY(found);
    // The hand-worked rates have six decimals and the per cents four, so the tolerances are half a
    // unit in the last place: 5e-7 and 5e-5.
    QVERIFY2(std::abs(*found - rate) < 5e-7, qPrintable(QString::number(*found, 'f', 7)));
    QVERIFY2(std::abs(percent_a_year(*found) - per_cent) < 5e-5, qPrintable(QString::number(percent_a_year(*found))));
}

void TestSurveyReleases::illinoisIsTheSumOfItsCounties()
{
    for (std::size_t release = 0; release < release_count; ++release) {
        for (const ReleaseGroup group : {all, white, black, other}) {
            // The sums are kept in 64 bits, so a state figure that had wrapped round in a narrower
            // type would differ from them.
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
            // The state's white and other households count as estimates even where the summed
            // bounds meet, because the counties behind them include estimates. For all and black,
            // the bounds alone decide.
            QCOMPARE(state.origin == Origin::estimate, lowest != highest || group == white || group == other);
        }
    }
    // About 4.7 million households in every release.
    QVERIFY(illinois_households(0, all).count > 4'500'000 && illinois_households(8, all).count < 5'000'000);
    const std::optional<double> rate = illinois_change_rate(0, all);
    // Less than 0.01 a year in either direction. The first half of the condition keeps an empty
    // result from being read.
    QVERIFY(rate && std::abs(*rate) < 0.01);
}

void TestSurveyReleases::outOfRangeAsksForNothing()
{
    // Each call puts one argument just past its end and keeps the others valid, so every limit is
    // tested by itself.
    QCOMPARE(release_households(county_count, 0, all).count, 0u);
    QCOMPARE(release_households(0, release_count, all).count, 0u);
    QCOMPARE(release_households(0, 0, ReleaseGroup(release_group_count)).count, 0u);
    QCOMPARE(release_survey_counts(county_count, 0).all, 0u);
    // Rates come back empty here instead of as 0, since a rate of 0 would say that the number of
    // households had not changed.
    QVERIFY(!release_change_rate(0, release_change_count, all));
    QVERIFY(!release_change_rate(county_count, 0, all));
    QVERIFY(!illinois_change_rate(0, ReleaseGroup(release_group_count)));
}

// No application object is created: these tests read tables and one file, and need no window or
// event loop.
QTEST_APPLESS_MAIN(TestSurveyReleases)
#include "test_survey_releases.moc"
