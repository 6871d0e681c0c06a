// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The trends' model under Qt's model checker, shown on counties and on Illinois as a whole.
#include "model_checks.h"
#include "trend_model.h"

#include <QTest>

#include <memory>

class TestTrendModel : public QObject
{
    Q_OBJECT

private slots:
    void subjects();
};

void TestTrendModel::subjects()
{
    auto model = std::make_unique<TrendModel>(nullptr);
    check(model.get());
    for (const TrendSubject subject : {TrendSubject(0), TrendSubject(), TrendSubject(15), TrendSubject(101)})
        model->set_subject(subject);
    QCOMPARE(model->subject(), TrendSubject(101));
}

QTEST_MAIN(TestTrendModel)
#include "test_trend_model.moc"
