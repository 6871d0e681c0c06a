// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue of measures and their words: titles, units, groups, sources,
// and their figures as the table model shows them.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_table.h"
#include "figure_words.h"
#include "hours_per_household.h"
#include "measure_correlation.h"
#include "measure_from.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "measures.h"
#include "social_capital.h"
#include "survey_releases.h"
#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

class TestMeasures : public QObject
{
    Q_OBJECT

private slots:
    void everyFigureColumnIsAMeasure();
    void everyReleaseIsMeasured();
    void titlesAreDistinct();
    void measuresInAnotherRelease();
    void listedForAReleaseAndAPair_data();
    void listedForAReleaseAndAPair();
    void measureTexts_data();
    void measureTexts();
    void measuresSayWhatTheyAre_data();
    void measuresSayWhatTheyAre();
    void measureGroups();
    void measureOfColumn();
    void indicatorFiguresAreTheSources_data();
    void indicatorFiguresAreTheSources();
    void noFigureSaysSo();
    void hoursPerHousehold_data();
    void hoursPerHousehold();
    void shares();
    void formattedValues_data();
    void formattedValues();
    void growthRatesTellCountiesApart_data();
    void growthRatesTellCountiesApart();
    void releaseFiguresAreTheReleases();
    void releaseChanges_data();
    void releaseChanges();
    void fewHouseholdsAtTheEdge_data();
    void fewHouseholdsAtTheEdge();
    void tenureShares_data();
    void tenureShares();
    void latestReleaseIsTheTables();
};

void TestMeasures::everyFigureColumnIsAMeasure()
{
    std::set<std::size_t> figures;
    std::set<std::size_t> shares;
    std::set<std::size_t> per_household;
    std::set<std::size_t> measured;
    for (const Measure &measure : measures) {
        if (const auto *figure = std::get_if<TableFigure>(&measure.source))
            QVERIFY(figures.insert(figure->column).second);
        if (const auto *share = std::get_if<HouseholdShare>(&measure.source))
            QVERIFY(shares.insert(1 + share->race).second);
        // By the white households' column of the activity's hours in its period.
        if (const auto *hours = std::get_if<ModelledHours>(&measure.source))
            QVERIFY(per_household.insert((hours->period == Period::years_2008_2012 ? 17 : 5) + hours->activity).second);
        if (const auto *indicator = std::get_if<IndicatorFigure>(&measure.source))
            QVERIFY(measured.insert(indicator->indicator).second);
    }
    std::set<std::size_t> expected;
    for (std::size_t column = 1; column < column_count; ++column) {
        if (column % 4 != 0)
            expected.insert(column);
    }
    QCOMPARE(figures, expected);
    QCOMPARE(shares, (std::set<std::size_t>{1, 2, 3}));
    // Each activity in each period, by the white households' column of its hours.
    QCOMPARE(per_household, (std::set<std::size_t>{5, 6, 7, 17, 18, 19}));
    // Every indicator, once.
    QCOMPARE(measured.size(), indicator_count);
    QCOMPARE(*measured.rbegin(), indicator_count - 1);
    // Each figure's block is that of its column; a share's is the households', hours per household's the hours'.
    for (const Measure &measure : measures) {
        const auto *figure = std::get_if<TableFigure>(&measure.source);
        const std::size_t column = figure ? figure->column : 0;
        const Block block = column < hours_column           ? Block::households
                            : column < earlier_hours_column ? Block::hours
                            : column < growth_column        ? Block::earlier_hours
                            : column < money_column         ? Block::growth
                                                            : Block::money;
        switch (measure.kind()) {
        case MeasureKind::figure: QCOMPARE(measure.block(), std::optional(block)); break;
        case MeasureKind::share: QCOMPARE(measure.block(), std::optional(Block::households)); break;
        case MeasureKind::per_household: {
            const bool earlier = std::get<ModelledHours>(measure.source).period == Period::years_2008_2012;
            QCOMPARE(measure.block(), std::optional(earlier ? Block::earlier_hours : Block::hours));
            break;
        }
        case MeasureKind::indicator:
        case MeasureKind::release_households:
        case MeasureKind::release_share:
        case MeasureKind::release_change:
        case MeasureKind::release_tenure: QCOMPARE(measure.block(), std::optional<Block>()); break;
        }
        QCOMPARE(measure.from_table(), measure.kind() == MeasureKind::figure || measure.kind() == MeasureKind::share ||
                                           measure.kind() == MeasureKind::per_household);
    }
}

// Each race group's households in each release, the race groups' shares (all
// households' would be the whole everywhere), the three tenure shares and the
// changes of each group between every pair of releases that share no year:
// each once, each release's together; 2013-2017's race groups and shares are
// the table's own measures, its tenure shares the release's.
void TestMeasures::everyReleaseIsMeasured()
{
    std::set<std::pair<std::size_t, HouseholdGroup>> counts;
    std::set<std::pair<std::size_t, HouseholdGroup>> shares;
    std::set<std::pair<std::size_t, TenureFigure>> tenure;
    std::set<std::pair<std::size_t, HouseholdGroup>> changes;
    std::vector<std::size_t> release_order; // of the counts and shares, as listed
    for (const Measure &measure : measures) {
        if (const auto *counted = std::get_if<HouseholdsInRelease>(&measure.source)) {
            QVERIFY(counts.insert({counted->release, counted->group}).second);
            release_order.push_back(counted->release);
        }
        if (const auto *share = std::get_if<ShareInRelease>(&measure.source)) {
            QVERIFY(shares.insert({share->release, share->group}).second);
            release_order.push_back(share->release);
        }
        if (const auto *owned = std::get_if<TenureInRelease>(&measure.source)) {
            QVERIFY(tenure.insert({owned->release, owned->figure}).second);
            QCOMPARE(measure.release(), std::optional(owned->release));
            release_order.push_back(owned->release);
        }
        if (const auto *change = std::get_if<ChangeBetweenReleases>(&measure.source)) {
            QVERIFY(changes.insert({change->pair, change->group}).second);
            QCOMPARE(measure.pair(), std::optional(change->pair));
        }
        QCOMPARE(measure.release().has_value(), measure.kind() == MeasureKind::release_households ||
                                                    measure.kind() == MeasureKind::release_share ||
                                                    measure.kind() == MeasureKind::release_tenure);
    }
    // Of 2013-2017 all households alone: its race groups and shares are the table's.
    QCOMPARE(counts.size(), (release_count - 1) * household_group_count + 1);
    QVERIFY(counts.contains({release_2013_2017, HouseholdGroup::all}));
    QCOMPARE(shares.size(), (release_count - 1) * (household_group_count - 1));
    QVERIFY(std::ranges::none_of(shares, [](const auto &share) { return share.second == HouseholdGroup::all; }));
    QCOMPARE(tenure.size(), release_count * 3);
    QCOMPARE(changes.size(), std::size_t(10 * 4));
    QVERIFY(std::ranges::is_sorted(release_order));
}

