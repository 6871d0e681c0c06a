// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Which counties share a border: counties whose neighbours are known from the
// map of Illinois, counties that meet at a corner only, and the relation as a
// whole against the outlines it is worked out from.
#include "county_named.h"
#include "county_neighbours.h"
#include "county_shapes.h"
#include "county_table.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// Checks county_neighbours from several sides: against hand-listed neighbours, against pairs that
// share one corner point, by its totals, by its symmetry, and against borders recomputed from the
// outlines. Counties are handled as indexes into geo, which also index county_shapes; names are
// turned into indexes by county_named and back by the helper here, so that failures and expected
// lists read as plain county names. The slots share no state and can run in any order.
QString name(std::size_t county)
{
    const std::string_view full = geo.at(county);
    // Cuts the 17 characters of the common ending: "McHenry County, Illinois" has 24, which leaves
    // the 7 of "McHenry". The name must have that ending, since the unsigned subtraction would
    // wrap round on a shorter one.
    return QString::fromLatin1(full.data(), qsizetype(full.size() - std::string_view(" County, Illinois").size()));
}

// Keeps the order county_neighbours gives, so comparing the result with a list checks the order as
// well as the members.
QStringList neighbour_names(std::size_t county)
{
    QStringList names;
    for (const std::size_t other : county_neighbours(county))
        names << name(other);
    return names;
}

using Point = std::pair<std::int32_t, std::int32_t>;

// Copies the points into pairs, which have an ordering, so that the set is sorted the way
// set_intersection needs its inputs.
std::set<Point> points_of(std::size_t county)
{
    std::set<Point> points;
    for (const MapPoint p : county_shapes.at(county).outline)
        points.emplace(p.x, p.y);
    return points;
}

} // namespace

class TestCountyNeighbours : public QObject
{
    Q_OBJECT

private slots:
    void knownNeighbours_data();
    void knownNeighbours();
    void cornerOnlyIsNoBorder_data();
    void cornerOnlyIsNoBorder();
    void fewestAndMost();
    void relationIsSymmetric();
    void everySharedEdgeAndNoOther();
    void outOfRangeHasNone();
};

// Read off a map of Illinois; listed in table order, the order of the FIPS
// codes (Mc as Mac: McHenry before Macon).
void TestCountyNeighbours::knownNeighbours_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("neighbours");
    QTest::newRow("Alexander, the southern tip")
        << QStringLiteral("Alexander") << QStringList{u"Pulaski"_qs, u"Union"_qs};
    QTest::newRow("Cook, on Lake Michigan")
        << QStringLiteral("Cook") << QStringList{u"DuPage"_qs, u"Kane"_qs, u"Lake"_qs, u"McHenry"_qs, u"Will"_qs};
    QTest::newRow("Adams, on the Mississippi")
        << QStringLiteral("Adams") << QStringList{u"Brown"_qs, u"Hancock"_qs, u"Pike"_qs, u"Schuyler"_qs};
    QTest::newRow("Jo Daviess, the north-west corner")
        << QStringLiteral("Jo Daviess") << QStringList{u"Carroll"_qs, u"Stephenson"_qs};
    QTest::newRow("Sangamon, inland") << QStringLiteral("Sangamon")
                                      << QStringList{u"Cass"_qs,     u"Christian"_qs, u"Logan"_qs,      u"Macon"_qs,
                                                     u"Macoupin"_qs, u"Menard"_qs,    u"Montgomery"_qs, u"Morgan"_qs};
    QTest::newRow("LaSalle, on the Illinois River")
        << QStringLiteral("LaSalle")
        << QStringList{u"Bureau"_qs,     u"DeKalb"_qs,   u"Grundy"_qs, u"Kendall"_qs, u"Lee"_qs,
                       u"Livingston"_qs, u"Marshall"_qs, u"Putnam"_qs, u"Woodford"_qs};
    QTest::newRow("Monroe, between the river and two counties")
        << QStringLiteral("Monroe") << QStringList{u"Randolph"_qs, u"St. Clair"_qs};
}

void TestCountyNeighbours::knownNeighbours()
{
    QFETCH(QString, county);
    QFETCH(QStringList, neighbours);
    // Compares whole lists, so a missing, an extra or a misplaced neighbour fails alike.
    QCOMPARE(neighbour_names(county_named(county.toStdString())), neighbours);
}

// Where four counties meet at one point, the two diagonal pairs touch at that
// point alone: in the outlines as on the ground.
void TestCountyNeighbours::cornerOnlyIsNoBorder_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("other");
    QTest::newRow("Boone and Ogle") << QStringLiteral("Boone") << QStringLiteral("Ogle");
    QTest::newRow("DeKalb and Winnebago") << QStringLiteral("DeKalb") << QStringLiteral("Winnebago");
    QTest::newRow("Champaign and Edgar") << QStringLiteral("Champaign") << QStringLiteral("Edgar");
    QTest::newRow("Douglas and Vermilion") << QStringLiteral("Douglas") << QStringLiteral("Vermilion");
    QTest::newRow("Johnson and Saline") << QStringLiteral("Johnson") << QStringLiteral("Saline");
    QTest::newRow("Pope and Williamson") << QStringLiteral("Pope") << QStringLiteral("Williamson");
}

