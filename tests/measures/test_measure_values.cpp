// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// A measure's figures for every county and their competition ranks.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_table.h"
#include "measure_from.h"
#include "measure_values.h"
#include "measures.h"

#include <QTest>

#include <cmath>
#include <optional>

// Checks county figures and their ranks at three levels: the rank cells the table model shows,
// competition_ranks on made-up figures, and measure_values against numbers from the data files.
// Each test slot runs once per row of the slot with the same name plus _data, and QFETCH finds a
// column by its name and exact type, so the two slots of a pair have to change together. A row
// holds a measure as two ints, a kind and a number read according to that kind, which measure_from
// turns into the measure. Rows share no state, as each run builds its own model or arrays.
class TestMeasureValues : public QObject
{
    Q_OBJECT

private slots:
    void ranks_data();
    void ranks();
    void competitionRanks_data();
    void competitionRanks();
    void measureValues_data();
    void measureValues();
};

void TestMeasureValues::ranks_data()
{
    // The enum travels as a plain int, which needs no metatype registration, and ranks() casts it
    // back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("rank");
    const int figure = int(MeasureKind::figure);
    const int indicator = int(MeasureKind::indicator);
    // For MeasureKind::figure the second number is a column of the county table, such as 1 for
    // white and 2 for black households.
    QTest::newRow("the most households") << figure << 1 << QStringLiteral("Cook") << QStringLiteral("1");
    // A rank is one more than the number of counties with a greater figure, so where all are equal
    // each county is first.
    QTest::newRow("a tie at the top: column 15 is 0 everywhere")
        << figure << 15 << QStringLiteral("Woodford") << QStringLiteral("1");
    QTest::newRow("growth: no rate, no rank") << figure << 33 << QStringLiteral("Calhoun") << QStringLiteral("none");
    QTest::newRow("JEC index: the greatest") << indicator << 0 << QStringLiteral("Hamilton") << QStringLiteral("1");
    // 95 counties have an index above Cook's -1.238661.
    QTest::newRow("JEC index: Cook") << indicator << 0 << QStringLiteral("Cook") << QStringLiteral("96");
    // The most crime ranks first, though it means the least social capital.
    QTest::newRow("violent crime: the most") << indicator << 9 << QStringLiteral("Alexander") << QStringLiteral("1");
    // Twelve counties have no black households: they tie below the other 90.
    QTest::newRow("no black households: a tie") << figure << 2 << QStringLiteral("Calhoun") << QStringLiteral("91");
    // 90 counties have a greater figure, so all twelve without black households get 91, and 92 to
    // 102 go unused.
    QTest::newRow("no black households: the same rank")
        << figure << 2 << QStringLiteral("Hamilton") << QStringLiteral("91");
    // Rank 102 takes 101 greater figures: every county must have one, and Scott's must be the
    // single lowest.
    QTest::newRow("violent crime: the least") << indicator << 9 << QStringLiteral("Scott") << QStringLiteral("102");
    // Cook has the most households in every release, and the most black households.
    QTest::newRow("release: the most households")
        << int(MeasureKind::release_households) << int(release_code(0, HouseholdGroup::all)) << QStringLiteral("Cook")
        << QStringLiteral("1");
    // release_code folds the release's index and the household group into the row's one number.
    QTest::newRow("release: the most black households")
        << int(MeasureKind::release_households) << int(release_code(4, HouseholdGroup::black)) << QStringLiteral("Cook")
        << QStringLiteral("1");
    QTest::newRow("release: the greatest black share")
        << int(MeasureKind::release_share) << int(release_code(8, HouseholdGroup::black)) << QStringLiteral("Alexander")
        << QStringLiteral("1");
    // No black households, no share of them that own their home.
    QTest::newRow("release: no black owners' share, no rank")
        << int(MeasureKind::release_tenure) << int(tenure_code(8, TenureFigure::black_owners))
        << QStringLiteral("Calhoun") << QStringLiteral("none");
}

void TestMeasureValues::ranks()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, county);
    QFETCH(QString, rank);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure_from(MeasureKind(kind), std::size_t(column)));
    // A county's index serves as its row in the model, so this lookup relies on the model keeping
    // the counties in table order.
    const auto row = int(county_named(county.toStdString()));
    QCOMPARE(model.index(row, CountyFiguresModel::rank_column).data().toString(), rank);

    // Without a figure, nothing to sort a rank by.
    for (std::size_t c = 0; c < county_count; ++c) {
        // Goes through all counties of the row's measure, not just the named one. The sort role
        // must give an invalid variant here, not a number that would sort among real ranks.
        if (!model.value(c))
            QVERIFY(
                !model.index(int(c), CountyFiguresModel::rank_column).data(CountyFiguresModel::sort_role).isValid());
    }
}