// A chooser finds a measure by its title, and Compare lists them all in one
// list: no two measures have one title, nor one header.
void TestMeasures::titlesAreDistinct()
{
    std::set<QString> titles;
    std::set<QString> headers;
    for (const Measure &measure : measures) {
        QVERIFY2(titles.insert(measure_title(measure)).second, qPrintable(measure_title(measure)));
        QVERIFY2(headers.insert(figure_header(measure)).second, qPrintable(figure_header(measure)));
    }
    QCOMPARE(measure_title({TableFigure{2}}), u"Black households, 2013–2017"_qs);
    QCOMPARE(measure_title({HouseholdsInRelease{release_2013_2017, HouseholdGroup::all}}),
             u"All households, ACS 2013–2017"_qs);
}

void TestMeasures::measuresInAnotherRelease()
{
    // The table's households and shares are 2013-2017's, and the releases' stand in their place.
    const Measure black{TableFigure{2}};
    const Measure black_share{HouseholdShare{1}};
    QCOMPARE(follows_release(black), std::optional(release_2013_2017));
    QCOMPARE(follows_release(black_share), std::optional(release_2013_2017));
    QCOMPARE(in_release(black, 0), std::optional(Measure{HouseholdsInRelease{0, HouseholdGroup::black}}));
    QCOMPARE(in_release(black_share, 0), std::optional(Measure{ShareInRelease{0, HouseholdGroup::black}}));
    QCOMPARE(in_release({ShareInRelease{4, HouseholdGroup::other}}, release_2013_2017),
             std::optional(Measure{HouseholdShare{2}}));
    QCOMPARE(in_release({HouseholdsInRelease{4, HouseholdGroup::white}}, release_2013_2017),
             std::optional(Measure{TableFigure{1}}));
    // A tenure share is the release's in every one, 2013-2017's too.
    const Measure owners{TenureInRelease{2, TenureFigure::owners}};
    QCOMPARE(follows_release(owners), std::optional(std::size_t(2)));
    QCOMPARE(in_release(owners, release_2013_2017),
             std::optional(Measure{TenureInRelease{release_2013_2017, TenureFigure::owners}}));
    QCOMPARE(in_release({TenureInRelease{release_2013_2017, TenureFigure::black_owners}}, 0),
             std::optional(Measure{TenureInRelease{0, TenureFigure::black_owners}}));
    QCOMPARE(in_release(owners, release_count), std::nullopt);
    QCOMPARE(in_pair(owners, 0), std::nullopt);
    const Measure all{HouseholdsInRelease{2, HouseholdGroup::all}};
    QCOMPARE(in_release(all, release_2008_2012), std::optional(Measure{HouseholdsInRelease{3, HouseholdGroup::all}}));
    QCOMPARE(in_release(all, release_2013_2017),
             std::optional(Measure{HouseholdsInRelease{release_2013_2017, HouseholdGroup::all}}));
    // Only a count or share has one in another release, and only in a release there is.
    QCOMPARE(in_release(all, release_count), std::nullopt);
    QCOMPARE(in_release({ChangeBetweenReleases{0, HouseholdGroup::all}}, 0), std::nullopt);
    QCOMPARE(in_release({TableFigure{5}}, 0), std::nullopt);
    QCOMPARE(follows_release({TableFigure{5}}), std::nullopt);
    // A change has one between another pair, and only a change.
    QCOMPARE(in_pair({ChangeBetweenReleases{pair_2005_2017, HouseholdGroup::black}}, 0),
             std::optional(Measure{ChangeBetweenReleases{0, HouseholdGroup::black}}));
    QCOMPARE(in_pair({ChangeBetweenReleases{0, HouseholdGroup::black}}, release_pair_count), std::nullopt);
    QCOMPARE(in_pair(black, 0), std::nullopt);
    // Each of them in the catalogue, where index_of_measure finds it, in the release asked for.
    for (std::size_t index = 0; index < measures.size(); ++index) {
        QCOMPARE(index_of_measure(measures.at(index)), std::optional(index));
        for (std::size_t release = 0; release < release_count; ++release) {
            if (const std::optional<Measure> same = in_release(measures.at(index), release)) {
                QVERIFY(index_of_measure(*same));
                QCOMPARE(follows_release(*same), std::optional(release));
            }
        }
        for (std::size_t pair = 0; pair < release_pair_count; ++pair) {
            if (const std::optional<Measure> same = in_pair(measures.at(index), pair)) {
                QVERIFY(index_of_measure(*same));
                QCOMPARE(same->pair(), std::optional(pair));
            }
        }
    }
    QCOMPARE(index_of_measure({TableFigure{4}}), std::nullopt); // a separator column
}

void TestMeasures::listedForAReleaseAndAPair_data()
{
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QStringList>("households"); // the first ten rows' titles
    QTest::addColumn<QStringList>("changes");
    const QStringList changes_2005_2017{u"Yearly change of all households, ACS 2005–2009 to 2013–2017"_qs,
                                        u"Yearly change of white households, ACS 2005–2009 to 2013–2017"_qs,
                                        u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs,
                                        u"Yearly change of other-races households, ACS 2005–2009 to 2013–2017"_qs};
    QTest::newRow("the table's release, the longest pair")
        << int(release_2013_2017) << int(pair_2005_2017)
        << QStringList{u"All households, ACS 2013–2017"_qs,
                       u"White households, 2013–2017"_qs,
                       u"Black households, 2013–2017"_qs,
                       u"Other-races households, 2013–2017"_qs,
                       u"White households, share of all households, 2013–2017"_qs,
                       u"Black households, share of all households, 2013–2017"_qs,
                       u"Other-races households, share of all households, 2013–2017"_qs,
                       u"Hispanic or Latino households, share of all households, ACS 2013–2017"_qs,
                       u"Households owning their home, share of all households, ACS 2013–2017"_qs,
                       u"Black households owning their home, share of black households, ACS 2013–2017"_qs}
        << changes_2005_2017;
    QTest::newRow("the first release, a five-year pair")
        << 0 << 4
        << QStringList{u"All households, ACS 2005–2009"_qs,
                       u"White households, ACS 2005–2009"_qs,
                       u"Black households, ACS 2005–2009"_qs,
                       u"Other-races households, ACS 2005–2009"_qs,
                       u"White households, share of all households, ACS 2005–2009"_qs,
                       u"Black households, share of all households, ACS 2005–2009"_qs,
                       u"Other-races households, share of all households, ACS 2005–2009"_qs,
                       u"Hispanic or Latino households, share of all households, ACS 2005–2009"_qs,
                       u"Households owning their home, share of all households, ACS 2005–2009"_qs,
                       u"Black households owning their home, share of black households, ACS 2005–2009"_qs}
        << QStringList{u"Yearly change of all households, ACS 2006–2010 to 2011–2015"_qs,
                       u"Yearly change of white households, ACS 2006–2010 to 2011–2015"_qs,
                       u"Yearly change of black households, ACS 2006–2010 to 2011–2015"_qs,
                       u"Yearly change of other-races households, ACS 2006–2010 to 2011–2015"_qs};
}

