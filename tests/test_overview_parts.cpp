// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview's parts on their own: its measures, its colour scales, and the
// table model with its sorting.
#include "colour_scale.h"
#include "county_figures_model.h"
#include "county_sheet.h"
#include "county_sort_model.h"
#include "county_table.h"
#include "figure_value.h"
#include "figure_words.h"
#include "hours_per_household.h"
#include "map_legend.h"
#include "measures.h"
#include "overview_fixture.h"
#include "social_capital.h"

#include <QAccessible>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

namespace {

// Relative luminance (WCAG), a measure of lightness that viridis rises in steadily.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The figures a sorted column shows, top to bottom, as the model gives them to sort.
QVariantList sorted_values(const CountySortModel &sorted, int column)
{
    QVariantList values;
    for (int row = 0; row < sorted.rowCount(); ++row)
        values << sorted.index(row, column).data(CountyFiguresModel::sort_role);
    return values;
}

// A measure by its kind and the table column it reads: a figure's own, a
// share's count, the white households' hours of an activity for hours per
// household (5-7 or 17-19); for an indicator, its index.
Measure measure_from(MeasureKind kind, std::size_t column)
{
    switch (kind) {
    case MeasureKind::figure: return {TableFigure{column}};
    case MeasureKind::share: return {HouseholdShare{column - 1}};
    case MeasureKind::per_household:
        return {ModelledHours{(column - 5) % 12, column >= 17 ? Period::years_2008_2012 : Period::years_2013_2017}};
    case MeasureKind::indicator: return {IndicatorFigure{column}};
    }
    return {};
}

} // namespace

class TestOverviewParts : public QObject
{
    Q_OBJECT

private slots:
    void everyFigureColumnIsAMeasure();
    void measureTexts_data();
    void measureTexts();
    void measuresSayWhatTheyAre_data();
    void measuresSayWhatTheyAre();
    void measureGroups();
    void measureOfColumn();
    void indicatorFiguresAreTheSources_data();
    void indicatorFiguresAreTheSources();
    void noFigureSaysSo();
    void provenanceSaysWhatIsDerived_data();
    void provenanceSaysWhatIsDerived();
    void hoursPerHousehold_data();
    void hoursPerHousehold();
    void shares();
    void formattedValues_data();
    void formattedValues();
    void scaleEndpointsAndCentre_data();
    void scaleEndpointsAndCentre();
    void sequentialScaleDarkensSteadily();
    void quantileClasses_data();
    void quantileClasses();
    void divergingClassesSplitAtZero();
    void classesKeepExtremesApart_data();
    void classesKeepExtremesApart();
    void growthPercent_data();
    void growthPercent();
    void growthRatesTellCountiesApart_data();
    void growthRatesTellCountiesApart();
    void legendListsGreatestFirst();
    void labelsOnlyWhereTheyFit_data();
    void labelsOnlyWhereTheyFit();
    void ranks_data();
    void ranks();
    void sortsAsNumbersWithoutFigureLast_data();
    void sortsAsNumbersWithoutFigureLast();
    void tiesKeepTableOrder_data();
    void tiesKeepTableOrder();
    void countiesWithoutBlackHouseholdsInTableOrder();
    void countiesSortInFilingOrder();
    void measureChangeKeepsRowsAndSorts();
};

void TestOverviewParts::everyFigureColumnIsAMeasure()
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
        case MeasureKind::indicator: QCOMPARE(measure.block(), std::optional<Block>()); break;
        }
        QCOMPARE(measure.from_table(), measure.kind() != MeasureKind::indicator);
    }
}

void TestOverviewParts::measureTexts_data()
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
    // Standardized on the US counties: above or below their mean.
    row("JEC index", MeasureKind::indicator, 0, u"County social capital index, JEC 2018", true);
    row("JEC rate", MeasureKind::indicator, 5, u"Non-religious non-profits, JEC 2018", false);
    row("JEC rate of another year", MeasureKind::indicator, 7, u"Presidential voting rate, JEC 2012 and 2016", false);
    row("violent crime", MeasureKind::indicator, 9, u"Violent crime, JEC 2018", false);
    row("Penn State index", MeasureKind::indicator, 10, u"Penn State social capital index, NERCRD 2014", true);
    row("Penn State share", MeasureKind::indicator, 12, u"Voter turnout, NERCRD 2012", false);
}