void TestCountyNeighbours::cornerOnlyIsNoBorder()
{
    QFETCH(QString, county);
    QFETCH(QString, other);
    const std::size_t a = county_named(county.toStdString());
    const std::size_t b = county_named(other.toStdString());
    std::set<Point> common;
    // The two temporary sets last until the end of this statement, and the common points are
    // copied into a set of their own, so nothing refers to them afterwards.
    std::ranges::set_intersection(points_of(a), points_of(b), std::inserter(common, common.end()));
    // Exactly one common point proves that the pair really is a corner case. With none, the two
    // checks below would pass for counties that lie far apart.
    QCOMPARE(common.size(), std::size_t(1));
    QVERIFY(!neighbour_names(a).contains(other));
    QVERIFY(!neighbour_names(b).contains(county));
}

void TestCountyNeighbours::fewestAndMost()
{
    QStringList fewest;
    QStringList most;
    std::size_t pairs = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::size_t count = county_neighbours(county).size();
        // Holding the count to 2 to 9 here makes the two lists below the true extremes, not just
        // the counties with those two counts.
        QVERIFY2(count >= 2 && count <= 9, qPrintable(name(county)));
        if (count == 2)
            fewest << name(county);
        if (count == 9)
            most << name(county);
        pairs += count;
    }
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(fewest, (QStringList{u"Alexander"_qs, u"Jo Daviess"_qs, u"Lake"_qs, u"Monroe"_qs}));
    QCOMPARE(most, QStringList{u"LaSalle"_qs});
    // Each border counted from both sides.
    QCOMPARE(pairs, std::size_t(2 * 261));
}

void TestCountyNeighbours::relationIsSymmetric()
{
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::span<const std::size_t> neighbours = county_neighbours(county);
        QVERIFY2(!neighbours.empty(), qPrintable(name(county)));
        // Looks for a neighbour that is not smaller than the one after it, such as 5, 4 or 3, 3.
        // Finding none means strictly rising indexes, which rules out duplicates as well.
        QVERIFY2(std::ranges::adjacent_find(neighbours, std::greater_equal<>()) == neighbours.end(),
                 qPrintable(name(county) + QStringLiteral(": not in table order")));
        for (const std::size_t other : neighbours) {
            QVERIFY2(other != county, qPrintable(name(county)));
            // Exactly one, so the county is neither missing from its neighbour's list nor in it
            // twice.
            QVERIFY2(std::ranges::count(county_neighbours(other), county) == 1,
                     qPrintable(name(county) + QStringLiteral(" and ") + name(other)));
        }
    }
}

// Counted here from the outlines another way: each edge walked one way by a
// county and the other way by its neighbour, as both run counter-clockwise.
void TestCountyNeighbours::everySharedEdgeAndNoOther()
{
    // Maps a directed edge, its start and end point, to the county that walks it.
    std::map<std::pair<Point, Point>, std::size_t> walker;
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::span<const MapPoint> ring = county_shapes.at(county).outline;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const MapPoint a = ring[i];
            // The remainder joins the last point back to the first, which closes the ring.
            const MapPoint b = ring[(i + 1) % ring.size()];
            walker[{{a.x, a.y}, {b.x, b.y}}] = county;
        }
    }
    std::set<std::pair<std::size_t, std::size_t>> bordering;
    for (const auto &[edge, county] : walker) {
        // If county 3 walks P to Q and county 8 walks Q to P, this adds (3, 8) here and (8, 3)
        // when the loop reaches the reversed edge. An edge without a twin adds nothing.
        const auto twin = walker.find({edge.second, edge.first});
        if (twin != walker.end())
            bordering.emplace(county, twin->second);
    }
    std::set<std::pair<std::size_t, std::size_t>> listed;
    for (std::size_t county = 0; county < county_count; ++county)
        for (const std::size_t other : county_neighbours(county))
            listed.emplace(county, other);
    // Both sets hold a border in both directions, so they can be compared as they are; a border
    // missing from the list fails, and so does one too many.
    QCOMPARE(listed, bordering);
}

void TestCountyNeighbours::outOfRangeHasNone()
{
    QVERIFY(county_neighbours(county_count).empty());
    // The largest std::size_t, where adding one in a range check would wrap round to zero.
    QVERIFY(county_neighbours(std::size_t(-1)).empty());
}

QTEST_APPLESS_MAIN(TestCountyNeighbours)
#include "test_county_neighbours.moc"
