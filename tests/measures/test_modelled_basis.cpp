// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What each modelled measure follows: the kind of basis for every measure of
// the catalogue, and that each basis is what the fixed rates make it.
#include "basis_words.h"
#include "county_table.h"
#include "figure_relations.h"
#include "figure_value.h"
#include "figure_words.h"
#include "growth_rates.h"
#include "measure_values.h"
#include "measure_words.h"
#include "measures.h"
#include "modelled_basis.h"

#include <QTest>

#include <cmath>

namespace {

// The basis a measure has, worked out here from its source alone.
std::optional<ModelledBasis::Kind> expected_kind(const Measure &measure)
{
    if (measure.kind() == MeasureKind::per_household)
        return ModelledBasis::Kind::race_mix;
    const std::optional<std::size_t> column = measure.table_column();
    if (!column)
        return std::nullopt; // a share or an indicator
    const ColumnMeaning meaning = column_meaning(*column).value();
    switch (meaning.block) {
    case Block::households: return std::nullopt;
    case Block::growth:
        return hours_per_household.at(meaning.race).at(meaning.activity.value()).numerator == 0
                   ? ModelledBasis::Kind::households_fall
                   : ModelledBasis::Kind::households_growth;
    default: return ModelledBasis::Kind::households;
    }
}

ModelledBasis basis_of(const Measure &measure)
{
    const std::optional<ModelledBasis> basis = modelled_basis(measure);
    if (!basis)
        qFatal("%s has no basis", qPrintable(measure_title(measure)));
    return *basis;
}

// Each race group's share of a county's 2008–2012 households.
std::array<double, race_count> earlier_shares(std::size_t county)
{
    std::array<double, race_count> shares{};
    double all = 0;
    for (std::size_t race = 0; race < race_count; ++race)
        all += double(earlier_households(county, race));
    for (std::size_t race = 0; race < race_count; ++race)
        shares.at(race) = double(earlier_households(county, race)) / all;
    return shares;
}

} // namespace

class TestModelledBasis : public QObject
{
    Q_OBJECT

private slots:
    void everyModelledMeasureHasOne();
    void hoursAndMoneyFollowTheCataloguesHouseholds();
    void earlierHoursFollowTheEarlierHouseholds();
    void growthIsTheHouseholdsGrowthPlusAConstant();
    void fallFollowsTheEarlierHouseholdsReversed();
    void hoursPerHouseholdFollowTheClosestShare_data();
    void hoursPerHouseholdFollowTheClosestShare();
};

// Counts, shares and indicators are not modelled; every other measure follows
// its households, their growth or the race mix.
void TestModelledBasis::everyModelledMeasureHasOne()
{
    int modelled = 0;
    for (const Measure &measure : measures) {
        const std::optional<ModelledBasis> basis = modelled_basis(measure);
        const std::optional<ModelledBasis::Kind> kind = expected_kind(measure);
        QVERIFY2(basis.has_value() == kind.has_value(), qPrintable(measure_title(measure)));
        if (!basis)
            continue;
        QVERIFY2(basis->kind == *kind, qPrintable(measure_title(measure)));
        QVERIFY(!basis_title(*basis).isEmpty());
        ++modelled;
    }
    // Hours of both periods, growth and money of three race groups and three activities; hours per household.
    QCOMPARE(modelled, 4 * 9 + int(per_household_count));
}

// Hours and money values of 2013–2017 follow the catalogue's own household count, title and figures.
void TestModelledBasis::hoursAndMoneyFollowTheCataloguesHouseholds()
{
    for (const Block block : {Block::hours, Block::money}) {
        for (const std::size_t column : block_columns(block)) {
            const Measure measure{TableFigure{column}};
            const ModelledBasis basis = basis_of(measure);
            const Measure households{TableFigure{figure_column(Block::households, column_meaning(column)->race)}};
            QCOMPARE(basis_title(basis), measure_title(households));
            QVERIFY(basis.values == measure_values(households));
            // Other races count no civic obligations hours in 2013–2017: no order to follow.
            const ColumnMeaning meaning = column_meaning(column).value();
            const bool none = counts_no_hours_now(meaning.race, meaning.activity.value());
            const std::optional<RankCorrelation> correlation = basis_correlation(measure, basis);
            QVERIFY2(correlation.has_value() != none, qPrintable(measure_title(measure)));
            if (correlation)
                QVERIFY2(correlation->rho > 0.999, qPrintable(measure_title(measure)));
        }
    }
}

// Stored 2008–2012 hours are the basis's households times the fixed rate, rounded half up to the whole hour.
void TestModelledBasis::earlierHoursFollowTheEarlierHouseholds()
{
    for (const std::size_t column : block_columns(Block::earlier_hours)) {
        const ColumnMeaning meaning = column_meaning(column).value();
        const ModelledBasis basis = basis_of(Measure{TableFigure{column}});
        QVERIFY2(basis_title(basis).endsWith(u"2008–2012"_qs), qPrintable(basis_title(basis)));
        const double rate = earlier_hours_per_household.at(meaning.race).at(meaning.activity.value()).value();
        for (std::size_t county = 0; county < county_count; ++county) {
            const double hours = figure_value(county_row(county).at(column)).value();
            QVERIFY2(std::abs(hours - basis.values.at(county).value() * rate) <= 0.5 + 1e-9,
                     qPrintable(u"%1, county %2"_qs.arg(figure_title(column)).arg(county)));
        }
    }
}

