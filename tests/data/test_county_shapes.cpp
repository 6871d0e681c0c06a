// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in county outlines: joined to the right counties, equal in area to
// the source's, fitting together without gaps or overlaps, and where the
// counties are on the ground.
#include "county_shapes.h"
#include "string_view_printing.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <vector>

namespace {

// Points and edges as keys of ordered containers.
using Point = std::pair<std::int32_t, std::int32_t>;
using Edge = std::pair<Point, Point>;

Point key(MapPoint p)
{
    return {p.x, p.y};
}

QString text(std::string_view view)
{
    return QString::fromLatin1(view.data(), qsizetype(view.size()));
}

QString name(std::size_t county)
{
    return text(geo.at(county));
}

// The edges of an outline, from each point to the next, the last back to the first.
std::vector<std::pair<MapPoint, MapPoint>> edges_of(std::span<const MapPoint> ring)
{
    std::vector<std::pair<MapPoint, MapPoint>> edges;
    for (std::size_t i = 0; i < ring.size(); ++i)
        edges.emplace_back(ring[i], ring[(i + 1) % ring.size()]);
    return edges;
}

std::int64_t cross(MapPoint o, MapPoint a, MapPoint b)
{
    return std::int64_t(a.x - o.x) * (b.y - o.y) - std::int64_t(a.y - o.y) * (b.x - o.x);
}

// Twice the signed area, positive when counter-clockwise.
std::int64_t twice_area(std::span<const MapPoint> ring)
{
    std::int64_t sum = 0;
    for (const auto &[a, b] : edges_of(ring))
        sum += std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y;
    return sum;
}

double square_metres(std::span<const MapPoint> ring)
{
    return double(twice_area(ring)) / 2 * metres_per_map_unit * metres_per_map_unit;
}

bool inside(MapPoint p, std::span<const MapPoint> ring)
{
    bool in = false;
    for (const auto &[a, b] : edges_of(ring)) {
        if ((a.y > p.y) != (b.y > p.y)) {
            // Whether the edge crosses the ray east of p, without division.
            const std::int64_t side = cross(a, b, p);
            in ^= (b.y > a.y) ? side > 0 : side < 0;
        }
    }
    return in;
}

double distance_to_outline(MapPoint p, std::span<const MapPoint> ring)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto &[a, b] : edges_of(ring)) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return nearest;
}

bool on_segment(MapPoint p, MapPoint a, MapPoint b)
{
    return cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool same(MapPoint a, MapPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// Whether two edges have a point in common other than an end they share.
bool edges_clash(MapPoint a, MapPoint b, MapPoint c, MapPoint d)
{
    const bool shared_a = same(a, c) || same(a, d);
    const bool shared_b = same(b, c) || same(b, d);
    if (shared_a && shared_b)
        return true;
    if (shared_a || shared_b) {
        // From a common end, they meet again only if they run on together.
        const MapPoint p = shared_a ? a : b;
        const MapPoint q1 = shared_a ? b : a;
        const MapPoint q2 = same(p, c) ? d : c;
        return cross(p, q1, q2) == 0 &&
               std::int64_t(q1.x - p.x) * (q2.x - p.x) + std::int64_t(q1.y - p.y) * (q2.y - p.y) > 0;
    }
    const std::int64_t c1 = cross(a, b, c);
    const std::int64_t c2 = cross(a, b, d);
    const std::int64_t c3 = cross(c, d, a);
    const std::int64_t c4 = cross(c, d, b);
    if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0)))
        return true;
    return on_segment(c, a, b) || on_segment(d, a, b) || on_segment(a, c, d) || on_segment(b, c, d);
}

struct SourceCounty {
    QString fips;
    std::uint64_t land = 0;  // square metres
    std::uint64_t water = 0; // square metres, Lake Michigan's part included
};