void TestOverviewParts::measuresSayWhatTheyAre_data()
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
    row("JEC index", MeasureKind::indicator, 0, u"standardized index (mean 0)",
        {u"Joint Economic Committee, Social Capital Project, 2018.", u"first principal component",
         u"Unit: standardized index (mean 0)", u"higher means more social capital"});
    row("violent crime: higher is less", MeasureKind::indicator, 9, u"per 100,000 people",
        {u"Violent crimes reported per 100,000 residents.",
         u"higher means more violent crime, so less social capital"});
    row("Penn State", MeasureKind::indicator, 11, u"per 1,000 people",
        {u"Penn State Northeast Regional Center for Rural Development, 2014.", u"higher means more social capital"});
    row("hours per household", MeasureKind::per_household, 17, u"hours per household",
        {u"socializing hours over its households", u"only with the mix of race groups", u"Unit: hours per household."});
    row("hours", MeasureKind::figure, 10, u"hours", {u"Unit: hours."});
    row("share", MeasureKind::share, 2, u"share of all households", {u"black households over all its households"});
}

// Where a reader looks (the caption, the chooser's tooltips, the column header's
// tooltip), a measure says where its figures come from, their unit and which way is more.
void TestOverviewParts::measuresSayWhatTheyAre()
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
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(model.headerData(CountyFiguresModel::figure_column, Qt::Horizontal, Qt::ToolTipRole).toString(),
             description);
}

void TestOverviewParts::measureGroups()
{
    // Each group's measures stand together, in this order.
    QStringList groups;
    for (const Measure &measure : measures) {
        if (groups.isEmpty() || groups.back() != measure_group(measure))
            groups << measure_group(measure);
    }
    QCOMPARE(groups,
             (QStringList{u"Households"_qs, u"Hours, 2013–2017"_qs, u"Hours, 2008–2012"_qs, u"Growth"_qs,
                          u"Not a growth rate"_qs, u"Money"_qs, u"Hours per household (modelled)"_qs,
                          u"Measured: Joint Economic Committee (2018)"_qs, u"Measured: Penn State NERCRD (2014)"_qs}));
    QCOMPARE(measure_group(measure_from(MeasureKind::share, 3)), u"Households"_qs);
    QCOMPARE(measure_group(measure_from(MeasureKind::per_household, 18)), u"Hours per household (modelled)"_qs);
    QCOMPARE(measure_group(measure_from(MeasureKind::indicator, 12)), u"Measured: Penn State NERCRD (2014)"_qs);
}

void TestOverviewParts::measureTexts()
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

void TestOverviewParts::measureOfColumn()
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

void TestOverviewParts::indicatorFiguresAreTheSources_data()
{
    QTest::addColumn<int>("indicator");
    for (std::size_t indicator = 0; indicator < indicator_count; ++indicator)
        QTest::addRow("%s", std::string(indicators.at(indicator).key).c_str()) << int(indicator);
}

// The model holds every county's figure of an indicator as its source has it,
// shows it as written (to seven significant digits at most) and names the source and year.
void TestOverviewParts::indicatorFiguresAreTheSources()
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
        const QString shown = figure.data().toString();
        if (source.size() <= 10) // seven digits, a sign, a point and a leading 0
            QCOMPARE(shown, source);
        else
            QVERIFY2(std::abs(shown.toDouble() - *value) <= 5e-7 * std::abs(*value),
                     qPrintable(shown + u" for "_qs + source));
        QCOMPARE(model.index(int(county), CountyFiguresModel::provenance_column).data().toString(),
                 indicator_source_year(std::size_t(indicator)));
    }
}

void TestOverviewParts::noFigureSaysSo()
{
    // No county has gone without a figure yet; past the last county none has one.
    const Measure index = measure_from(MeasureKind::indicator, 0);
    QCOMPARE(measure_value(index, county_count), std::nullopt);
    QCOMPARE(measure_text(index, county_count), u"no figure"_qs);
    const Measure hours = measure_from(MeasureKind::per_household, 5);
    QCOMPARE(measure_value(hours, county_count), std::nullopt);
    QCOMPARE(measure_text(hours, county_count), u"no figure"_qs);
}

