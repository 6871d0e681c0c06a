// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county map's parts on their own: where a county's label fits.
#include "county_map.h"
#include <QPainterPath>
#include <QTest>

class TestCountyMap : public QObject
{
    Q_OBJECT

private slots:
    void labelsOnlyWhereTheyFit_data();
    void labelsOnlyWhereTheyFit();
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

QTEST_MAIN(TestCountyMap)
#include "test_county_map.moc"
