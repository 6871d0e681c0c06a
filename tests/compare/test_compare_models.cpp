// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Compare's models under Qt's model checker: the pair table on pairs of every
// kind of measure, and the correlations of every modelled measure with every measured one.
#include "correlation_model.h"
#include "measure_from.h"
#include "measure_groups.h"
#include "measures.h"
#include "model_checks.h"
#include "pair_model.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

class TestCompareModels : public QObject
{
    Q_OBJECT

private slots:
    void pairs();
    void correlations();
};

void TestCompareModels::pairs()
{
    auto model = std::make_unique<PairModel>(nullptr);
    check(model.get());
    const std::vector<Measure> kinds = one_of_each_kind();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        model->set_measures(kinds.at(i), kinds.at((i + 1) % kinds.size()));
    QCOMPARE(model->rowCount(), 102);
}

void TestCompareModels::correlations()
{
    auto model = std::make_unique<CorrelationModel>(modelled_measures(), measured_measures(), nullptr);
    check(model.get());
    QCOMPARE(model->rowCount(), int(modelled_measures().size()));
    QCOMPARE(model->columnCount(), int(measured_measures().size()));
}

QTEST_MAIN(TestCompareModels)
#include "test_compare_models.moc"
