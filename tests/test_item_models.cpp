// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Every item model of the program under Qt's own model checker: a wrong
// rowCount, a missing change signal or a bad parent index fails here, as each
// model is filled, changed and sorted the way the windows do.
#include "correlation_model.h"
#include "county_figures_model.h"
#include "county_sort_model.h"
#include "measure_groups.h"
#include "measures.h"
#include "pair_model.h"
#include "trend_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

class TestItemModels : public QObject
{
    Q_OBJECT

private slots:
    void countyFigures();
    void sortedCountyFigures();
    void pairs();
    void correlations();
    void trends();

private:
    static void check(QAbstractItemModel *model)
    {
        // Fatal: a fault stops the test where the model broke its contract.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }
    // A measure of each kind: a count, a share, hours per household, a release's
    // households, a release's share, a change between releases, an indicator.
    static std::vector<Measure> one_of_each_kind()
    {
        std::vector<Measure> kinds;
        for (const Measure &measure : measures) {
            if (std::ranges::none_of(kinds, [&measure](const Measure &m) { return m.kind() == measure.kind(); }))
                kinds.push_back(measure);
        }
        return kinds;
    }
};

void TestItemModels::countyFigures()
{
    auto model = std::make_unique<CountyFiguresModel>(nullptr);
    check(model.get());
    for (const Measure &measure : one_of_each_kind())
        model->set_measure(measure);
    QCOMPARE(model->rowCount(), 102);
}

void TestItemModels::sortedCountyFigures()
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

void TestItemModels::pairs()
{
    auto model = std::make_unique<PairModel>(nullptr);
    check(model.get());
    const std::vector<Measure> kinds = one_of_each_kind();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        model->set_measures(kinds.at(i), kinds.at((i + 1) % kinds.size()));
    QCOMPARE(model->rowCount(), 102);
}

void TestItemModels::correlations()
{
    auto model = std::make_unique<CorrelationModel>(modelled_measures(), measured_measures(), nullptr);
    check(model.get());
    QCOMPARE(model->rowCount(), int(modelled_measures().size()));
    QCOMPARE(model->columnCount(), int(measured_measures().size()));
}

void TestItemModels::trends()
{
    auto model = std::make_unique<TrendModel>(nullptr);
    check(model.get());
    for (const TrendSubject subject : {TrendSubject(0), TrendSubject(), TrendSubject(15), TrendSubject(101)})
        model->set_subject(subject);
    QCOMPARE(model->subject(), TrendSubject(101));
}

QTEST_MAIN(TestItemModels)
#include "test_item_models.moc"