// A chooser lists one row per group: the households, shares and tenure
// shares of the release chosen, first, and the changes of the pair chosen;
// every other measure once, in the catalogue's order.
void TestMeasures::listedForAReleaseAndAPair()
{
    QFETCH(int, release);
    QFETCH(int, pair);
    QFETCH(QStringList, households);
    QFETCH(QStringList, changes);
    const std::vector<std::size_t> listed = listed_measures(std::size_t(release), std::size_t(pair));
    QStringList titles;
    for (const std::size_t index : listed)
        titles << measure_title(measures.at(index));
    QCOMPARE(titles.first(10), households);
    QStringList listed_changes;
    for (const std::size_t index : listed) {
        if (measures.at(index).pair())
            listed_changes << measure_title(measures.at(index));
    }
    QCOMPARE(listed_changes, changes);
    // 36 figures of the table beside its households, 6 hours per household, 13
    // indicators, 7 households and shares, 3 tenure shares, 4 changes.
    QCOMPARE(listed.size(), std::size_t(36 + 6 + 13 + 7 + 3 + 4));
    QCOMPARE(std::set<std::size_t>(listed.begin(), listed.end()).size(), listed.size());
    // Each group's measures stand together, in this order.
    QStringList groups;
    for (const std::size_t index : listed) {
        if (groups.isEmpty() || groups.back() != measure_group(measures.at(index)))
            groups << measure_group(measures.at(index));
    }
    QCOMPARE(groups, (QStringList{u"Households"_qs, u"Homeownership"_qs, u"Hours, 2013–2017"_qs, u"Hours, 2008–2012"_qs,
                                  u"Growth"_qs, u"Not a growth rate"_qs, u"Money"_qs,
                                  u"Hours per household (modelled)"_qs, u"Change of households between ACS releases"_qs,
                                  u"County indices: Joint Economic Committee (published 2018)"_qs,
                                  u"County indices: Penn State NERCRD (2014)"_qs}));
}

void TestMeasures::measureTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("diverging");
    const auto row = [](const char *name, MeasureKind kind, int column, const char16_t *title, bool diverging) {
        QTest::newRow(name) << int(kind) << column << QString::fromUtf16(title) << diverging;
    };
    row("count", MeasureKind::figure, 2, u"Black households, 2013–2017", false);
    row("share", MeasureKind::share, 3, u"Other-races households, share of all households, 2013–2017", false);
    row("hours", MeasureKind::figure, 10, u"Black households, volunteering hours, 2013–2017", false);
    row("earlier hours", MeasureKind::figure, 19, u"White households, civic obligations hours, 2008–2012", false);
    row("growth", MeasureKind::figure, 37,
        u"Other-races households, growth rate of socializing hours, 2008–2012 to 2013–2017", true);
    row("money", MeasureKind::figure, 51, u"Other-races households, money value of civic obligations hours, 2013–2017",
        false);
    row("hours per household", MeasureKind::per_household, 6,
        u"All households, volunteering hours per household, 2013–2017", false);
    row("earlier hours per household", MeasureKind::per_household, 19,
        u"All households, civic obligations hours per household, 2008–2012", false);
    // Indices, centred on the US counties' mean: above or below it. Where the
    // JEC gives no year of its figures, the title says when it was published.
    row("JEC index", MeasureKind::indicator, 0, u"County social capital index, JEC, published 2018", true);
    row("JEC subindex", MeasureKind::indicator, 4, u"Collective efficacy, JEC, published 2018", true);
    row("JEC rate", MeasureKind::indicator, 5, u"Non-religious non-profits, JEC, published 2018", false);
    row("JEC rate of another year", MeasureKind::indicator, 7, u"Presidential voting rate, JEC 2012 and 2016", false);
    row("violent crime", MeasureKind::indicator, 9, u"Violent crime, JEC, published 2018", false);
    row("Penn State index", MeasureKind::indicator, 10, u"Penn State social capital index, NERCRD 2014", true);
    row("Penn State share", MeasureKind::indicator, 12, u"Voter turnout, NERCRD 2012", false);
    row("release households", MeasureKind::release_households, release_code(0, HouseholdGroup::black),
        u"Black households, ACS 2005–2009", false);
    row("release, all households", MeasureKind::release_households, release_code(5, HouseholdGroup::all),
        u"All households, ACS 2010–2014", false);
    row("release share", MeasureKind::release_share, release_code(7, HouseholdGroup::other),
        u"Other-races households, share of all households, ACS 2012–2016", false);
    // A change has a sign.
    row("change since 2005-2009", MeasureKind::release_change, release_code(pair_2005_2017, HouseholdGroup::black),
        u"Yearly change of black households, ACS 2005–2009 to 2013–2017", true);
    row("change since 2008-2012", MeasureKind::release_change, release_code(pair_2008_2017, HouseholdGroup::all),
        u"Yearly change of all households, ACS 2008–2012 to 2013–2017", true);
    row("change between two releases before the last", MeasureKind::release_change,
        release_code(7, HouseholdGroup::white), u"Yearly change of white households, ACS 2007–2011 to 2012–2016", true);
    row("Hispanic share", MeasureKind::release_tenure, tenure_code(0, TenureFigure::hispanic),
        u"Hispanic or Latino households, share of all households, ACS 2005–2009", false);
    row("owners' share", MeasureKind::release_tenure, tenure_code(release_2013_2017, TenureFigure::owners),
        u"Households owning their home, share of all households, ACS 2013–2017", false);
    row("black owners' share", MeasureKind::release_tenure, tenure_code(5, TenureFigure::black_owners),
        u"Black households owning their home, share of black households, ACS 2010–2014", false);
}