// The source outlines' properties, keyed by the table's name of the county.
std::map<QString, SourceCounty> source_counties()
{
    QFile file(QStringLiteral(VELTRANE_DATA_DIR "/sources/illinois_counties_cb_2018_5m.geojson"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    std::map<QString, SourceCounty> counties;
    for (const QJsonValue feature : QJsonDocument::fromJson(file.readAll())["features"].toArray()) {
        const QJsonObject properties = feature["properties"].toObject();
        counties[properties["NAME"].toString() + QStringLiteral(" County, Illinois")] = {
            properties["GEOID"].toString(), std::uint64_t(properties["ALAND"].toInteger()),
            std::uint64_t(properties["AWATER"].toInteger())};
    }
    return counties;
}

} // namespace

class TestCountyShapes : public QObject
{
    Q_OBJECT

private slots:
    void joinedToTheTable();
    void outlinesAreSimpleRings();
    void labelsWellInside();
    void areasMatchTheSource();
    void bordersFitTogether();
    void noEdgesCross();
    void extentHoldsEveryOutline();
    void farthestReach_data();
    void farthestReach();
    void cookInTheNorthEast();
};

void TestCountyShapes::joinedToTheTable()
{
    const std::map<QString, SourceCounty> source = source_counties();
    QCOMPARE(source.size(), county_count);
    for (std::size_t i = 0; i < county_count; ++i) {
        const CountyShape &shape = county_shapes.at(i);
        const SourceCounty &expected = source.at(name(i));
        QCOMPARE(text(shape.fips), expected.fips);
        QCOMPARE(shape.land_area, expected.land);
        // The table files the counties as their codes run: odd numbers in
        // alphabetical order, Mc as Mac and St. as Saint.
        QCOMPARE(shape.fips, QStringLiteral("17%1").arg(2 * i + 1, 3, 10, QLatin1Char('0')).toStdString());
    }
}

void TestCountyShapes::outlinesAreSimpleRings()
{
    for (std::size_t i = 0; i < county_count; ++i) {
        const std::span<const MapPoint> ring = county_shapes.at(i).outline;
        std::set<Point> points;
        for (const MapPoint p : ring)
            points.insert(key(p));
        QVERIFY2(ring.size() >= 3 && points.size() == ring.size(),
                 qPrintable(name(i) + QStringLiteral(": a point repeats")));
        QVERIFY2(twice_area(ring) > 0, qPrintable(name(i) + QStringLiteral(": not counter-clockwise")));
    }
}

void TestCountyShapes::labelsWellInside()
{
    for (std::size_t i = 0; i < county_count; ++i) {
        const CountyShape &shape = county_shapes.at(i);
        QVERIFY2(inside(shape.label, shape.outline), qPrintable(name(i)));
        // Farther from the border than a third of the radius of a circle of
        // the county's area: a centroid in a crescent or a corner would not be.
        const double radius = std::sqrt(double(twice_area(shape.outline)) / 2 / std::numbers::pi);
        const double clearance = distance_to_outline(shape.label, shape.outline);
        QVERIFY2(clearance > radius / 3,
                 qPrintable(QStringLiteral("%1: %2 units from the border").arg(name(i)).arg(clearance)));
    }
}

void TestCountyShapes::areasMatchTheSource()
{
    // The boundaries take rivers to the state line, so a county's outline
    // holds its inland water as well as its land. Lake Michigan alone is
    // clipped off, so Cook's and Lake's hold only some of their water.
    const std::set<QString> on_lake_michigan{QStringLiteral("Cook County, Illinois"),
                                             QStringLiteral("Lake County, Illinois")};
    const std::map<QString, SourceCounty> source = source_counties();
    for (std::size_t i = 0; i < county_count; ++i) {
        const SourceCounty &county = source.at(name(i));
        const double area = square_metres(county_shapes.at(i).outline);
        const auto land = double(county.land);
        const double land_and_water = land + double(county.water);
        const QByteArray figures = QStringLiteral("%1: %2 square km on the map, %3 land, %4 water")
                                       .arg(name(i))
                                       .arg(area / 1e6, 0, 'f', 1)
                                       .arg(land / 1e6, 0, 'f', 1)
                                       .arg(double(county.water) / 1e6, 0, 'f', 1)
                                       .toLocal8Bit();
        if (on_lake_michigan.contains(name(i))) {
            QVERIFY2(area > land && area < land_and_water, figures.constData());
            continue;
        }
        // Equal-area projection: the map keeps areas within what simplifying
        // the borders and rounding them to map units moved (well under 1 %).
        QVERIFY2(std::abs(area / land_and_water - 1) < 0.01, figures.constData());
    }
}

void TestCountyShapes::bordersFitTogether()
{
    // Each edge of an outline either runs along the state's border or is an
    // edge of exactly one neighbour, walked the other way.
    std::map<Edge, std::size_t> owner;
    for (std::size_t i = 0; i < county_count; ++i) {
        for (const auto &[a, b] : edges_of(county_shapes.at(i).outline))
            QVERIFY2(owner.emplace(Edge{key(a), key(b)}, i).second,
                     qPrintable(name(i) + QStringLiteral(": an edge overlaps")));
    }
    std::map<Point, Point> state_border;
    for (const auto &[edge, county] : owner) {
        const auto twin = owner.find({edge.second, edge.first});
        if (twin == owner.end())
            QVERIFY2(state_border.emplace(edge.first, edge.second).second, qPrintable(name(county)));
        else
            QVERIFY2(twin->second != county, qPrintable(name(county) + QStringLiteral(": an edge doubles back")));
    }
    // The unmatched edges make one ring, the state's border, around all the
    // counties: a gap or a hole between counties would make a second.
    QVERIFY(!state_border.empty());
    std::size_t walked = 0;
    auto at = state_border.begin()->first;
    do {
        const auto next = state_border.find(at);
        QVERIFY2(next != state_border.end(), "the state's border breaks off");
        at = next->second;
        ++walked;
    } while (at != state_border.begin()->first && walked <= state_border.size());
    QCOMPARE(walked, state_border.size());
}

void TestCountyShapes::noEdgesCross()
{
    std::set<Edge> seen;
    std::vector<std::pair<MapPoint, MapPoint>> edges;
    for (const CountyShape &shape : county_shapes) {
        for (const auto &[a, b] : edges_of(shape.outline)) {
            // Each shared border once, whichever way it is walked.
            const Point from = key(a);
            const Point to = key(b);
            if (seen.insert(from < to ? Edge{from, to} : Edge{to, from}).second)
                edges.emplace_back(a, b);
        }
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto [a, b] = edges[i];
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const auto [c, d] = edges[j];
            if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
                std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
                continue;
            QVERIFY2(!edges_clash(a, b, c, d), qPrintable(QStringLiteral("(%1,%2)-(%3,%4) meets (%5,%6)-(%7,%8)")
                                                              .arg(a.x)
                                                              .arg(a.y)
                                                              .arg(b.x)
                                                              .arg(b.y)
                                                              .arg(c.x)
                                                              .arg(c.y)
                                                              .arg(d.x)
                                                              .arg(d.y)));
        }
    }
}

