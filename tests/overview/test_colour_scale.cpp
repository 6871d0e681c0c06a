// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's colour scales and the classes they split figures into.
#include "colour_scale.h"
#include "county_named.h"
#include "county_table.h"
#include "measure_from.h"
#include "measures.h"
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Relative luminance (WCAG), a measure of lightness that viridis rises in steadily.
double luminance(const QColor &colour)
{
    // Undoes the sRGB encoding of one channel, given as 0 to 1, since luminance weighs linear
    // light: 0.5 encoded becomes about 0.214. The smallest values lie on a straight segment, which
    // is why the function has two branches.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

// Qt Test runs each slot ending in _data first, then the slot of the same name once for every row
// it made. The slots share no state, so they can be run singly.
class TestColourScale : public QObject
{
    Q_OBJECT

private slots:
    void scaleEndpointsAndCentre_data();
    void scaleEndpointsAndCentre();
    void sequentialScaleDarkensSteadily();
    void quantileClasses_data();
    void quantileClasses();
    void divergingClassesSplitAtZero();
    void classesKeepExtremesApart_data();
    void classesKeepExtremesApart();
};

void TestColourScale::scaleEndpointsAndCentre_data()
{
    // The flag picks the scale and with it the range of t: 0 to 1 on the sequential scale, -1 to 1
    // on the diverging one.
    QTest::addColumn<bool>("diverging");
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("sequential, least: viridis' light end") << false << 0.0 << QColor(0xfde725);
    QTest::newRow("sequential, most: viridis' dark end") << false << 1.0 << QColor(0x440154);
    // A position past the end takes the colour of the end itself: 2.0 gives what 1.0 gives.
    QTest::newRow("sequential, beyond the most") << false << 2.0 << QColor(0x440154);
    QTest::newRow("diverging, steepest decline") << true << -1.0 << QColor(0x543005);
    QTest::newRow("diverging, no change: the neutral centre") << true << 0.0 << QColor(0xf5f5f5);
    QTest::newRow("diverging, fastest growth") << true << 1.0 << QColor(0x003c30);
    QTest::newRow("diverging, beyond the fastest") << true << 5.0 << QColor(0x003c30);
}

void TestColourScale::scaleEndpointsAndCentre()
{
    QFETCH(bool, diverging);
    QFETCH(double, t);
    QFETCH(QColor, colour);
    QCOMPARE(diverging ? diverging_colour(t) : sequential_colour(t), colour);
}

// More reads as darker all the way along, for any kind of colour vision; and
// the diverging scale is as light on both sides of 0 at the same distance.
void TestColourScale::sequentialScaleDarkensSteadily()
{
    // Starts at 1 because each step is compared with the one before: 100 comparisons, 0.01 apart.
    // The strict comparison also fails on two neighbouring steps of equal luminance.
    for (int step = 1; step <= 100; ++step) {
        QVERIFY(luminance(sequential_colour(step / 100.0)) < luminance(sequential_colour((step - 1) / 100.0)));
        if (step < 100) {
            // This compares HSL lightness, the mean of a colour's largest and smallest channels,
            // not the luminance used above. The two arms need only be within 0.12 of each other.
            const double away =
                diverging_colour(-step / 100.0).lightnessF() - diverging_colour(step / 100.0).lightnessF();
            QVERIFY2(std::abs(away) < 0.12, qPrintable(QString::number(step)));
        }
    }
}

void TestColourScale::quantileClasses_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("classes");
    QList<double> one_to_seventy;
    for (int i = 1; i <= 70; ++i)
        one_to_seventy << i;
    QTest::newRow("70 values: 8 classes") << one_to_seventy << 8;
    // Cutting these 70 values into eight equal parts would put the first six cuts, at 8.75 to
    // 52.5, all among the zeros. Expecting eight classes still means the ten values above 0 must
    // fill seven of them.
    QList<double> mostly_zero(60, 0.0);
    mostly_zero << 1 << 2 << 3 << 4 << 5 << 6 << 7 << 8 << 9 << 10;
    QTest::newRow("60 zeros: one class for them, seven for the rest") << mostly_zero << 8;
    // Equal values cannot be told apart by colour, so however many there are they stay in one
    // class.
    QTest::newRow("all equal: one class") << QList<double>(102, 0.0) << 1;
    // Given out of order, and with fewer values than the eight classes reached above: each value
    // gets a class of its own.
    QTest::newRow("three values") << QList<double>{3, 1, 2} << 3;
    QTest::newRow("none") << QList<double>{} << 0;
}

