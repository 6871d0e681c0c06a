// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county table's model and its sort under Qt's model checker, filled with
// a measure of each kind and sorted by every column, as the windows do.
#include "county_figures_model.h"
#include "county_sort_model.h"
#include "measures.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Qt's own model checker on a model for its whole life: a wrong rowCount, a
// missing change signal or a bad parent index fails the test where it happens.
void check(QAbstractItemModel *model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
}

// A measure of each kind: a count, a share, hours per household, a release's
// households, a release's share, a change between releases, an indicator.
std::vector<Measure> one_of_each_kind()
{
    std::vector<Measure> kinds;
    for (const Measure &measure : measures) {
        if (std::ranges::none_of(kinds, [&measure](const Measure &m) { return m.kind() == measure.kind(); }))
            kinds.push_back(measure);
    }
    return kinds;
}

} // namespace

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