void TestMeasures::measuresSayWhatTheyAre_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("says");
    const auto row = [](const char *name, MeasureKind kind, int column, const char16_t *unit,
                        std::initializer_list<const char16_t *> says) {
        QStringList texts;
        for (const char16_t *text : says)
            texts << QString::fromUtf16(text);
        QTest::newRow(name) << int(kind) << column << QString::fromUtf16(unit) << texts;
    };
    // An index says what kind of figure it is; a general index and a voting
    // figure how far they agree with the other source's (rank correlations
    // worked out independently from data/social_capital.tsv).
    row("JEC index", MeasureKind::indicator, 0, u"index",
        {u"Joint Economic Committee, Social Capital Project, published 2018.",
         u"or the index excluding collective efficacy where that is unavailable", u"Unit: index;",
         u"higher means more social capital", u"An index built from counts and rates, not a measurement of time use.",
         u"Over the Illinois counties it agrees only weakly with Penn State social capital index, NERCRD 2014 "
         u"(ρ = 0.1967 (0.0005 to 0.3784), n = 102)."});
    row("Penn State index", MeasureKind::indicator, 10, u"index",
        {u"first principal component of four factors", u"not scaled to standard deviation 1",
         u"An index built from counts and rates",
         u"agrees only weakly with County social capital index, JEC, published 2018 (ρ = 0.1967 (0.0005 to 0.3784), "
         u"n = 102)."});
    row("JEC voting", MeasureKind::indicator, 7, u"per cent",
        {u"Joint Economic Committee, Social Capital Project, figures of 2012 and 2016.",
         u"the file does not say what it is a share of",
         u"Over the Illinois counties it agrees only weakly with Voter turnout, NERCRD 2012 (ρ = 0.34 (0.15 to 0.50), "
         u"n = 102)."});
    row("Penn State turnout", MeasureKind::indicator, 12, u"share (0 to 1)",
        {u"names neither the election nor what it is a share of",
         u"agrees only weakly with Presidential voting rate, JEC 2012 and 2016 (ρ = 0.34 (0.15 to 0.50), n = 102)."});
    row("violent crime: higher is less", MeasureKind::indicator, 9, u"per 100,000",
        {u"Violent crimes per 100,000", u"higher means more violent crime, so less social capital"});
    row("Penn State", MeasureKind::indicator, 11, u"per 1,000 people",
        {u"Penn State Northeast Regional Center for Rural Development, figures of 2014.",
         u"higher means more social capital"});
    row("hours per household", MeasureKind::per_household, 17, u"hours per household",
        {u"socializing hours over its households", u"only with the mix of race groups", u"Unit: hours per household."});
    row("hours", MeasureKind::figure, 10, u"hours", {u"Unit: hours."});
    row("share", MeasureKind::share, 2, u"share of all households",
        {u"black households over all its households",
         u"A share that rests on fewer than 100 households of the group says little: it is marked so."});
    row("release households, black: survey figures", MeasureKind::release_households,
        release_code(1, HouseholdGroup::black), u"households",
        {u"black households in the American Community Survey's 5-year release 2006–2010", u": survey figures.",
         u"Unit: households."});
    row("release households, white: estimates", MeasureKind::release_households, release_code(1, HouseholdGroup::white),
        u"households",
        {u": estimates within the bounds the survey figures set, as no source here splits the race groups"});
    row("release households, white in a period of the table", MeasureKind::release_households,
        release_code(release_2008_2012, HouseholdGroup::white), u"households",
        {u"survey or reference figures where a source splits the race groups, else estimates within the bounds"});
    row("release households, all in a period of the table", MeasureKind::release_households,
        release_code(release_2013_2017, HouseholdGroup::all), u"households",
        {u"release 2013–2017 (the years of its sample): survey figures. Unit: households."});
    row("release share", MeasureKind::release_share, release_code(2, HouseholdGroup::other), u"share of all households",
        {u"other-races households over all its households", u"release 2007–2011", u"estimates within the bounds"});
    row("change", MeasureKind::release_change, release_code(pair_2005_2017, HouseholdGroup::black), u"rate a year",
        {u"from the American Community Survey's 5-year release 2005–2009 to 2013–2017", u"continuous rate a year",
         u"÷ 8 years",
         u"Between releases that share no year of sample; without margins of error, no change is shown as "
         u"significant",
         u"A change that rests on fewer than 100 households at either end says little", u"Unit: rate a year."});
    row("change over five years", MeasureKind::release_change, release_code(pair_2008_2017, HouseholdGroup::white),
        u"rate a year",
        {u"÷ 5 years", u"from the American Community Survey's 5-year release 2008–2012 to 2013–2017",
         u"Where an end is an estimate, the change comes with the lowest and highest rates its bounds allow."});
    // A tenure share says which table it is of and what it rests on; an owners'
    // share what owning one's home says and does not.
    const char16_t *owning =
        u"Homeownership is a measured correlate of civic involvement in the literature (owners stay longer where "
        u"they live and take part more in local civic life), not a measure of social capital nor of time use.";
    row("Hispanic share", MeasureKind::release_tenure, tenure_code(3, TenureFigure::hispanic),
        u"share of all households",
        {u"householder is Hispanic or Latino, of any race",
         u"release 2008–2012 (tables B25003I and B25003): survey "
         u"figures.",
         u"A share that rests on fewer than 100 households of the group says little: it is marked so."});
    row("owners' share", MeasureKind::release_tenure, tenure_code(0, TenureFigure::owners), u"share of all households",
        {u"own their home over all its households", u"release 2005–2009 (table B25003, tenure): survey figures.",
         owning, u"Unit: share of all households."});
    row("black owners' share", MeasureKind::release_tenure, tenure_code(8, TenureFigure::black_owners),
        u"share of black households",
        {u"Of the households whose householder is black alone, those that own their home",
         u"release 2013–2017 (table B25003B): survey figures.", u"No figure where the county has no black households.",
         u"fewer than 100 black households says little", owning, u"Unit: share of black households."});
    row("growth: taken apart", MeasureKind::figure, 35, u"rate a year",
        {u"the black households' own change", u"plus the fixed minutes' change, ln(227 ⁄ 16) ⁄ 5 = +0.5305 (16 → 227 "
                                              u"minutes a household), the same in every county"});
    row("not a growth rate: what it is", MeasureKind::figure, 39, u"rate a year",
        {u"Not a growth rate: other-races households have no minutes of civic obligations in 2013–2017 (15 → 0 "
         u"minutes a household)"});
}

// Where a reader looks (the caption, the chooser's tooltips, the column header's
// tooltip), a measure says where its figures come from, their unit and which way is more.
void TestMeasures::measuresSayWhatTheyAre()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, unit);
    QFETCH(QStringList, says);
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    QCOMPARE(measure_unit(measure), unit);
    const QString description = measure_description(measure);
    for (const QString &text : says)
        QVERIFY2(description.contains(text), qPrintable(description));
    // Only an index calls itself one, and only a figure with a counterpart gives a correlation.
    const std::optional<std::size_t> indicator = measure.indicator();
    QCOMPARE(description.contains(u"An index built from"_qs), indicator && is_index(indicators.at(*indicator)));
    QCOMPARE(description.contains(u"ρ ="_qs), indicator && counterpart(*indicator).has_value());
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(model.headerData(CountyFiguresModel::figure_column, Qt::Horizontal, Qt::ToolTipRole).toString(),
             description);
}

void TestMeasures::measureGroups()
{
    QCOMPARE(measure_group(measure_from(MeasureKind::share, 3)), u"Households"_qs);
    QCOMPARE(measure_group({HouseholdsInRelease{0, HouseholdGroup::all}}), u"Households"_qs);
    QCOMPARE(measure_group({ShareInRelease{0, HouseholdGroup::white}}), u"Households"_qs);
    QCOMPARE(measure_group({TenureInRelease{0, TenureFigure::hispanic}}), u"Households"_qs);
    QCOMPARE(measure_group({TenureInRelease{4, TenureFigure::owners}}), u"Homeownership"_qs);
    QCOMPARE(measure_group({TenureInRelease{8, TenureFigure::black_owners}}), u"Homeownership"_qs);
    QCOMPARE(measure_group(measure_from(MeasureKind::per_household, 18)), u"Hours per household (modelled)"_qs);
    QCOMPARE(measure_group(measure_from(MeasureKind::indicator, 12)), u"County indices: Penn State NERCRD (2014)"_qs);
}

void TestMeasures::measureTexts()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, title);
    QFETCH(bool, diverging);
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    QVERIFY(std::ranges::find(measures, measure) != measures.end());
    QCOMPARE(measure_title(measure), title);
    QCOMPARE(is_diverging(measure), diverging);
}