// Checks the classes themselves first, their number, order and colours, then looks up every value
// in them.
void TestColourScale::quantileClasses()
{
    QFETCH(QList<double>, values);
    QFETCH(int, classes);
    const ColourScale scale = ColourScale::sequential(std::vector<double>(values.begin(), values.end()));
    const std::vector<ColourClass> &ordered = scale.classes();
    QCOMPARE(int(ordered.size()), classes);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // The bounds may be equal, as in a class that holds a single value.
        QVERIFY(ordered.at(i).low <= ordered.at(i).high);
        if (i > 0) {
            // Strictly apart, so no value can lie in two classes.
            QVERIFY(ordered.at(i - 1).high < ordered.at(i).low);
            QVERIFY(luminance(ordered.at(i - 1).colour) > luminance(ordered.at(i).colour));
        }
    }
    // Every value takes the colour of the one class that holds it; the ends of the scale are used.
    for (const double value : values) {
        // A value counts only if its class's bounds hold it and the scale's own lookup gives that
        // class's colour. A value in a gap between classes, or coloured differently by the lookup,
        // counts 0.
        const auto holds = std::ranges::count_if(ordered, [value, &scale](const ColourClass &c) {
            return c.low <= value && value <= c.high && scale.colour(value) == c.colour;
        });
        QCOMPARE(holds, 1);
    }
    // One class cannot show both ends of the scale, and with none front() and back() would be
    // undefined.
    if (classes > 1) {
        QCOMPARE(ordered.front().colour, sequential_colour(0));
        QCOMPARE(ordered.back().colour, sequential_colour(1));
    }
}

void TestColourScale::divergingClassesSplitAtZero()
{
    // Four declines, two zeros and four growths: with three classes on a side and one for zero, 3
    // + 1 + 3 makes the seven expected below.
    const std::vector<double> values{-2.23, -0.5, -0.1, -0.02, 0, 0, 0.01, 0.03, 0.1, 0.6};
    const ColourScale scale = ColourScale::diverging(values, 3);
    const std::vector<ColourClass> &ordered = scale.classes();
    QCOMPARE(ordered.size(), std::size_t(7));
    const auto zero = std::ranges::find_if(ordered, [](const ColourClass &c) { return c.low == 0 && c.high == 0; });
    QVERIFY(zero != ordered.end());
    QCOMPARE(zero->colour, diverging_colour(0));
    for (auto c = ordered.begin(); c != ordered.end(); ++c) {
        // Compares positions, not values: the classes run from low to high, so those before the
        // zero class must be declines.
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
    // With three classes on a side the colours stand at -1, -2/3 and -1/3, so the decline nearest
    // 0 keeps a tint of its own.
    QCOMPARE(declines.classes().back().colour, diverging_colour(-1.0 / 3));
}

void TestColourScale::classesKeepExtremesApart_data()
{
    // The measure travels as its position in measures, which the test turns back into the measure.
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("county"); // the greatest figure but one far above most
    const auto row = [](const char *name, MeasureKind kind, std::size_t column, const char16_t *county) {
        // The kind and column must name one of measures, or the position found is one past the
        // last.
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
    // The first argument of release_code picks the release: 0 goes with 2005-2009 here, and 5 with
    // 2010-2014 below.
    row("all households, 2005-2009", MeasureKind::release_households, release_code(0, HouseholdGroup::all), u"Cook");
    row("black households, 2010-2014", MeasureKind::release_households, release_code(5, HouseholdGroup::black),
        u"Cook");
    // Kane's 22.1 % and Cook's 17.8 % against a few per cent in most counties.
    row("Hispanic or Latino share, 2013-2017, the greatest", MeasureKind::release_tenure,
        tenure_code(release_2013_2017, TenureFigure::hispanic), u"Kane");
    row("Hispanic or Latino share, 2013-2017", MeasureKind::release_tenure,
        tenure_code(release_2013_2017, TenureFigure::hispanic), u"Cook");
}

// A county far above most shares its colour with none of the counties below
// half its figure, and the many small figures are split among several classes.
void TestColourScale::classesKeepExtremesApart()
{
    QFETCH(int, measure);
    QFETCH(QString, county);
    const Measure &shown = measures.at(std::size_t(measure));
    std::vector<double> values;
    for (std::size_t c = 0; c < county_count; ++c) {
        // Counties without a figure are left out, so the limit on a class's size further down
        // rests on the figures present, not on county_count.
        if (const std::optional<double> value = measure_value(shown, c))
            values.push_back(*value);
    }
    const ColourScale scale = is_diverging(shown) ? ColourScale::diverging(values) : ColourScale::sequential(values);
    // value() throws when the county has no figure, so a row must name a county that has one for
    // its measure.
    const double figure = measure_value(shown, county_named(county.toStdString())).value();
    // For Kane's 22.1 %, the class found here must begin at 11.05 % or above to pass the check
    // below.
    const auto holds = std::ranges::find_if(
        scale.classes(), [figure](const ColourClass &c) { return c.low <= figure && figure <= c.high; });
    QVERIFY(holds != scale.classes().end());
    // Half its figure, away from 0: for a decline, half as steep.
    QVERIFY2(figure > 0 ? holds->low >= figure / 2 : holds->high <= figure / 2,
             qPrintable(QStringLiteral("%1 to %2").arg(holds->low).arg(holds->high)));
    // Eight classes, none with more than twice its share; growth has four on a side.
    const std::size_t most = is_diverging(shown) ? values.size() / 2 : (values.size() + 3) / 4;
    // With 102 figures a sequential class may hold (102 + 3) / 4 = 26, a quarter rounded up. A
    // diverging one may hold 51, because all the figures may lie on one side and share its four
    // classes.
    for (const ColourClass &c : scale.classes()) {
        const auto members = std::ranges::count_if(values, [&c](double v) { return c.low <= v && v <= c.high; });
        QVERIFY2(std::size_t(members) <= most, qPrintable(QStringLiteral("%1 in a class").arg(members)));
    }
}

QTEST_MAIN(TestColourScale)
#include "test_colour_scale.moc"