void TestOverviewParts::provenanceSaysWhatIsDerived_data()
{
    QTest::addColumn<QByteArray>("county");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("provenance");
    const auto row = [](const char *name, const char *county, MeasureKind kind, int column, const char16_t *said) {
        QTest::newRow(name) << QByteArray(county) << int(kind) << column << QString::fromUtf16(said);
    };
    // From data/county_provenance.tsv. Cook: every count a reference figure.
    row("Cook, white households", "Cook", MeasureKind::figure, 1, u"reference figure");
    row("Cook, white share", "Cook", MeasureKind::share, 1, u"reference figure");
    row("Cook, white socializing hours", "Cook", MeasureKind::figure, 5, u"derived: reference figure");
    row("Cook, black money", "Cook", MeasureKind::figure, 45, u"derived: reference figure");
    row("Cook, volunteering per household", "Cook", MeasureKind::per_household, 6, u"derived: reference figure");
    // Lake: every count a survey figure.
    row("Lake, black households", "Lake", MeasureKind::figure, 2, u"survey figure");
    row("Lake, black volunteering hours", "Lake", MeasureKind::figure, 10, u"derived: survey figure");
    row("Lake, other-races growth", "Lake", MeasureKind::figure, 37, u"derived: survey figure");
    row("Lake, socializing per household", "Lake", MeasureKind::per_household, 5, u"derived: survey figure");
    // Woodford: white and other-races counts estimated, black a survey figure.
    row("Woodford, white households", "Woodford", MeasureKind::figure, 1, u"estimate");
    row("Woodford, other-races share", "Woodford", MeasureKind::share, 3, u"estimate");
    row("Woodford, black households", "Woodford", MeasureKind::figure, 2, u"survey figure");
    row("Woodford, white money", "Woodford", MeasureKind::figure, 41, u"derived: estimate");
    row("Woodford, black money", "Woodford", MeasureKind::figure, 45, u"derived: survey figure");
    row("Woodford, volunteering per household", "Woodford", MeasureKind::per_household, 6, u"derived: estimate");
    // Brown: reference counts in 2013-2017, white estimated in 2008-2012; a
    // growth rate rests on the poorer of the two periods.
    row("Brown, white households", "Brown", MeasureKind::figure, 1, u"reference figure");
    row("Brown, white hours 2013-2017", "Brown", MeasureKind::figure, 5, u"derived: reference figure");
    row("Brown, white hours 2008-2012", "Brown", MeasureKind::figure, 17, u"derived: estimate");
    row("Brown, white growth", "Brown", MeasureKind::figure, 29, u"derived: estimate");
    row("Brown, black growth", "Brown", MeasureKind::figure, 33, u"derived: survey figure");
    row("Brown, per household 2013-2017", "Brown", MeasureKind::per_household, 5, u"derived: reference figure");
    row("Brown, per household 2008-2012", "Brown", MeasureKind::per_household, 17, u"derived: estimate");
    // A measured indicator's provenance is its source and year.
    row("Cook, JEC index", "Cook", MeasureKind::indicator, 0, u"JEC 2018");
    row("Cook, Penn State index", "Cook", MeasureKind::indicator, 10, u"NERCRD 2014");
}

// A count says where it comes from; a figure worked out from counts says it is
// derived, and from what. The table's provenance column and the copied table
// say the same.
void TestOverviewParts::provenanceSaysWhatIsDerived()
{
    QFETCH(QByteArray, county);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, provenance);
    const std::size_t index = county_named(county.toStdString());
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    QCOMPARE(measure_provenance(measure, index), provenance);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(model.index(int(index), CountyFiguresModel::provenance_column).data().toString(), provenance);
    if (measure.kind() != MeasureKind::figure)
        return;
    // The copy's column headed with the figure's title, then ", provenance".
    const std::array counties{index};
    const QStringList lines = county_sheet(counties).split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const qsizetype at = header.indexOf(figure_title(std::size_t(column)) + u", provenance"_qs);
    QVERIFY(at > 0);
    QCOMPARE(lines.at(1).split(u'\t').at(at), provenance);
}

void TestOverviewParts::hoursPerHousehold_data()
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

void TestOverviewParts::hoursPerHousehold()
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

void TestOverviewParts::shares()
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