void TestMeasureValues::competitionRanks_data()
{
    // The first counties' figures, then the same filler for the rest (none,
    // unless given); an invalid variant for no figure and no rank.
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariant>("rest");
    QTest::addColumn<QVariantList>("ranks");
    QTest::addColumn<QVariant>("rest_rank");
    // A default-constructed QVariant is invalid, which is how these rows write a missing figure or
    // rank.
    const QVariant none;
    // One figure is above the two 5s, so both are second; three are above the 1, so it is fourth
    // and no county is third.
    QTest::newRow("ties share a rank, the next skips")
        << QVariantList{9.0, 5.0, 5.0, 1.0} << none << QVariantList{1, 2, 2, 4} << none;
    // Ranks come back at each county's own place, not in sorted order.
    QTest::newRow("ties out of order") << QVariantList{5.0, 9.0, 1.0, 5.0} << none << QVariantList{2, 1, 4, 2} << none;
    // Missing figures are not counted as greater: 7 is first and both 3s are second.
    QTest::newRow("no figure, no rank and no place")
        << QVariantList{3.0, none, 7.0, none, 3.0} << none << QVariantList{2, none, 1, none, 2} << none;
    // Sorting is by signed value, not by size: 0 is first, both -0.1 second and -2.23 fourth.
    QTest::newRow("below zero: the greatest is nearest it")
        << QVariantList{-2.23, -0.1, 0.0, -0.1} << none << QVariantList{4, 2, 1, 2} << none;
    QTest::newRow("all missing") << QVariantList{} << none << QVariantList{} << none;
    QTest::newRow("all equal") << QVariantList{} << QVariant(4.0) << QVariantList{} << QVariant(1);
    // One figure, 6, is above all the others, so they share rank 2.
    QTest::newRow("all but the first equal") << QVariantList{6.0} << QVariant(4.0) << QVariantList{1} << QVariant(2);
}

void TestMeasureValues::competitionRanks()
{
    QFETCH(QVariantList, values);
    QFETCH(QVariant, rest);
    QFETCH(QVariantList, ranks);
    QFETCH(QVariant, rest_rank);
    const auto figure = [](const QVariant &v) { return v.isValid() ? std::optional(v.toDouble()) : std::nullopt; };
    const auto rank = [](const QVariant &v) { return v.isValid() ? std::optional(v.toInt()) : std::nullopt; };
    MeasureValues figures{};
    MeasureRanks expected{};
    for (std::size_t county = 0; county < county_count; ++county) {
        // Only the length of values is looked at, so a row's ranks list must be as long as its
        // values list. Past its end the filler is used and at() is not called.
        const bool given = county < std::size_t(values.size());
        figures.at(county) = figure(given ? values.at(qsizetype(county)) : rest);
        expected.at(county) = rank(given ? ranks.at(qsizetype(county)) : rest_rank);
    }
    QCOMPARE(competition_ranks(figures), expected);
}