// With fixed rates in each period, a race group's growth of hours is its
// households' growth plus ln(rate now ÷ rate before) ÷ 5, the same in every county.
void TestModelledBasis::growthIsTheHouseholdsGrowthPlusAConstant()
{
    int compared = 0;
    for (const std::size_t column : block_columns(Block::growth)) {
        const ColumnMeaning meaning = column_meaning(column).value();
        const std::size_t activity = meaning.activity.value();
        const Ratio now = hours_per_household.at(meaning.race).at(activity);
        if (now.numerator == 0)
            continue;
        const Measure measure{TableFigure{column}};
        const ModelledBasis basis = basis_of(measure);
        const double constant =
            std::log(now.value() / earlier_hours_per_household.at(meaning.race).at(activity).value()) / growth_years;
        const MeasureValues rates = measure_values(measure);
        for (std::size_t county = 0; county < county_count; ++county) {
            // No rate where a period has no households, and no households' growth either.
            QCOMPARE(basis.values.at(county).has_value(), rates.at(county).has_value());
            if (!rates.at(county))
                continue;
            QVERIFY2(std::abs(*rates.at(county) - *basis.values.at(county) - constant) < 1e-9,
                     qPrintable(u"%1, county %2"_qs.arg(figure_title(column)).arg(county)));
            ++compared;
        }
        const std::optional<RankCorrelation> correlation = basis_correlation(measure, basis);
        QVERIFY(correlation);
        QVERIFY2(correlation->rho > 0.9999, qPrintable(QString::number(correlation->rho)));
    }
    // Eight growth columns over the counties, but black households missing in a period in 26.
    QCOMPARE(compared, 8 * int(county_count) - 3 * 26);
}

// Other races' civic obligations "growth" is ln(1 ÷ hours 2008–2012) ÷ 5: the
// more households then, the lower, in stored figures of two decimals.
void TestModelledBasis::fallFollowsTheEarlierHouseholdsReversed()
{
    const Measure fall{TableFigure{figure_column(Block::growth, 2, 2)}};
    const ModelledBasis basis = basis_of(fall);
    QCOMPARE(basis.kind, ModelledBasis::Kind::households_fall);
    for (std::size_t county = 0; county < county_count; ++county)
        QCOMPARE(basis.values.at(county).value(), double(earlier_households(county, 2)));
    const std::optional<RankCorrelation> correlation = basis_correlation(fall, basis);
    QVERIFY(correlation);
    QVERIFY2(correlation->rho < -0.999, qPrintable(QString::number(correlation->rho)));
}

void TestModelledBasis::hoursPerHouseholdFollowTheClosestShare_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<Period>("period");
    QTest::addColumn<QString>("share");
    // Worked out over the counties: socializing's rates fall and volunteering's
    // rise with the white share; civic obligations' 2013–2017 rate is highest for black households.
    QTest::newRow("socializing, 2013–2017")
        << 0 << Period::years_2013_2017 << u"White households, share of all households, 2013–2017"_qs;
    QTest::newRow("volunteering, 2013–2017")
        << 1 << Period::years_2013_2017 << u"White households, share of all households, 2013–2017"_qs;
    QTest::newRow("civic obligations, 2013–2017")
        << 2 << Period::years_2013_2017 << u"Black households, share of all households, 2013–2017"_qs;
    QTest::newRow("volunteering, 2008–2012")
        << 1 << Period::years_2008_2012 << u"White households, share of all households, 2008–2012"_qs;
    QTest::newRow("civic obligations, 2008–2012")
        << 2 << Period::years_2008_2012 << u"White households, share of all households, 2008–2012"_qs;
}

// Of the three race groups' shares of the period's households, the one whose
// order the hours per household follow most closely, checked against every share.
void TestModelledBasis::hoursPerHouseholdFollowTheClosestShare()
{
    QFETCH(int, activity);
    QFETCH(Period, period);
    QFETCH(QString, share);
    const Measure measure{ModelledHours{std::size_t(activity), period}};
    const ModelledBasis basis = basis_of(measure);
    QCOMPARE(basis_title(basis), share);
    const MeasureValues values = measure_values(measure);
    double closest = 0;
    for (std::size_t race = 0; race < race_count; ++race) {
        MeasureValues shares{};
        for (std::size_t county = 0; county < county_count; ++county)
            shares.at(county) = period == Period::years_2013_2017 ? measure_value(Measure{HouseholdShare{race}}, county)
                                                                  : std::optional(earlier_shares(county).at(race));
        closest = std::max(closest, std::abs(rank_correlation(values, shares)->rho));
    }
    const std::optional<RankCorrelation> followed = basis_correlation(measure, basis);
    QVERIFY(followed);
    QCOMPARE(std::abs(followed->rho), closest);
    QVERIFY2(closest > 0.95, qPrintable(QString::number(followed->rho)));
}

QTEST_APPLESS_MAIN(TestModelledBasis)
#include "test_modelled_basis.moc"