void TestMeasures::measureOfColumn()
{
    for (const std::size_t column : {std::size_t(0), std::size_t(4), std::size_t(28), std::size_t(52)})
        QVERIFY(!measure_of_column(column));
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        if (const std::optional<std::size_t> column = measure.table_column())
            QCOMPARE(measure_of_column(*column), index);
        else
            QCOMPARE(measure.kind() == MeasureKind::figure, false);
    }
}

void TestMeasures::indicatorFiguresAreTheSources_data()
{
    QTest::addColumn<int>("indicator");
    for (std::size_t indicator = 0; indicator < indicator_count; ++indicator)
        QTest::addRow("%s", std::string(indicators.at(indicator).key).c_str()) << int(indicator);
}

// The model holds every county's figure of an indicator as its source has it,
// shows it as written (to seven significant digits at most) and names the source and year.
void TestMeasures::indicatorFiguresAreTheSources()
{
    QFETCH(int, indicator);
    const Measure measure = measure_from(MeasureKind::indicator, std::size_t(indicator));
    QVERIFY(std::ranges::find(measures, measure) != measures.end());
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> value = indicator_value(std::size_t(indicator), county);
        QVERIFY(value);
        QCOMPARE(model.value(county), value);
        const QModelIndex figure = model.index(int(county), CountyFiguresModel::figure_column);
        QCOMPARE(figure.data(CountyFiguresModel::sort_role).toDouble(), *value);
        const QString source = QString::fromLatin1(indicator_text(std::size_t(indicator), county));
        // On screen grouped, with the true minus: read back as the source writes it.
        const QString shown = figure.data().toString().remove(u',').replace(u'−', u'-');
        if (source.size() <= 10) // seven digits, a sign, a point and a leading 0
            QCOMPARE(shown, source);
        else
            QVERIFY2(std::abs(shown.toDouble() - *value) <= 5e-7 * std::abs(*value),
                     qPrintable(shown + u" for "_qs + source));
        QCOMPARE(model.index(int(county), CountyFiguresModel::provenance_column).data().toString(),
                 indicator_source_year(std::size_t(indicator)));
    }
}

void TestMeasures::noFigureSaysSo()
{
    // No county has gone without a figure yet; past the last county none has one.
    const Measure index = measure_from(MeasureKind::indicator, 0);
    QCOMPARE(measure_value(index, county_count), std::nullopt);
    QCOMPARE(measure_text(index, county_count), u"no figure"_qs);
    const Measure hours = measure_from(MeasureKind::per_household, 5);
    QCOMPARE(measure_value(hours, county_count), std::nullopt);
    QCOMPARE(measure_text(hours, county_count), u"no figure"_qs);
    // The releases have none past the last county either, as the table's growth rates say: "NA".
    for (const MeasureKind kind :
         {MeasureKind::release_households, MeasureKind::release_share, MeasureKind::release_change}) {
        const Measure release = measure_from(kind, release_code(0, HouseholdGroup::black));
        QCOMPARE(measure_value(release, county_count), std::nullopt);
        QCOMPARE(measure_text(release, county_count), u"NA"_qs);
    }
    for (const TenureFigure figure : tenure_figures) {
        const Measure tenure{TenureInRelease{0, figure}};
        QCOMPARE(measure_value(tenure, county_count), std::nullopt);
        QCOMPARE(measure_text(tenure, county_count), u"NA"_qs);
    }
}

void TestMeasures::hoursPerHousehold_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QString>("adams"); // as the table shows it
    QTest::newRow("socializing, 2013-2017") << 5 << 0 << false << u"1.644"_qs;
    QTest::newRow("volunteering, 2013-2017") << 6 << 1 << false << u"3.588"_qs;
    QTest::newRow("civic obligations, 2013-2017") << 7 << 2 << false << u"0.727"_qs;
    QTest::newRow("socializing, 2008-2012") << 17 << 0 << true << u"1.836"_qs;
    QTest::newRow("volunteering, 2008-2012") << 18 << 1 << true << u"2.640"_qs;
    QTest::newRow("civic obligations, 2008-2012") << 19 << 2 << true << u"1.049"_qs;
}

void TestMeasures::hoursPerHousehold()
{
    QFETCH(int, column);
    QFETCH(int, activity);
    QFETCH(bool, earlier);
    QFETCH(QString, adams);
    const Measure measure = measure_from(MeasureKind::per_household, std::size_t(column));
    QVERIFY(std::ranges::find(measures, measure) != measures.end());
    QCOMPARE(measure_period(measure), period_name(earlier ? Period::years_2008_2012 : Period::years_2013_2017));
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(model.index(0, CountyFiguresModel::figure_column).data().toString(), adams);
    const Block block = earlier ? Block::earlier_hours : Block::hours;
    for (std::size_t county = 0; county < county_count; ++county) {
        QCOMPARE(model.value(county),
                 modelled_hours_per_household(county, std::size_t(activity),
                                              earlier ? Period::years_2008_2012 : Period::years_2013_2017));
        // As good as the poorest households of the race groups it adds up.
        Origin poorest = Origin::reference;
        for (std::size_t race = 0; race < race_count; ++race)
            poorest =
                std::max(poorest, cell_origin(county_row(county), figure_column(block, race, std::size_t(activity))));
        QCOMPARE(measure_origin(measure, county), std::optional<Origin>(poorest));
        // Worked out from the counts, not a count itself.
        const QString derived = poorest == Origin::reference ? u"derived: reference figure"_qs
                                : poorest == Origin::survey  ? u"derived: survey figure"_qs
                                                             : u"derived: estimate"_qs;
        QCOMPARE(model.index(int(county), CountyFiguresModel::provenance_column).data().toString(), derived);
    }
}

void TestMeasures::shares()
{
    const std::size_t cook = county_named("Cook");
    const double households = 1192408.0 + 465032.0 + 299121.0;
    QCOMPARE(measure_value(measure_from(MeasureKind::share, 1), cook).value(), 1192408.0 / households);
    QCOMPARE(measure_text(measure_from(MeasureKind::share, 1), cook), QStringLiteral("60.9 %"));
    // Calhoun has no black households: a share of 0, not "no figure".
    QCOMPARE(measure_value(measure_from(MeasureKind::share, 2), county_named("Calhoun")), std::optional<double>(0.0));
    // The three shares of every county add up to the whole.
    for (std::size_t county = 0; county < county_count; ++county) {
        double sum = 0;
        for (std::size_t column = 1; column <= 3; ++column)
            sum += measure_value(measure_from(MeasureKind::share, column), county).value();
        QVERIFY(qFuzzyCompare(sum, 1.0));
    }
}

