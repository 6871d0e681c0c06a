// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The words for how sure a change or a growth rate is: an end's origin with
// its bounds, the rates a change's bounds allow and whether its direction is
// known, how few households it rests on, and a growth rate of modelled hours
// taken apart, checked in every county against the rate the windows show.
#include "change_words.h"
#include "county_named.h"
#include "figure_columns.h"
#include "figure_value.h"
#include "growth_rates.h"
#include "growth_words.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

class TestChangeWords : public QObject
{
    Q_OBJECT

private slots:
    void endsSayWhereTheyComeFrom_data();
    void endsSayWhereTheyComeFrom();
    void boundsSayHowSure_data();
    void boundsSayHowSure();
    void fewHouseholdsAtTheEdge_data();
    void fewHouseholdsAtTheEdge();
    void changeExplainedWithItsEnds();
    void growthTakenApartInPeoria();
    void partsMakeTheShownRateInEveryCounty_data();
    void partsMakeTheShownRateInEveryCounty();
};

void TestChangeWords::endsSayWhereTheyComeFrom_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<int>("origin");
    QTest::addColumn<uint>("lowest");
    QTest::addColumn<uint>("highest");
    QTest::addColumn<QString>("said");
    QTest::newRow("a survey figure") << 898U << int(Origin::survey) << 898U << 898U << u"survey figure"_qs;
    QTest::newRow("a reference figure") << 1524U << int(Origin::reference) << 1524U << 1524U << u"reference figure"_qs;
    // Peoria's white households in 2005–2009.
    QTest::newRow("an estimate between bounds")
        << 61644U << int(Origin::estimate) << 60330U << 61837U << u"estimate, 60,330 to 61,837"_qs;
    // Alexander's white households in 2005–2009: bounds that are the figure itself.
    QTest::newRow("an estimate whose bounds are one")
        << 2187U << int(Origin::estimate) << 2187U << 2187U << u"estimate, 2,187"_qs;
}

void TestChangeWords::endsSayWhereTheyComeFrom()
{
    QFETCH(uint, count);
    QFETCH(int, origin);
    QFETCH(uint, lowest);
    QFETCH(uint, highest);
    QFETCH(QString, said);
    QCOMPARE(origin_with_bounds({count, Origin(origin), lowest, highest}), said);
}

void TestChangeWords::boundsSayHowSure_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QVariant>("lowest"); // invalid: no limit
    QTest::addColumn<QVariant>("highest");
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("survey figures at both ends: nothing to add")
        << -0.0524 << QVariant(-0.0524) << QVariant(-0.0524) << QString() << QString() << QString();
    QTest::newRow("a fall either way") << -0.0070 << QVariant(-0.011566) << QVariant(-0.003677)
                                       << u"−0.0116 to −0.0037"_qs << u"−0.0116 to −0.0037"_qs
                                       << u"Its ends' bounds allow −0.0116 to −0.0037 a year."_qs;
    // Hancock's other-races households, 91 (87 to 147) to 107 (105 to 159).
    QTest::newRow("either way: the direction not known")
        << 0.0202 << QVariant(-0.042059) << QVariant(0.075375) << u"−0.0421 to +0.0754"_qs
        << u"−0.0421 to +0.0754: direction not known"_qs
        << u"Its ends' bounds allow −0.0421 to +0.0754 a year: the direction is not known from these figures."_qs;
    QTest::newRow("a bound a hair below none keeps its sign")
        << 0.1 << QVariant(-0.00001) << QVariant(0.2) << u"−0.0000 to +0.2000"_qs
        << u"−0.0000 to +0.2000: direction not known"_qs
        << u"Its ends' bounds allow −0.0000 to +0.2000 a year: the direction is not known from these figures."_qs;
    QTest::newRow("no lower limit") << -0.01 << QVariant() << QVariant(-0.003677) << u"no lower limit to −0.0037"_qs
                                    << u"no lower limit to −0.0037"_qs
                                    << u"Its ends' bounds allow no lower limit to −0.0037 a year (a bound of no "
                                       "households at an end leaves the rate without a limit that way)."_qs;
    QTest::newRow("no upper limit") << 0.01 << QVariant(-0.02) << QVariant() << u"−0.0200 to no upper limit"_qs
                                    << u"−0.0200 to no upper limit: direction not known"_qs
                                    << u"Its ends' bounds allow −0.0200 to no upper limit a year: the direction is "
                                       "not known from these figures (a bound of no households at an end leaves the "
                                       "rate without a limit that way)."_qs;
}

