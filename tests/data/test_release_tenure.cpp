// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Owners and Hispanic householders of the nine survey releases as the
// program holds them: rows read by hand from the survey files, Illinois's
// sums, the owner shares, and every figure against the extract and the
// releases' own households.
#include "county_named.h"
#include "county_release_rows.h"
#include "county_table.h"
#include "release_tenure.h"
#include "survey_releases.h"

#include <QStringList>
#include <QTest>

#include <optional>

namespace {

// Zero-based places among the survey releases, one step for each starting year: 2005-2009 is 0, so
// 2009-2013 is 2009 - 2005 = 4. They are handed to release_tenure and illinois_tenure as the
// release index.
constexpr std::size_t release_2005_2009 = 0;
constexpr std::size_t release_2009_2013 = 4;

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its rows. Rename such a pair together, or the test loses its
// rows. The hand-read rows pin a few figures, and the loops over the tables then cover every
// county and release.
class TestReleaseTenure : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfTheSurveyFiles_data();
    void rowsOfTheSurveyFiles();
    void ownerShares_data();
    void ownerShares();
    void illinoisSums_data();
    void illinoisSums();
    void everyFigureIsTheExtracts();
    void sameHouseholdsAsTheReleases();
    void outOfRangeHoldsNothing();
};

// Read off data/sources/acs5_releases: housing_units (universe in 2017) and
// owner_occupied of tenure and tenureblack, housing_units of tenurelatino.
void TestReleaseTenure::rowsOfTheSurveyFiles_data()
{
    // The streamed values of each row must follow the order and the exact types of these columns.
    // The counts are unsigned, as in ReleaseTenure, because QTEST reads a column as the type of
    // the figure it is compared with.
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("release");
    QTest::addColumn<uint>("all");
    QTest::addColumn<uint>("all_owners");
    QTest::addColumn<uint>("black");
    QTest::addColumn<uint>("black_owners");
    QTest::addColumn<uint>("hispanic");
    QTest::newRow("Adams 2005-2009") << QStringLiteral("Adams") << int(release_2005_2009) << 27579U << 20150U << 769U
                                     << 300U << 131U;
    QTest::newRow("Alexander 2009-2013") << QStringLiteral("Alexander") << int(release_2009_2013) << 2860U << 1881U
                                         << 1005U << 417U << 12U;
    QTest::newRow("Cook 2013-2017") << QStringLiteral("Cook") << int(release_2013_2017) << 1956561U << 1112383U
                                    << 465032U << 184957U << 348061U;
    // Seven households and no owner is a real zero. It must stay apart from the next row, where
    // there are no households to own anything.
    QTest::newRow("Brown 2013-2017, black households none owning")
        << QStringLiteral("Brown") << int(release_2013_2017) << 2066U << 1628U << 7U << 0U << 5U;
    QTest::newRow("Calhoun 2013-2017, no black households")
        << QStringLiteral("Calhoun") << int(release_2013_2017) << 1881U << 1546U << 0U << 0U << 6U;
}

void TestReleaseTenure::rowsOfTheSurveyFiles()
{
    QFETCH(QString, county);
    QFETCH(int, release);
    // county_named turns the short name, without "County", into the county index that
    // release_tenure takes.
    const ReleaseTenure figures = release_tenure(county_named(county.toStdString()), std::size_t(release));
    // QTEST fetches the expected value itself by column name, so these five columns need no
    // QFETCH. The names are plain strings, checked only when the test runs.
    QTEST(figures.all.households, "all");
    QTEST(figures.all.owners, "all_owners");
    QTEST(figures.black.households, "black");
    QTEST(figures.black.owners, "black_owners");
    QTEST(figures.hispanic, "hispanic");
}

void TestReleaseTenure::ownerShares_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("release");
    // An empty optional stands for a share that does not exist, which a plain number could not
    // tell from 0.
    QTest::addColumn<std::optional<double>>("all");
    QTest::addColumn<std::optional<double>>("black");
    // The .0 makes the division one of doubles: 300.0 / 769 is about 0.390, while 300 / 769 in
    // whole numbers would be 0.
    QTest::newRow("Adams 2005-2009") << QStringLiteral("Adams") << int(release_2005_2009)
                                     << std::optional(20150.0 / 27579) << std::optional(300.0 / 769);
    QTest::newRow("Brown 2013-2017: none of seven")
        << QStringLiteral("Brown") << int(release_2013_2017) << std::optional(1628.0 / 2066) << std::optional(0.0);
    // With 0 black households the share would be 0 / 0, so none is expected, while all 1881
    // households still give one.
    QTest::newRow("Calhoun 2013-2017: no households, no share")
        << QStringLiteral("Calhoun") << int(release_2013_2017) << std::optional(1546.0 / 1881)
        << std::optional<double>();
}