void TestMeasures::formattedValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const int figure = int(MeasureKind::figure);
    QTest::newRow("count") << figure << 1 << 1192408.0 << QStringLiteral("1,192,408");
    QTest::newRow("hours, decimal") << figure << 5 << 2489.2 << QStringLiteral("2,489.2");
    QTest::newRow("money") << figure << 49 << 157.0 << QStringLiteral("$157");
    // Rates to the table's two decimals, every one of them, the direction written out.
    QTest::newRow("growth, a decline") << figure << 31 << -0.1 << u"\u22120.10"_qs;
    QTest::newRow("growth, two decimals") << figure << 39 << -2.23 << u"\u22122.23"_qs;
    QTest::newRow("growth, a rise") << figure << 30 << 0.07 << u"+0.07"_qs;
    QTest::newRow("growth, none") << figure << 29 << -0.0 << QStringLiteral("0.00");
    QTest::newRow("share") << int(MeasureKind::share) << 1 << 0.6095 << QStringLiteral("61.0 %");
    QTest::newRow("share below 1 %") << int(MeasureKind::share) << 2 << 0.0024 << QStringLiteral("0.24 %");
    const int per_household = int(MeasureKind::per_household);
    QTest::newRow("hours per household") << per_household << 6 << 3.58785 << QStringLiteral("3.588");
    const int indicator = int(MeasureKind::indicator);
    QTest::newRow("index") << indicator << 0 << -1.238661 << u"\u22121.24"_qs;
    QTest::newRow("share of people") << indicator << 12 << 0.6775657486938812 << QStringLiteral("0.68");
    QTest::newRow("per cent") << indicator << 7 << 61.22 << QStringLiteral("61.2");
    QTest::newRow("per 100,000") << indicator << 9 << 1613.3 << QStringLiteral("1,613");
    // A legend's class bound just below 0 reads as no figure at all, not "-0.00".
    QTest::newRow("index just below 0") << indicator << 10 << -0.001 << QStringLiteral("0.00");
    QTest::newRow("rate just below 0") << indicator << 7 << -0.004 << QStringLiteral("0.00");
    QTest::newRow("rate below 0") << indicator << 7 << -0.04 << u"\u22120.04"_qs;
    const auto black = int(release_code(0, HouseholdGroup::black));
    QTest::newRow("release households") << int(MeasureKind::release_households) << black << 1366.0
                                        << QStringLiteral("1,366");
    QTest::newRow("release share") << int(MeasureKind::release_share) << black << 0.3694 << QStringLiteral("36.9 %");
    QTest::newRow("release share below 1 %")
        << int(MeasureKind::release_share) << black << 0.00056 << QStringLiteral("0.06 %");
    // A change: four decimals, the direction written out, no "−0.0000".
    const int change = int(MeasureKind::release_change);
    QTest::newRow("change") << change << black << -0.052434 << u"\u22120.0524"_qs;
    QTest::newRow("change on a step") << change << black << 0.01 << u"+0.0100"_qs;
    QTest::newRow("change just below 0") << change << black << -0.00001 << QStringLiteral("0.0000");
    const int tenure = int(MeasureKind::release_tenure);
    QTest::newRow("tenure share") << tenure << int(tenure_code(0, TenureFigure::owners)) << 0.5685
                                  << QStringLiteral("56.9 %");
    QTest::newRow("tenure share below 1 %")
        << tenure << int(tenure_code(0, TenureFigure::hispanic)) << 0.00534 << QStringLiteral("0.53 %");
}

void TestMeasures::formattedValues()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(format_measure_value(measure_from(MeasureKind(kind), std::size_t(column)), value), text);
}

void TestMeasures::growthRatesTellCountiesApart_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("at_least"); // distinct figures and ranks
    QTest::newRow("white socializing") << 29 << 20;
    QTest::newRow("white volunteering") << 30 << 20;
    QTest::newRow("other-races socializing") << 37 << 20;
}

// Worked out from the unrounded hours, growth rates seldom tie: the stored
// two decimals put whole columns into a handful of figures.
void TestMeasures::growthRatesTellCountiesApart()
{
    QFETCH(int, column);
    QFETCH(int, at_least);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure_from(MeasureKind::figure, std::size_t(column)));
    std::set<QString> texts;
    std::set<int> ranks;
    std::set<QString> stored;
    for (int row = 0; row < int(county_count); ++row) {
        const QString text = model.index(row, CountyFiguresModel::figure_column).data().toString();
        texts.insert(text);
        stored.insert(text.section(u' ', 0, 0));
        ranks.insert(model.index(row, CountyFiguresModel::rank_column).data(CountyFiguresModel::sort_role).toInt());
        // The stored rate to two decimals, signed, then the yearly change in per cent.
        static const QRegularExpression shape(
            u"^(0\\.00|[+−]\\d+\\.\\d\\d) \\(([+−]\\d+\\.\\d\\d?|0\\.0) % a year\\)$"_qs);
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
    }
    // Adams: white households 25,576 → 26,035 at the fixed minutes of each period, worked by hand.
    const QStringList adams{u"−0.02 (−1.9 % a year)"_qs, u"+0.07 (+6.8 % a year)"_qs};
    if (column == 29 || column == 30)
        QCOMPARE(model.index(0, CountyFiguresModel::figure_column).data().toString(), adams.at(column - 29));
    QVERIFY2(int(texts.size()) >= at_least, qPrintable(QString::number(texts.size())));
    QVERIFY2(int(ranks.size()) >= at_least, qPrintable(QString::number(ranks.size())));
    qInfo("%zu distinct figures and %zu ranks, from %zu stored rates", texts.size(), ranks.size(), stored.size());
}

// The model holds each release's households and shares as release_households
// gives them, says where each comes from, and shows them as the table shows counts.
void TestMeasures::releaseFiguresAreTheReleases()
{
    CountyFiguresModel model(nullptr);
    for (std::size_t release = 0; release < release_count; ++release) {
        for (const HouseholdGroup group :
             {HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other}) {
            model.set_measure({HouseholdsInRelease{release, group}});
            for (std::size_t county = 0; county < county_count; ++county) {
                const ReleaseHouseholds households = release_households(county, release, group);
                QCOMPARE(model.value(county), std::optional(double(households.count)));
                const QModelIndex figure = model.index(int(county), CountyFiguresModel::figure_column);
                QCOMPARE(figure.data().toString(), QLocale(QLocale::English).toString(qlonglong(households.count)));
                QCOMPARE(model.index(int(county), CountyFiguresModel::provenance_column).data().toString(),
                         origin_name(households.origin));
                // All and black households are survey figures in every county and release.
                if (group == HouseholdGroup::all || group == HouseholdGroup::black)
                    QCOMPARE(households.origin, Origin::survey);
            }
        }
        // The race groups' shares make the whole of every county that has households.
        for (std::size_t county = 0; county < county_count; ++county) {
            double sum = 0;
            for (const HouseholdGroup group : {HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other}) {
                const Measure share{ShareInRelease{release, group}};
                sum += measure_value(share, county).value();
                QCOMPARE(measure_provenance(share, county),
                         origin_name(release_households(county, release, group).origin));
            }
            QVERIFY2(std::abs(sum - 1) < 1e-12, qPrintable(county_short_name(county)));
        }
    }
}