void TestOverviewParts::formattedValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const int figure = int(MeasureKind::figure);
    QTest::newRow("count") << figure << 1 << 1192408.0 << QStringLiteral("1,192,408");
    QTest::newRow("hours, decimal") << figure << 5 << 2489.2 << QStringLiteral("2,489.2");
    QTest::newRow("money") << figure << 49 << 157.0 << QStringLiteral("$157");
    QTest::newRow("growth, as stored") << figure << 31 << -0.1 << QStringLiteral("-0.1");
    QTest::newRow("growth, two decimals") << figure << 39 << -2.23 << QStringLiteral("-2.23");
    QTest::newRow("growth, none") << figure << 29 << -0.0 << QStringLiteral("0");
    QTest::newRow("share") << int(MeasureKind::share) << 1 << 0.6095 << QStringLiteral("61.0 %");
    QTest::newRow("share below 1 %") << int(MeasureKind::share) << 2 << 0.0024 << QStringLiteral("0.24 %");
    const int per_household = int(MeasureKind::per_household);
    QTest::newRow("hours per household") << per_household << 6 << 3.58785 << QStringLiteral("3.588");
    const int indicator = int(MeasureKind::indicator);
    QTest::newRow("index") << indicator << 0 << -1.238661 << QStringLiteral("-1.24");
    QTest::newRow("share of people") << indicator << 12 << 0.6775657486938812 << QStringLiteral("0.68");
    QTest::newRow("per cent") << indicator << 7 << 61.22 << QStringLiteral("61.2");
    QTest::newRow("per 100,000") << indicator << 9 << 1613.3 << QStringLiteral("1,613");
}

void TestOverviewParts::formattedValues()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(format_measure_value(measure_from(MeasureKind(kind), std::size_t(column)), value), text);
}

void TestOverviewParts::scaleEndpointsAndCentre_data()
{
    QTest::addColumn<bool>("diverging");
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("sequential, least: viridis' light end") << false << 0.0 << QColor(0xfde725);
    QTest::newRow("sequential, most: viridis' dark end") << false << 1.0 << QColor(0x440154);
    QTest::newRow("sequential, beyond the most") << false << 2.0 << QColor(0x440154);
    QTest::newRow("diverging, steepest decline") << true << -1.0 << QColor(0x543005);
    QTest::newRow("diverging, no change: the neutral centre") << true << 0.0 << QColor(0xf5f5f5);
    QTest::newRow("diverging, fastest growth") << true << 1.0 << QColor(0x003c30);
    QTest::newRow("diverging, beyond the fastest") << true << 5.0 << QColor(0x003c30);
}

void TestOverviewParts::scaleEndpointsAndCentre()
{
    QFETCH(bool, diverging);
    QFETCH(double, t);
    QFETCH(QColor, colour);
    QCOMPARE(diverging ? diverging_colour(t) : sequential_colour(t), colour);
}

// More reads as darker all the way along, for any kind of colour vision; and
// the diverging scale is as light on both sides of 0 at the same distance.
void TestOverviewParts::sequentialScaleDarkensSteadily()
{
    for (int step = 1; step <= 100; ++step) {
        QVERIFY(luminance(sequential_colour(step / 100.0)) < luminance(sequential_colour((step - 1) / 100.0)));
        if (step < 100) {
            const double away =
                diverging_colour(-step / 100.0).lightnessF() - diverging_colour(step / 100.0).lightnessF();
            QVERIFY2(std::abs(away) < 0.12, qPrintable(QString::number(step)));
        }
    }
}

void TestOverviewParts::quantileClasses_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("classes");
    QList<double> one_to_seventy;
    for (int i = 1; i <= 70; ++i)
        one_to_seventy << i;
    QTest::newRow("70 values: 8 classes") << one_to_seventy << 8;
    QList<double> mostly_zero(60, 0.0);
    mostly_zero << 1 << 2 << 3 << 4 << 5 << 6 << 7 << 8 << 9 << 10;
    QTest::newRow("60 zeros: one class for them, seven for the rest") << mostly_zero << 8;
    QTest::newRow("all equal: one class") << QList<double>(102, 0.0) << 1;
    QTest::newRow("three values") << QList<double>{3, 1, 2} << 3;
    QTest::newRow("none") << QList<double>{} << 0;
}

void TestOverviewParts::quantileClasses()
{
    QFETCH(QList<double>, values);
    QFETCH(int, classes);
    const ColourScale scale = ColourScale::sequential(std::vector<double>(values.begin(), values.end()));
    const std::vector<ColourClass> &ordered = scale.classes();
    QCOMPARE(int(ordered.size()), classes);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        QVERIFY(ordered.at(i).low <= ordered.at(i).high);
        if (i > 0) {
            QVERIFY(ordered.at(i - 1).high < ordered.at(i).low);
            QVERIFY(luminance(ordered.at(i - 1).colour) > luminance(ordered.at(i).colour));
        }
    }
    // Every value takes the colour of the one class that holds it; the ends of the scale are used.
    for (const double value : values) {
        const auto holds = std::ranges::count_if(ordered, [value, &scale](const ColourClass &c) {
            return c.low <= value && value <= c.high && scale.colour(value) == c.colour;
        });
        QCOMPARE(holds, 1);
    }
    if (classes > 1) {
        QCOMPARE(ordered.front().colour, sequential_colour(0));
        QCOMPARE(ordered.back().colour, sequential_colour(1));
    }
}

