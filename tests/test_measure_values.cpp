// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// A measure's figures for every county and their competition ranks.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_table.h"
#include "measure_from.h"
#include "measures.h"
#include <QTest>
#include <algorithm>
#include <ranges>

class TestMeasureValues : public QObject
{
    Q_OBJECT

private slots:
    void ranks_data();
    void ranks();
};

void TestMeasureValues::ranks_data()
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

void TestMeasureValues::ranks()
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

QTEST_MAIN(TestMeasureValues)
#include "test_measure_values.moc"