void TestMeasures::releaseChanges_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("provenance");
    QTest::addColumn<QString>("note");
    // 1,366 black households in 2005-2009 and 898 in 2013-2017: ln(898 ÷ 1,366) ÷ 8.
    QTest::newRow("Alexander, black, over 8 years")
        << u"Alexander"_qs << int(pair_2005_2017) << int(HouseholdGroup::black) << u"−0.0524 (−5.1 % a year)"_qs
        << u"derived: survey figure"_qs << QString();
    // 2,187 (an estimate whose bounds are its figure) to 1,524 (a reference figure): ln(1,524 ÷ 2,187) ÷ 8.
    QTest::newRow("Alexander, white, an estimate against a reference figure")
        << u"Alexander"_qs << int(pair_2005_2017) << int(HouseholdGroup::white) << u"−0.0451 (−4.4 % a year)"_qs
        << u"derived: estimate"_qs << u"an estimate set against a reference figure"_qs;
    // 4 to 24: ln 6 ÷ 8 = 0.2240, e^0.2240 − 1 = 25.1 %.
    QTest::newRow("Hancock, black, on 4 and 24 households")
        << u"Hancock"_qs << int(pair_2005_2017) << int(HouseholdGroup::black) << u"+0.2240 (+25.1 % a year)"_qs
        << u"derived: survey figure"_qs << u"4 and 24 households: too few to mean much"_qs;
    // 100 (82 to 275) to 229 (215 to 402) other-races households over 5 years: ln(229 ÷ 100) ÷ 5 =
    // 0.1657; lowest ln(215 ÷ 275) ÷ 5 = −0.0492, highest ln(402 ÷ 82) ÷ 5 = +0.3179. 100 is not too few.
    QTest::newRow("Clinton, other races, 100 households: not too few, the direction not known")
        << u"Clinton"_qs << int(pair_2008_2017) << int(HouseholdGroup::other) << u"+0.1657 (+18.0 % a year)"_qs
        << u"derived: estimate"_qs << u"bounds −0.0492 to +0.3179: direction not known"_qs;
    // 99 to 48 black households, ln(48 ÷ 99) ÷ 5: too few at both ends.
    QTest::newRow("Lawrence, black, 99 households")
        << u"Lawrence"_qs << int(pair_2008_2017) << int(HouseholdGroup::black) << u"−0.1448 (−13.5 % a year)"_qs
        << u"derived: survey figure"_qs << u"99 and 48 households: too few to mean much"_qs;
}

// A change is the continuous rate a year between its releases, to four
// decimals beside the yearly change in per cent, as good as the poorer of its
// ends; its note under it the households where too few, the rates its ends'
// bounds allow where they differ from its own, and what it sets against what.
void TestMeasures::releaseChanges()
{
    QFETCH(QString, county);
    QFETCH(int, pair);
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, provenance);
    QFETCH(QString, note);
    const std::size_t index = county_named(county.toStdString());
    const Measure measure{ChangeBetweenReleases{std::size_t(pair), HouseholdGroup(group)}};
    QCOMPARE(measure_text(measure, index), text);
    QCOMPARE(measure_provenance(measure, index), provenance);
    // The table's figure, with its note under it where there is one.
    CountyFiguresModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_measure(measure);
    QCOMPARE(model.index(int(index), CountyFiguresModel::figure_column).data().toString(),
             note.isEmpty() ? text : text + u'\n' + note);

    // Every county's, every pair's: the rate of households_change, "NA" where a group has none at an end.
    int without = 0;
    for (std::size_t c = 0; c < county_count; ++c) {
        for (std::size_t between = 0; between < release_pair_count; ++between) {
            const Measure each{ChangeBetweenReleases{between, HouseholdGroup::black}};
            const std::optional<ChangeRate> rate =
                households_change(c, release_pairs.at(between), HouseholdGroup::black)->rate();
            QCOMPARE(measure_value(each, c), rate ? std::optional(rate->rate) : std::nullopt);
            if (!rate) {
                QCOMPARE(measure_text(each, c), u"NA"_qs);
                ++without;
            } else {
                static const QRegularExpression shape(
                    u"^([+−]\\d\\.\\d{4}|0\\.0000) \\(([+−]\\d+\\.\\d\\d?|0\\.0) % a year\\)$"_qs);
                QVERIFY2(shape.match(measure_text(each, c)).hasMatch(), qPrintable(measure_text(each, c)));
            }
            const ReleasePair &releases = release_pairs.at(between);
            const Origin poorer = std::max(release_households(c, releases.earlier, HouseholdGroup::white).origin,
                                           release_households(c, releases.later, HouseholdGroup::white).origin);
            QCOMPARE(measure_origin({ChangeBetweenReleases{between, HouseholdGroup::white}}, c), std::optional(poorer));
        }
    }
    // Some counties had no black households in one of the releases.
    QVERIFY(without > 0);
}

void TestMeasures::fewHouseholdsAtTheEdge_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("few");
    QTest::addColumn<QString>("said");
    const int share = int(MeasureKind::release_share);
    const int change = int(MeasureKind::release_change);
    // Iroquois's 99 black households in 2011-2015; Clinton's 100 other-races households in 2008-2012.
    QTest::newRow("a share on 99") << u"Iroquois"_qs << share << int(release_code(6, HouseholdGroup::black)) << true
                                   << u"rests on 99 households: too few for the share to mean much"_qs;
    QTest::newRow("a share on 100") << u"Clinton"_qs << share << int(release_code(3, HouseholdGroup::other)) << false
                                    << QString();
    QTest::newRow("a change from 100") << u"Clinton"_qs << change
                                       << int(release_code(pair_2008_2017, HouseholdGroup::other)) << false
                                       << QString();
    QTest::newRow("a change from 99") << u"Lawrence"_qs << change
                                      << int(release_code(pair_2008_2017, HouseholdGroup::black)) << true
                                      << u"rests on 99 and 48 households: too few for the change to mean much"_qs;
    QTest::newRow("Hancock's black households, 4 and 24")
        << u"Hancock"_qs << change << int(release_code(pair_2005_2017, HouseholdGroup::black)) << true
        << u"rests on 4 and 24 households: too few for the change to mean much"_qs;
    // The table's own share of 2013-2017, Hancock's 24 black households.
    QTest::newRow("the table's share on 24") << u"Hancock"_qs << int(MeasureKind::share) << 2 << true
                                             << u"rests on 24 households: too few for the share to mean much"_qs;
    // A count is what it is: only a change or a share rests on few.
    QTest::newRow("a count of 4") << u"Hancock"_qs << int(MeasureKind::release_households)
                                  << int(release_code(0, HouseholdGroup::black)) << false << QString();
    // Black owners rest on the black households: Iroquois's 99 in 2011-2015
    // (42 owners); Hispanic householders on themselves: Jefferson's 99.
    const int tenure = int(MeasureKind::release_tenure);
    QTest::newRow("black owners of 99") << u"Iroquois"_qs << tenure << int(tenure_code(6, TenureFigure::black_owners))
                                        << true << u"rests on 99 households: too few for the share to mean much"_qs;
    QTest::newRow("black owners of 114") << u"Iroquois"_qs << tenure << int(tenure_code(0, TenureFigure::black_owners))
                                         << false << QString();
    QTest::newRow("Hispanic householders, 99")
        << u"Jefferson"_qs << tenure << int(tenure_code(6, TenureFigure::hispanic)) << true
        << u"rests on 99 households: too few for the share to mean much"_qs;
    // Owners of all households rest on all of them: Hancock's 7,523, never few.
    QTest::newRow("owners of all households")
        << u"Hancock"_qs << tenure << int(tenure_code(release_2013_2017, TenureFigure::owners)) << false << QString();
}