void TestMeasureValues::measureValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("county");
    QTest::addColumn<QVariant>("value"); // invalid: no figure
    // The value is a QVariant so that a row can pass either a double or QVariant() for no figure.
    const auto row = [](const char *name, MeasureKind kind, int column, const char *county, const QVariant &value) {
        QTest::newRow(name) << int(kind) << column << QByteArray(county) << value;
    };
    // From data/county_table.tsv.
    row("Cook, white households", MeasureKind::figure, 1, "Cook", 1192408.0);
    row("Hamilton, white households", MeasureKind::figure, 1, "Hamilton", 3409.0);
    // A valid 0.0 demands that a figure is present, unlike the NA of Calhoun's growth below.
    row("Calhoun, black households: 0, a figure", MeasureKind::figure, 2, "Calhoun", 0.0);
    row("Cook, black volunteering hours", MeasureKind::figure, 10, "Cook", 1046322.0);
    row("Cook, black money of socializing", MeasureKind::figure, 45, "Cook", 6905729.0);
    // For a share the number is the group's households column; the whole is the three race groups
    // together, 1,956,561, so about 0.2377.
    row("Cook, black share", MeasureKind::share, 2, "Cook", 465032.0 / (1192408.0 + 465032.0 + 299121.0));
    row("Calhoun, black growth: NA", MeasureKind::figure, 33, "Calhoun", QVariant());
    // From data/social_capital.tsv.
    row("Cook, JEC index", MeasureKind::indicator, 0, "Cook", -1.238661);
    row("Hamilton, JEC index", MeasureKind::indicator, 0, "Hamilton", 1.109008);
    row("Cook, violent crime", MeasureKind::indicator, 9, "Cook", 586.7);
    // Written with all its digits, as measureValues() allows a relative difference of only 1e-12.
    row("Hamilton, Penn State index", MeasureKind::indicator, 10, "Hamilton", 2.5077613533195042);
    // From data/release_households.tsv; a change worked out by hand: ln(898 ÷ 1,366) ÷ 8.
    row("Alexander, black households 2005-2009", MeasureKind::release_households,
        release_code(0, HouseholdGroup::black), "Alexander", 1366.0);
    row("Alexander, black households 2013-2017", MeasureKind::release_households,
        release_code(8, HouseholdGroup::black), "Alexander", 898.0);
    // For a change the first argument of release_code is the index of a pair of releases, not of a
    // release.
    row("Alexander, black change 2005-2009 to 2013-2017", MeasureKind::release_change,
        release_code(pair_2005_2017, HouseholdGroup::black), "Alexander", std::log(898.0 / 1366.0) / 8);
    // 1,300 in 2006-2010 and 898 in 2013-2017, 7 years apart.
    row("Alexander, black change 2006-2010 to 2013-2017", MeasureKind::release_change,
        release_code(6, HouseholdGroup::black), "Alexander", std::log(898.0 / 1300.0) / 7);
    // From data/release_tenure.tsv: Hispanic or Latino householders and owners
    // over all households, black owners over black households.
    const auto tenure = [&row](const char *name, std::size_t release, TenureFigure figure, const char *county,
                               const QVariant &value) {
        row(name, MeasureKind::release_tenure, int(tenure_code(release, figure)), county, value);
    };
    tenure("Cook, Hispanic 2013-2017", 8, TenureFigure::hispanic, "Cook", 348061.0 / 1956561.0);
    tenure("Cook, owners 2013-2017", 8, TenureFigure::owners, "Cook", 1112383.0 / 1956561.0);
    // Divided by the 465,032 black households, not by all 1,956,561.
    tenure("Cook, black owners 2013-2017", 8, TenureFigure::black_owners, "Cook", 184957.0 / 465032.0);
    tenure("Cook, Hispanic 2005-2009", 0, TenureFigure::hispanic, "Cook", 305245.0 / 1941417.0);
    tenure("Cook, owners 2005-2009", 0, TenureFigure::owners, "Cook", 1179389.0 / 1941417.0);
    tenure("Cook, black owners 2005-2009", 0, TenureFigure::black_owners, "Cook", 204050.0 / 476800.0);
    tenure("Alexander, Hispanic 2013-2017", 8, TenureFigure::hispanic, "Alexander", 13.0 / 2432.0);
    tenure("Alexander, owners 2013-2017", 8, TenureFigure::owners, "Alexander", 1714.0 / 2432.0);
    tenure("Alexander, black owners 2013-2017", 8, TenureFigure::black_owners, "Alexander", 469.0 / 898.0);
    tenure("Alexander, no Hispanic householder 2005-2009: 0, a figure", 0, TenureFigure::hispanic, "Alexander", 0.0);
    tenure("Alexander, owners 2005-2009", 0, TenureFigure::owners, "Alexander", 2581.0 / 3603.0);
    tenure("Alexander, black owners 2005-2009", 0, TenureFigure::black_owners, "Alexander", 656.0 / 1366.0);
    // The denominator decides: none of 3,603 households or none of 2 is a share of 0, but with no
    // black households there is nothing to divide by and so no figure.
    tenure("Calhoun, no black households: NA", 8, TenureFigure::black_owners, "Calhoun", QVariant());
    tenure("Brown, 2 black households, no owner: 0", 0, TenureFigure::black_owners, "Brown", 0.0);
}

// Each county's figure where the table has it, as its source writes it.
void TestMeasureValues::measureValues()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QByteArray, county);
    QFETCH(QVariant, value);
    const MeasureValues values = measure_values(measure_from(MeasureKind(kind), std::size_t(column)));
    const std::optional<double> figure = values.at(county_named(county.toStdString()));
    // A failed QCOMPARE leaves the function, so from here on both sides have a figure or neither
    // has.
    QCOMPARE(figure.has_value(), value.isValid());
    // The tolerance scales with the expected value: about 0.0000012 for 1,192,408, and nothing at
    // all for 0, where <= still lets an exact 0 pass. Seventeen digits in the message tell any two
    // doubles apart.
    if (figure)
        QVERIFY2(std::abs(*figure - value.toDouble()) <= 1e-12 * std::abs(value.toDouble()),
                 qPrintable(QString::number(*figure, 'g', 17)));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output must be included after it, or its
// meta-object is missing at link time.
QTEST_MAIN(TestMeasureValues)
#include "test_measure_values.moc"