void TestChangeWords::boundsSayHowSure()
{
    QFETCH(double, rate);
    QFETCH(QVariant, lowest);
    QFETCH(QVariant, highest);
    QFETCH(QString, bounds);
    QFETCH(QString, note);
    QFETCH(QString, sentence);
    const ChangeRate change{rate, lowest.isValid() ? std::optional(lowest.toDouble()) : std::nullopt,
                            highest.isValid() ? std::optional(highest.toDouble()) : std::nullopt};
    QCOMPARE(bounds_differ(change), !bounds.isEmpty());
    QCOMPARE(change_bounds_text(change), bounds);
    QCOMPARE(change_bounds_note(change), note);
    QCOMPARE(change_bounds_sentence(change), sentence);
}

void TestChangeWords::fewHouseholdsAtTheEdge_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<QVariant>("second"); // invalid for a share
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("note");
    QTest::newRow("99 at the start") << 99U << QVariant(100U)
                                     << u"rests on 99 and 100 households: too few for the change to mean much"_qs
                                     << u"99 and 100 households: too few to mean much"_qs;
    QTest::newRow("99 at the end") << 100U << QVariant(99U)
                                   << u"rests on 100 and 99 households: too few for the change to mean much"_qs
                                   << u"100 and 99 households: too few to mean much"_qs;
    QTest::newRow("100 at both ends: enough") << 100U << QVariant(100U) << QString() << QString();
    QTest::newRow("Hancock's 4 and 24") << 4U << QVariant(24U)
                                        << u"rests on 4 and 24 households: too few for the change to mean much"_qs
                                        << u"4 and 24 households: too few to mean much"_qs;
    QTest::newRow("a share on 99") << 99U << QVariant()
                                   << u"rests on 99 households: too few for the share to mean much"_qs
                                   << u"99 households: too few to mean much"_qs;
    QTest::newRow("a share on 100") << 100U << QVariant() << QString() << QString();
    QTest::newRow("thousands grouped") << 1366U << QVariant(24U)
                                       << u"rests on 1,366 and 24 households: too few for the change to mean much"_qs
                                       << u"1,366 and 24 households: too few to mean much"_qs;
}

void TestChangeWords::fewHouseholdsAtTheEdge()
{
    QFETCH(uint, first);
    QFETCH(QVariant, second);
    QFETCH(QString, said);
    QFETCH(QString, note);
    const std::optional<std::uint32_t> other = second.isValid() ? std::optional(second.toUInt()) : std::nullopt;
    QCOMPARE(few_households_text(first, other), said);
    QCOMPARE(few_households_note(first, other), note);
}

// Alexander's white households: an estimate of 2,187, its bounds the figure
// itself, in 2005–2009 against a reference figure of 1,524 in 2013–2017.
void TestChangeWords::changeExplainedWithItsEnds()
{
    const std::optional<HouseholdsChange> white =
        households_change(county_named("Alexander"), {0, release_2013_2017}, HouseholdGroup::white);
    QVERIFY(white);
    QCOMPARE(change_sets_text(*white), u"an estimate set against a reference figure"_qs);
    QCOMPARE(change_explanation(*white),
             u"From 2,187 households in 2005–2009 (estimate, 2,187) to 1,524 in 2013–2017 (reference figure): an "
             "estimate set against a reference figure."_qs);
    const std::optional<HouseholdsChange> black =
        households_change(county_named("Hancock"), {0, release_2013_2017}, HouseholdGroup::black);
    QCOMPARE(change_sets_text(*black), QString());
    QCOMPARE(change_explanation(*black),
             u"From 4 households in 2005–2009 (survey figure) to 24 in 2013–2017 (survey figure). It rests on 4 and "
             "24 households: too few for the change to mean much."_qs);
}

