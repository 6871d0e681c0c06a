// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county map's parts on their own: where a county's label fits, and
// that what it draws follows its looks, its size and its palette.
#include "county_map.h"
#include <QPainterPath>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Two square counties side by side, west and east, sharing a border.
constexpr std::array<MapPoint, 4> west{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
constexpr std::array<MapPoint, 4> east{{{100, 0}, {200, 0}, {200, 100}, {100, 100}}};
const std::array<CountyShape, 2> two_counties{{{"1", west, {50, 50}, 1}, {"2", east, {150, 50}, 1}}};

std::vector<CountyLook> filled(const QColor &west_fill, const QColor &east_fill, bool east_dotted = false)
{
    return {{west_fill, false, false, {}, {}}, {east_fill, false, east_dotted, {}, {}}};
}

// The colour drawn where a map point is, painted twice: first as the counties
// are drawn, then as a repaint copies them. An invalid colour where the two differ.
QColor drawn_at(CountyMap &map, MapPoint point)
{
    const QImage first = map.grab().toImage();
    const QImage again = map.grab().toImage();
    if (first != again)
        return {};
    return again.pixelColor((map.widget_point(point) * again.devicePixelRatio()).toPoint());
}

} // namespace

class TestCountyMap : public QObject
{
    Q_OBJECT

private slots:
    void labelsOnlyWhereTheyFit_data();
    void labelsOnlyWhereTheyFit();
    void drawsWhatChanged();
};

void TestCountyMap::labelsOnlyWhereTheyFit_data()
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

void TestCountyMap::labelsOnlyWhereTheyFit()
{
    QFETCH(QRectF, box);
    QFETCH(bool, fits);
    QPainterPath county;
    county.addPolygon(QPolygonF{{0, 0}, {50, 0}, {50, 50}, {100, 50}, {100, 100}, {0, 100}});
    county.closeSubpath();
    QCOMPARE(CountyMap::label_fits(county, box), fits);
}

// The counties are drawn once and copied on repaints: a new look, size or
// palette draws them again, a repaint alone does not need to.
void TestCountyMap::drawsWhatChanged()
{
    CountyMap map(two_counties, {{0, 0}, {200, 100}}, nullptr);
    map.resize(400, 220);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    map.set_looks(filled(Qt::red, Qt::blue));
    QCOMPARE(drawn_at(map, {50, 50}), QColor(Qt::red));
    QCOMPARE(drawn_at(map, {150, 50}), QColor(Qt::blue));
    // New looks, the east dotted on a grey fill.
    map.set_looks(filled(Qt::green, QColor(0xd0, 0xd0, 0xd0), true));
    QCOMPARE(drawn_at(map, {50, 50}), QColor(Qt::green));
    bool grey = false;
    bool dot = false;
    for (int x = 120; x < 180; ++x) {
        const QColor pixel = drawn_at(map, {x, 50});
        grey = grey || pixel == QColor(0xd0, 0xd0, 0xd0);
        dot = dot || pixel.lightnessF() < 0.4;
    }
    QVERIFY(grey && dot);
    // Another size: the counties where they are drawn now.
    map.resize(200, 120);
    QCOMPARE(drawn_at(map, {25, 25}), QColor(Qt::green));
    QCOMPARE(map.grab().size(), QSize(200, 120));
    // Another palette: the border between them, drawn smooth over both
    // fills, takes its window colour, a yellow.
    const QColor border = drawn_at(map, {100, 50});
    QPalette palette = map.palette();
    palette.setColor(QPalette::Window, QColor(0xfe, 0xfe, 0xa0));
    map.setPalette(palette);
    const QColor yellow_border = drawn_at(map, {100, 50});
    QVERIFY2(yellow_border.blue() < border.blue() && yellow_border.red() > border.red(),
             qPrintable(yellow_border.name() + u" after "_qs + border.name()));
}

QTEST_MAIN(TestCountyMap)
#include "test_county_map.moc"