void TestOverviewParts::divergingClassesSplitAtZero()
{
    const std::vector<double> values{-2.23, -0.5, -0.1, -0.02, 0, 0, 0.01, 0.03, 0.1, 0.6};
    const ColourScale scale = ColourScale::diverging(values, 3);
    const std::vector<ColourClass> &ordered = scale.classes();
    QCOMPARE(ordered.size(), std::size_t(7));
    const auto zero = std::ranges::find_if(ordered, [](const ColourClass &c) { return c.low == 0 && c.high == 0; });
    QVERIFY(zero != ordered.end());
    QCOMPARE(zero->colour, diverging_colour(0));
    for (auto c = ordered.begin(); c != ordered.end(); ++c) {
        if (c < zero)
            QVERIFY(c->high < 0 && c->colour.red() > c->colour.blue()); // browns: declines
        if (c > zero)
            QVERIFY(c->low > 0 && c->colour.blue() > c->colour.red()); // blue-greens: growth
    }
    QCOMPARE(ordered.front().colour, diverging_colour(-1));
    QCOMPARE(ordered.back().colour, diverging_colour(1));
    QCOMPARE(scale.colour(-2.23), diverging_colour(-1));

    // Declines only: no colour of growth, nothing neutral.
    const ColourScale declines = ColourScale::diverging(std::vector<double>{-0.07, -0.03, -0.02, -0.01}, 3);
    for (const ColourClass &c : declines.classes())
        QVERIFY(c.high < 0);
    QCOMPARE(declines.classes().back().colour, diverging_colour(-1.0 / 3));
}

void TestOverviewParts::classesKeepExtremesApart_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("county"); // the greatest figure but one far above most
    const auto row = [](const char *name, MeasureKind kind, std::size_t column, const char16_t *county) {
        const auto found = std::ranges::find(measures, measure_from(kind, column));
        QTest::newRow(name) << int(found - measures.begin()) << QString::fromUtf16(county);
    };
    row("white households", MeasureKind::figure, 1, u"Cook");
    row("black households", MeasureKind::figure, 2, u"Cook");
    row("black share", MeasureKind::share, 2, u"Cook");
    row("black share, the greatest", MeasureKind::share, 2, u"Alexander");
    row("white volunteering hours", MeasureKind::figure, 6, u"Cook");
    row("black socializing money", MeasureKind::figure, 45, u"Cook");
    row("white socializing growth", MeasureKind::figure, 29, u"Cook");
}

// A county far above most shares its colour with none of the counties below
// half its figure, and the many small figures are split among several classes.
void TestOverviewParts::classesKeepExtremesApart()
{
    QFETCH(int, measure);
    QFETCH(QString, county);
    const Measure &shown = measures.at(std::size_t(measure));
    std::vector<double> values;
    for (std::size_t c = 0; c < county_count; ++c) {
        if (const std::optional<double> value = measure_value(shown, c))
            values.push_back(*value);
    }
    const ColourScale scale = is_diverging(shown) ? ColourScale::diverging(values) : ColourScale::sequential(values);
    const double figure = measure_value(shown, county_named(county.toStdString())).value();
    const auto holds = std::ranges::find_if(
        scale.classes(), [figure](const ColourClass &c) { return c.low <= figure && figure <= c.high; });
    QVERIFY(holds != scale.classes().end());
    // Half its figure, away from 0: for a decline, half as steep.
    QVERIFY2(figure > 0 ? holds->low >= figure / 2 : holds->high <= figure / 2,
             qPrintable(QStringLiteral("%1 to %2").arg(holds->low).arg(holds->high)));
    // Eight classes, none with more than twice its share; growth has four on a side.
    const std::size_t most = is_diverging(shown) ? values.size() / 2 : (values.size() + 3) / 4;
    for (const ColourClass &c : scale.classes()) {
        const auto members = std::ranges::count_if(values, [&c](double v) { return c.low <= v && v <= c.high; });
        QVERIFY2(std::size_t(members) <= most, qPrintable(QStringLiteral("%1 in a class").arg(members)));
    }
}