void TestReleaseTenure::ownerShares()
{
    QFETCH(QString, county);
    QFETCH(int, release);
    QFETCH(std::optional<double>, all);
    QFETCH(std::optional<double>, black);
    const ReleaseTenure figures = release_tenure(county_named(county.toStdString()), std::size_t(release));
    // Presence is compared before the value, so a missing share and a share of 0 cannot pass for
    // each other. The fallback of -1 lies outside the range of a share and only gives two missing
    // shares something equal to compare.
    QCOMPARE(figures.all.owner_share().has_value(), all.has_value());
    QCOMPARE(figures.all.owner_share().value_or(-1), all.value_or(-1));
    QCOMPARE(figures.black.owner_share().has_value(), black.has_value());
    QCOMPARE(figures.black.owner_share().value_or(-1), black.value_or(-1));
}

// The 102 rows of each survey file summed, by hand from the files.
void TestReleaseTenure::illinoisSums_data()
{
    QTest::addColumn<int>("release");
    QTest::addColumn<uint>("all");
    QTest::addColumn<uint>("all_owners");
    QTest::addColumn<uint>("black");
    QTest::addColumn<uint>("black_owners");
    QTest::addColumn<uint>("hispanic");
    // Shares in whole thousandths, as int because qRound returns int: 3292685 / 4749388 = 0.69329
    // gives 693, and 278906 / 655690 = 0.42536 gives 425.
    QTest::addColumn<int>("all_per_mille");
    QTest::addColumn<int>("black_per_mille");
    QTest::newRow("2005-2009") << int(release_2005_2009) << 4749388U << 3292685U << 655690U << 278906U << 471182U << 693
                               << 425;
    QTest::newRow("2013-2017") << int(release_2013_2017) << 4818452U << 3185142U << 664742U << 257985U << 552916U << 661
                               << 388;
}

void TestReleaseTenure::illinoisSums()
{
    QFETCH(int, release);
    const ReleaseTenure illinois = illinois_tenure(std::size_t(release));
    QTEST(illinois.all.households, "all");
    QTEST(illinois.all.owners, "all_owners");
    QTEST(illinois.black.households, "black");
    QTEST(illinois.black.owners, "black_owners");
    QTEST(illinois.hispanic, "hispanic");
    // A missing share would come out as -1000 here and match neither row.
    QTEST(qRound(illinois.all.owner_share().value_or(-1) * 1000), "all_per_mille");
    QTEST(qRound(illinois.black.owner_share().value_or(-1) * 1000), "black_per_mille");
}

// data/release_tenure.tsv, read here on its own: county, release, all,
// all_owner, black, black_owner, hispanic.
void TestReleaseTenure::everyFigureIsTheExtracts()
{
    const CountyReleaseRows rows = county_release_rows(QStringLiteral(VELTRANE_DATA_DIR "/release_tenure.tsv"), 1);
    // Anything wrong found in reading ends the test here with its text, before a cell is looked
    // up.
    QVERIFY2(rows.wrong.isEmpty(), qPrintable(rows.wrong));
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t release = 0; release < release_count; ++release) {
            // Cells 0 and 1 hold the county and the release, so the figures start at cell 2.
            const QStringList &cells = rows.at(county, release);
            const ReleaseTenure figures = release_tenure(county, release);
            QCOMPARE(figures.all.households, cells.at(2).toUInt());
            QCOMPARE(figures.all.owners, cells.at(3).toUInt());
            QCOMPARE(figures.black.households, cells.at(4).toUInt());
            QCOMPARE(figures.black.owners, cells.at(5).toUInt());
            QCOMPARE(figures.hispanic, cells.at(6).toUInt());
        }
    }
}

// The same survey files give the releases' households: the two must agree,
// and no group owns more homes than it has households.
void TestReleaseTenure::sameHouseholdsAsTheReleases()
{
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t release = 0; release < release_count; ++release) {
            const ReleaseTenure figures = release_tenure(county, release);
            const ReleaseSurveyCounts counts = release_survey_counts(county, release);
            QCOMPARE(figures.all.households, counts.all);
            QCOMPARE(figures.black.households, counts.black);
            QCOMPARE(figures.hispanic, counts.hispanic);
            // Together with the unsigned counts this keeps each owner share between 0 and 1.
            QVERIFY(figures.all.owners <= figures.all.households);
            QVERIFY(figures.black.owners <= figures.black.households);
            // Black owners are a part of all owners: in Cook 2013-2017, 184957 of 1112383.
            QVERIFY(figures.black.owners <= figures.all.owners);
        }
    }
}

void TestReleaseTenure::outOfRangeHoldsNothing()
{
    // Indexes run from 0 to the count less one, so each count is the first index past the end.
    // County and release are tried one at a time with the other valid, then the release of the
    // Illinois sums.
    for (const ReleaseTenure &figures :
         {release_tenure(county_count, 0), release_tenure(0, release_count), illinois_tenure(release_count)}) {
        QCOMPARE(figures.all.households, 0U);
        QCOMPARE(figures.all.owners, 0U);
        QCOMPARE(figures.black.households, 0U);
        QCOMPARE(figures.hispanic, 0U);
        // Zero households give no share, by the same rule as Calhoun's black households.
        QVERIFY(!figures.all.owner_share().has_value());
    }
}

// The tests only read files and compare values, so they need no application object. The moc
// include has to come after the class, since Q_OBJECT is used in a source file.
QTEST_APPLESS_MAIN(TestReleaseTenure)
#include "test_release_tenure.moc"