// Fewer than 100 households at either end of a change, or behind a share,
// and the figure says so; 100 is enough. A county left out of the ranking
// keeps its figure and has no rank.
void TestMeasures::fewHouseholdsAtTheEdge()
{
    QFETCH(QString, county);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(bool, few);
    QFETCH(QString, said);
    const std::size_t index = county_named(county.toStdString());
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(code));
    QCOMPARE(rests_on_few(measure, index), few);
    QCOMPARE(few_households_words(measure, index), said);
    CountyFiguresModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_measure(measure);
    const QString figure = model.index(int(index), CountyFiguresModel::figure_column).data().toString();
    const QString spoken =
        model.index(int(index), CountyFiguresModel::figure_column).data(Qt::AccessibleTextRole).toString();
    QCOMPARE(spoken.endsWith(u"; "_qs + said), few);
    QVERIFY(model.index(int(index), CountyFiguresModel::rank_column).data().toString() != left_out_text());
    model.set_leaving_out_few(true);
    QCOMPARE(model.index(int(index), CountyFiguresModel::figure_column).data().toString(), figure);
    QCOMPARE(model.index(int(index), CountyFiguresModel::rank_column).data().toString() == left_out_text(), few);
    QCOMPARE(model.left_out(index), few);
    // Ranked among those left: the greatest figure of the rest is first.
    std::optional<double> greatest;
    for (std::size_t c = 0; c < county_count; ++c) {
        if (model.value(c) && !rests_on_few(measure, c))
            greatest = std::max(greatest.value_or(*model.value(c)), *model.value(c));
    }
    for (int row = 0; row < int(county_count); ++row) {
        if (model.value(std::size_t(row)) == greatest && !rests_on_few(measure, std::size_t(row)))
            QCOMPARE(model.index(row, CountyFiguresModel::rank_column).data().toString(), u"1"_qs);
    }
}

// The latest release is the table's period: its race groups' households and
// shares are the same figures, from the same sources, and the table's stand
// for them; its total is the table's three together.
void TestMeasures::tenureShares_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("text"); // the table's cell, its note under it
    QTest::addColumn<bool>("none_in_the_survey");
    const auto row = [](const char *name, const char16_t *county, std::size_t release, TenureFigure figure,
                        const char16_t *text, bool none) {
        QTest::newRow(name) << QString::fromUtf16(county) << int(release) << int(figure) << QString::fromUtf16(text)
                            << none;
    };
    // From data/release_tenure.tsv. Cook 2013-2017: 348,061 Hispanic or Latino
    // householders, 1,112,383 owners of 1,956,561 households, 184,957 owners
    // of 465,032 black households.
    row("Cook 2013-2017, Hispanic", u"Cook", 8, TenureFigure::hispanic, u"17.8 %", false);
    row("Cook 2013-2017, owners", u"Cook", 8, TenureFigure::owners, u"56.9 %", false);
    row("Cook 2013-2017, black owners", u"Cook", 8, TenureFigure::black_owners, u"39.8 %", false);
    // 2005-2009: 305,245 and 1,179,389 of 1,941,417; 204,050 of 476,800.
    row("Cook 2005-2009, Hispanic", u"Cook", 0, TenureFigure::hispanic, u"15.7 %", false);
    row("Cook 2005-2009, owners", u"Cook", 0, TenureFigure::owners, u"60.7 %", false);
    row("Cook 2005-2009, black owners", u"Cook", 0, TenureFigure::black_owners, u"42.8 %", false);
    // Alexander 2013-2017: 13 and 1,714 of 2,432; 469 of 898.
    row("Alexander 2013-2017, Hispanic on 13", u"Alexander", 8, TenureFigure::hispanic,
        u"0.53 %\n13 households: too few to mean much", false);
    row("Alexander 2013-2017, owners", u"Alexander", 8, TenureFigure::owners, u"70.5 %", false);
    row("Alexander 2013-2017, black owners", u"Alexander", 8, TenureFigure::black_owners, u"52.2 %", false);
    // 2005-2009: none of 3,603 Hispanic or Latino; 2,581 owners; 656 of 1,366.
    row("Alexander 2005-2009, no Hispanic householder", u"Alexander", 0, TenureFigure::hispanic,
        u"0.00 %\n0 households: too few to mean much", true);
    row("Alexander 2005-2009, owners", u"Alexander", 0, TenureFigure::owners, u"71.6 %", false);
    row("Alexander 2005-2009, black owners", u"Alexander", 0, TenureFigure::black_owners, u"48.0 %", false);
    // Calhoun has no black households: no share of them, nor a note on it.
    row("Calhoun 2013-2017, no black households", u"Calhoun", 8, TenureFigure::black_owners, u"NA", false);
    // Hancock's 24 black households all own their home.
    row("Hancock 2013-2017, 24 of 24 black households", u"Hancock", 8, TenureFigure::black_owners,
        u"100.0 %\n24 households: too few to mean much", false);
}

// A tenure share as the overview's table shows it, with the note on the few
// households it rests on, a survey figure everywhere, the survey's nought of
// Hispanic or Latino householders a class of its own.
void TestMeasures::tenureShares()
{
    QFETCH(QString, county);
    QFETCH(int, release);
    QFETCH(int, figure);
    QFETCH(QString, text);
    QFETCH(bool, none_in_the_survey);
    const std::size_t index = county_named(county.toStdString());
    const Measure measure{TenureInRelease{std::size_t(release), TenureFigure(figure)}};
    CountyFiguresModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_measure(measure);
    QCOMPARE(model.index(int(index), CountyFiguresModel::figure_column).data().toString(), text);
    QCOMPARE(model.index(int(index), CountyFiguresModel::provenance_column).data().toString(), u"survey figure"_qs);
    QCOMPARE(none_in_survey(measure, index), none_in_the_survey);
    QCOMPARE(measure_origin(measure, index), std::optional(Origin::survey));
}

void TestMeasures::latestReleaseIsTheTables()
{
    for (std::size_t county = 0; county < county_count; ++county) {
        for (std::size_t race = 0; race < race_count; ++race) {
            const ReleaseHouseholds counted = release_households(county, release_2013_2017, race_group(race));
            QCOMPARE(measure_value({TableFigure{1 + race}}, county), std::optional(double(counted.count)));
            QCOMPARE(measure_origin({TableFigure{1 + race}}, county), std::optional(counted.origin));
            QCOMPARE(measure_value({HouseholdShare{race}}, county),
                     measure_value({ShareInRelease{release_2013_2017, race_group(race)}}, county));
            QCOMPARE(index_of_measure({HouseholdsInRelease{release_2013_2017, race_group(race)}}), std::nullopt);
        }
        double table_total = 0;
        for (std::size_t race = 0; race < race_count; ++race)
            table_total += measure_value({TableFigure{1 + race}}, county).value();
        QCOMPARE(measure_value({HouseholdsInRelease{release_2013_2017, HouseholdGroup::all}}, county),
                 std::optional(table_total));
    }
}

QTEST_MAIN(TestMeasures)
#include "test_measures.moc"