void TestOverviewParts::growthPercent_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("a decline, with a real minus") << std::log(1 - 0.0212) << u"\u22122.1 %"_qs;
    QTest::newRow("growth") << std::log(1.1234) << u"12.3 %"_qs;
    QTest::newRow("steep: not the rate in per cent") << -2.23 << u"\u221289.2 %"_qs;
    QTest::newRow("too little for a decimal") << std::log(1.0004) << u"0.04 %"_qs;
}

void TestOverviewParts::growthPercent()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(growth_percent(rate), text);
}

void TestOverviewParts::growthRatesTellCountiesApart_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("at_least"); // distinct figures and ranks
    QTest::newRow("white socializing") << 29 << 20;
    QTest::newRow("white volunteering") << 30 << 20;
    QTest::newRow("other-races socializing") << 37 << 20;
}

// Worked out from the unrounded hours, growth rates seldom tie: the stored
// two decimals put whole columns into a handful of figures.
void TestOverviewParts::growthRatesTellCountiesApart()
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
        // The stored rate first, then the yearly change in per cent.
        const std::optional<double> rate = model.value(std::size_t(row));
        QVERIFY(rate);
        QCOMPARE(text,
                 QStringLiteral("%1 (%2 a year)")
                     .arg(QString::fromLatin1(dat.at(first_county_row + std::size_t(row)).at(std::size_t(column))),
                          growth_percent(*rate)));
    }
    QVERIFY2(int(texts.size()) >= at_least, qPrintable(QString::number(texts.size())));
    QVERIFY2(int(ranks.size()) >= at_least, qPrintable(QString::number(ranks.size())));
    qInfo("%zu distinct figures and %zu ranks, from %zu stored rates", texts.size(), ranks.size(), stored.size());
}

// A legend is read from the top: the greatest class first, then the marks,
// in what screen readers hear as in what is drawn.
void TestOverviewParts::legendListsGreatestFirst()
{
    MapLegend legend(nullptr);
    legend.set_classes(
        u"Households"_qs,
        {{Qt::red, u"1 to 9"_qs}, {Qt::green, u"10 to 99"_qs}, {Qt::blue, u"100 to 999"_qs}}); // least first
    QCOMPARE(QAccessible::queryAccessibleInterface(&legend)->text(QAccessible::Description),
             u"Households\n100 to 999\n10 to 99\n1 to 9\nNA: no figure\nHatched: an estimate\n"
             "Selected in the table\nLast looked up"_qs);

    // The swatches' colours down a line through them, each once.
    legend.resize(legend.sizeHint());
    const QImage drawn = legend.grab().toImage();
    const QRgb grey = MapLegend::no_figure_colour().rgb();
    const QList<QRgb> fills{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), grey};
    const int across = legend.fontMetrics().lineSpacing() / 2; // inside every swatch
    QList<QRgb> swatches;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb colour = drawn.pixel(across, y);
        if (fills.contains(colour) && (swatches.isEmpty() || swatches.back() != colour))
            swatches << colour;
    }
    QCOMPARE(swatches, (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0), grey}));
}

void TestOverviewParts::labelsOnlyWhereTheyFit_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("fits");
    // In a county shaped as an L: a 100 x 100 square less its top right quarter.
    QTest::newRow("well inside") << QRectF(10, 60, 30, 10) << true;
    QTest::newRow("wider than the county") << QRectF(-10, 60, 120, 10) << false;
    QTest::newRow("across the notch") << QRectF(30, 30, 40, 10) << false;
    QTest::newRow("in the notch") << QRectF(60, 10, 30, 10) << false;
    QTest::newRow("along the foot") << QRectF(5, 80, 90, 10) << true;
}

void TestOverviewParts::labelsOnlyWhereTheyFit()
{
    QFETCH(QRectF, box);
    QFETCH(bool, fits);
    QPainterPath county;
    county.addPolygon(QPolygonF{{0, 0}, {50, 0}, {50, 50}, {100, 50}, {100, 100}, {0, 100}});
    county.closeSubpath();
    QCOMPARE(CountyMap::label_fits(county, box), fits);
}