// Peoria's black households' civic obligations: 12,116 households in
// 2008–2012 and 11,835 in 2013–2017 at 16 and 227 minutes a household:
// ln(11,835 ⁄ 12,116) ⁄ 5 = −0.0047, ln(227 ⁄ 16) ⁄ 5 = 0.5305, 0.5258 together.
void TestChangeWords::growthTakenApartInPeoria()
{
    const std::size_t black_civic = figure_column(Block::growth, 1, 2);
    QCOMPARE(growth_parts_text(county_named("Peoria"), black_civic),
             u"About +0.5258 a year (stored as 0.53) = −0.0047 from its black households (12,116 → 11,835, "
             "ln(11,835 ⁄ 12,116) ⁄ 5) + 0.5305 from the fixed minutes (16 → 227 minutes a household, ln(227 ⁄ 16) "
             "⁄ 5), the same in every county: nothing in it is time use measured in the county."_qs);
    // No households in one of the periods: nothing to take apart.
    QCOMPARE(growth_parts_text(county_named("Calhoun"), figure_column(Block::growth, 1, 0)), QString());
    // Other races' civic obligations, no minutes now: what the figure is instead. Adams's 103 hours before.
    const QString fall = growth_parts_text(county_named("Adams"), figure_column(Block::growth, 2, 2));
    QVERIFY2(fall.startsWith(u"Not a growth rate, so not taken apart: other-races households have no minutes of "
                             "civic obligations in 2013–2017 (15 → 0 minutes a household)"_qs),
             qPrintable(fall));
    QVERIFY(fall.contains(u"= −ln(103) ⁄ 5: it only shows the fall to none"_qs));
}

void TestChangeWords::partsMakeTheShownRateInEveryCounty_data()
{
    QTest::addColumn<int>("column");
    for (std::size_t race = 0; race < race_count; ++race) {
        for (std::size_t activity = 0; activity < activity_count; ++activity) {
            if (race == 2 && activity == 2)
                continue; // no minutes now: not taken apart
            const std::size_t column = figure_column(Block::growth, race, activity);
            QTest::addRow("column %zu", column) << int(column);
        }
    }
}

// In every county with a rate, the two parts as written add up to the rate
// as written, and that is the rate worked out from the unrounded hours, the
// one the overview ranks and gives in per cent a year; the households are
// the county's of either period.
void TestChangeWords::partsMakeTheShownRateInEveryCounty()
{
    QFETCH(int, column);
    static const QRegularExpression said(
        u"^About ([+−]?\\d+\\.\\d{4}) a year \\(stored as ([^)]+)\\) = ([+−]?\\d+\\.\\d{4}) from its [a-z-]+ "
        u"households "
        "\\(([\\d,]+) → ([\\d,]+), ln\\([\\d,]+ ⁄ [\\d,]+\\) ⁄ 5\\) ([+−]) (\\d+\\.\\d{4}) from the fixed minutes "
        "\\((\\d+) → (\\d+) minutes a household, ln\\(\\d+ ⁄ \\d+\\) ⁄ 5\\), the same in every county"_qs);
    const auto number = [](QString text) { return text.replace(u'−', u'-').remove(u'+').remove(u',').toDouble(); };
    int taken_apart = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const QString text = growth_parts_text(county, std::size_t(column));
        const std::optional<double> rate = growth_rate(county, std::size_t(column));
        if (!rate) {
            QCOMPARE(text, QString());
            continue;
        }
        const QRegularExpressionMatch match = said.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const double shown = number(match.captured(1));
        const double households = number(match.captured(3));
        const double minutes = (match.captured(6) == u"+" ? 1 : -1) * number(match.captured(7));
        // The shown rate is the unrounded one to four decimals, and the parts as shown make it.
        QVERIFY2(std::abs(shown - *rate) <= 0.00005 + 1e-12, qPrintable(text));
        QVERIFY2(std::abs(households + minutes - shown) <= 0.0001 + 1e-12, qPrintable(text));
        QCOMPARE(match.captured(2), QString::fromLatin1(county_row(county).at(std::size_t(column))));
        const std::optional<GrowthParts> parts = growth_parts(county, std::size_t(column));
        QCOMPARE(number(match.captured(4)), double(parts->households_before));
        QCOMPARE(number(match.captured(5)), double(parts->households_now));
        QCOMPARE(number(match.captured(8)), double(parts->minutes_before));
        QCOMPARE(number(match.captured(9)), double(parts->minutes_now));
        // The households now are the table's.
        const std::size_t race = column_meaning(std::size_t(column))->race;
        QCOMPARE(figure_value(county_row(county).at(figure_column(Block::households, race))),
                 std::optional(double(parts->households_now)));
        ++taken_apart;
    }
    QVERIFY(taken_apart >= 76); // all but the 26 counties without black households in a period
}

QTEST_MAIN(TestChangeWords)
#include "test_change_words.moc"
