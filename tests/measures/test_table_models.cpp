// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county table's model and its sort under Qt's model checker, filled with
// a measure of each kind and sorted by every column, as the windows do.
#include "county_figures_model.h"
#include "county_sort_model.h"
#include "measure_from.h"
#include "measures.h"
#include "model_checks.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

class TestTableModels : public QObject
{
    Q_OBJECT

private slots:
    void countyFigures();
    void sortedCountyFigures();
};

void TestTableModels::countyFigures()
{
    auto model = std::make_unique<CountyFiguresModel>(nullptr);
    check(model.get());
    for (const Measure &measure : one_of_each_kind())
        model->set_measure(measure);
    QCOMPARE(model->rowCount(), 102);
}

void TestTableModels::sortedCountyFigures()
{
    auto figures = std::make_unique<CountyFiguresModel>(nullptr);
    auto sorted = std::make_unique<CountySortModel>(nullptr);
    sorted->setSourceModel(figures.get());
    check(sorted.get());
    for (const Measure &measure : one_of_each_kind()) {
        figures->set_measure(measure);
        for (int column = 0; column < sorted->columnCount(); ++column) {
            sorted->sort(column, Qt::AscendingOrder);
            sorted->sort(column, Qt::DescendingOrder);
        }
    }
    QCOMPARE(sorted->rowCount(), 102);
}

QTEST_MAIN(TestTableModels)
#include "test_table_models.moc"