void TestOverviewParts::ranks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("rank");
    const int figure = int(MeasureKind::figure);
    const int indicator = int(MeasureKind::indicator);
    QTest::newRow("the most households") << figure << 1 << QStringLiteral("Cook") << QStringLiteral("1");
    QTest::newRow("a tie at the top: column 15 is 0 everywhere")
        << figure << 15 << QStringLiteral("Woodford") << QStringLiteral("1");
    QTest::newRow("growth: no rate, no rank") << figure << 33 << QStringLiteral("Calhoun") << QStringLiteral("none");
    QTest::newRow("JEC index: the greatest") << indicator << 0 << QStringLiteral("Hamilton") << QStringLiteral("1");
    QTest::newRow("JEC index: Cook") << indicator << 0 << QStringLiteral("Cook") << QStringLiteral("96");
    // The most crime ranks first, though it means the least social capital.
    QTest::newRow("violent crime: the most") << indicator << 9 << QStringLiteral("Alexander") << QStringLiteral("1");
    QTest::newRow("violent crime: the least") << indicator << 9 << QStringLiteral("Scott") << QStringLiteral("102");
}

void TestOverviewParts::ranks()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, county);
    QFETCH(QString, rank);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure_from(MeasureKind(kind), std::size_t(column)));
    const auto row = int(county_named(county.toStdString()));
    QCOMPARE(model.index(row, CountyFiguresModel::rank_column).data().toString(), rank);

    // Ranks are competition ranks: one more than the number of greater figures.
    for (std::size_t c = 0; c < county_count; ++c) {
        const QVariant own = model.index(int(c), CountyFiguresModel::rank_column).data(CountyFiguresModel::sort_role);
        if (!model.value(c)) {
            QVERIFY(!own.isValid());
            continue;
        }
        const auto greater = std::ranges::count_if(std::views::iota(std::size_t(0), county_count), [&](std::size_t o) {
            return model.value(o) && *model.value(o) > *model.value(c);
        });
        QCOMPARE(own.toInt(), int(greater) + 1);
    }
}

void TestOverviewParts::sortsAsNumbersWithoutFigureLast_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("sorted_by");
    QTest::addColumn<int>("order");
    for (const int column : {5, 34, 41}) {
        for (const int by : {int(CountyFiguresModel::figure_column), int(CountyFiguresModel::rank_column)}) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                QTest::addRow("column %d, by %s, %s", column,
                              by == CountyFiguresModel::figure_column ? "figure" : "rank",
                              order == Qt::AscendingOrder ? "ascending" : "descending")
                    << column << by << int(order);
            }
        }
    }
}

void TestOverviewParts::sortsAsNumbersWithoutFigureLast()
{
    QFETCH(int, column);
    QFETCH(int, sorted_by);
    QFETCH(int, order);
    CountyFiguresModel model(nullptr);
    model.set_measure(measures.at(*measure_of_column(std::size_t(column))));
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(sorted_by, Qt::SortOrder(order));

    const QVariantList values = sorted_values(sorted, sorted_by);
    const auto first_missing = std::ranges::find_if(values, [](const QVariant &v) { return !v.isValid(); });
    QVERIFY(std::all_of(first_missing, values.end(), [](const QVariant &v) { return !v.isValid(); }));
    for (auto v = values.begin(); v != first_missing && v + 1 != first_missing; ++v) {
        if (order == Qt::AscendingOrder)
            QVERIFY((v + 1)->toDouble() >= v->toDouble());
        else
            QVERIFY((v + 1)->toDouble() <= v->toDouble());
    }
    QCOMPARE(values.end() - first_missing, column == 34 ? 26 : 0);
    // The figures sort as the numbers their texts say: "9,563" (Bond) among
    // the thousands, not after "28,103" as a text would; a growth rate as the
    // yearly change it shows beside the stored rate.
    for (int row = 0; row < sorted.rowCount(); ++row) {
        const QString shown = sorted.index(row, CountyFiguresModel::figure_column).data().toString().remove(u'$');
        const QVariant value = sorted.index(row, CountyFiguresModel::figure_column).data(CountyFiguresModel::sort_role);
        const QByteArray text = shown.section(u' ', 0, 0).toLatin1();
        const std::optional<double> parsed = figure_value(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(value.isValid(), parsed.has_value());
        if (!parsed)
            continue;
        if (model.measure().block() == Block::growth)
            QCOMPARE(shown.section(u'(', 1), growth_percent(value.toDouble()) + u" a year)"_qs);
        else
            QCOMPARE(value.toDouble(), *parsed);
    }
}

void TestOverviewParts::tiesKeepTableOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("ascending") << int(Qt::AscendingOrder)
                               << QStringList{u"a"_qs, u"d"_qs, u"g"_qs, u"b"_qs, u"e"_qs, u"c"_qs, u"f"_qs};
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList{u"b"_qs, u"e"_qs, u"a"_qs, u"d"_qs, u"g"_qs, u"c"_qs, u"f"_qs};
}