void TestCountyShapes::extentHoldsEveryOutline()
{
    MapExtent box{county_shapes[0].outline[0], county_shapes[0].outline[0]};
    for (const CountyShape &shape : county_shapes) {
        for (const MapPoint p : shape.outline) {
            box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)},
                   {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
        }
    }
    QCOMPARE(key(map_extent.min), key(box.min));
    QCOMPARE(key(map_extent.max), key(box.max));
}

void TestCountyShapes::farthestReach_data()
{
    QTest::addColumn<int>("east");
    QTest::addColumn<int>("north");
    QTest::addColumn<QString>("county");
    QTest::newRow("southern tip") << 0 << -1 << QStringLiteral("Alexander County, Illinois");
    QTest::newRow("north-west corner") << -1 << 1 << QStringLiteral("Jo Daviess County, Illinois");
    QTest::newRow("north-east corner") << 1 << 1 << QStringLiteral("Lake County, Illinois");
}

// The county whose outline reaches farthest in a direction.
void TestCountyShapes::farthestReach()
{
    QFETCH(int, east);
    QFETCH(int, north);
    QFETCH(QString, county);
    std::int64_t farthest = std::numeric_limits<std::int64_t>::min();
    std::size_t found = 0;
    for (std::size_t i = 0; i < county_count; ++i) {
        for (const MapPoint p : county_shapes.at(i).outline) {
            const std::int64_t reach = std::int64_t(east) * p.x + std::int64_t(north) * p.y;
            if (reach > farthest) {
                farthest = reach;
                found = i;
            }
        }
    }
    QCOMPARE(name(found), county);
}

void TestCountyShapes::cookInTheNorthEast()
{
    const auto cook = std::ranges::find(geo, "Cook County, Illinois") - geo.begin();
    const MapPoint label = county_shapes.at(std::size_t(cook)).label;
    QVERIFY(2 * label.x > map_extent.min.x + map_extent.max.x);
    QVERIFY(2 * label.y > map_extent.min.y + map_extent.max.y);
    // Of the northern quarter's counties, Cook lies farthest east.
    const std::int32_t northern = map_extent.max.y - (map_extent.max.y - map_extent.min.y) / 4;
    for (std::size_t i = 0; i < county_count; ++i) {
        const MapPoint other = county_shapes.at(i).label;
        if (other.y > northern && i != std::size_t(cook))
            QVERIFY2(other.x < label.x, qPrintable(name(i)));
    }
}

QTEST_APPLESS_MAIN(TestCountyShapes)
#include "test_county_shapes.moc"