// Equal figures, and counties without one, keep the table's order whichever
// way the column is sorted: a reader finds tied counties where the table has them.
void TestOverviewParts::tiesKeepTableOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, names);
    QStandardItemModel table;
    const std::vector<std::pair<QString, QVariant>> rows{{u"a"_qs, 2.0}, {u"b"_qs, 5.0}, {u"c"_qs, {}}, {u"d"_qs, 2.0},
                                                         {u"e"_qs, 5.0}, {u"f"_qs, {}},  {u"g"_qs, 2.0}};
    for (const auto &[name, value] : rows) {
        auto *item = new QStandardItem(name);
        item->setData(value, CountyFiguresModel::sort_role);
        table.appendRow(item);
    }
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&table);
    sorted.sort(0, Qt::SortOrder(order));
    QStringList shown;
    for (int row = 0; row < sorted.rowCount(); ++row)
        shown << sorted.index(row, 0).data().toString();
    QCOMPARE(shown, names);
}

// The same in the table itself: twelve counties have no black households, and three have one.
void TestOverviewParts::countiesWithoutBlackHouseholdsInTableOrder()
{
    const QStringList none{u"Calhoun County"_qs,   u"Clay County"_qs,     u"Cumberland County"_qs, u"De Witt County"_qs,
                           u"Edgar County"_qs,     u"Edwards County"_qs,  u"Hamilton County"_qs,   u"Hardin County"_qs,
                           u"Henderson County"_qs, u"Marshall County"_qs, u"Moultrie County"_qs,   u"Putnam County"_qs};
    const QStringList one{u"Clark County"_qs, u"Greene County"_qs, u"Jasper County"_qs};
    CountyFiguresModel model(nullptr);
    model.set_measure(measures.at(*measure_of_column(2)));
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    const auto names = [&sorted] {
        QStringList shown;
        for (int row = 0; row < sorted.rowCount(); ++row)
            shown << sorted.index(row, CountyFiguresModel::county_column).data().toString();
        return shown;
    };
    sorted.sort(CountyFiguresModel::figure_column, Qt::AscendingOrder);
    QCOMPARE(names().mid(0, 15), none + one);
    sorted.sort(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    QCOMPARE(names().mid(102 - 15), one + none);
}

void TestOverviewParts::countiesSortInFilingOrder()
{
    CountyFiguresModel model(nullptr);
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(CountyFiguresModel::county_column, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < sorted.rowCount(); ++row)
        names << sorted.index(row, CountyFiguresModel::county_column).data().toString();
    // As the table files them, not by character codes.
    QVERIFY(names.indexOf(u"McLean County"_qs) < names.indexOf(u"Macon County"_qs));
    QVERIFY(names.indexOf(u"St. Clair County"_qs) < names.indexOf(u"Saline County"_qs));
    QCOMPARE(names.front(), u"Adams County"_qs);
    sorted.sort(CountyFiguresModel::county_column, Qt::DescendingOrder);
    QCOMPARE(sorted.index(0, 0).data().toString(), u"Woodford County"_qs);

    // Provenance: reference figures first, estimates last.
    sorted.sort(CountyFiguresModel::provenance_column, Qt::AscendingOrder);
    QCOMPARE(sorted.index(0, CountyFiguresModel::provenance_column).data().toString(), u"reference figure"_qs);
    QCOMPARE(sorted.index(101, CountyFiguresModel::provenance_column).data().toString(), u"estimate"_qs);
}

void TestOverviewParts::measureChangeKeepsRowsAndSorts()
{
    CountyFiguresModel model(nullptr);
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    const QPersistentModelIndex cook = sorted.mapFromSource(model.index(int(county_named("Cook")), 0));
    QCOMPARE(cook.row(), 0);
    model.set_measure(measure_from(MeasureKind::share, 2));
    // Still Cook's row, re-sorted by the new figures: Alexander has the greatest black share.
    QVERIFY(cook.isValid());
    QCOMPARE(cook.data().toString(), u"Cook County"_qs);
    QCOMPARE(sorted.index(0, 0).data().toString(), u"Alexander County"_qs);
    QCOMPARE(sorted.headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"Black households,\nshare of all households\n2013–2017"_qs);
    QCOMPARE(sorted.headerData(3, Qt::Vertical).toString(), sorted.index(3, 0).data().toString());
}

QTEST_MAIN(TestOverviewParts)
#include "test_overview_parts.moc"
