// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview's table model and its sorting.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_sort_model.h"
#include "county_table.h"
#include "figure_value.h"
#include "figure_words.h"
#include "measure_from.h"
#include "measures.h"
#include "pair_model.h"
#include "spoken_cell_rows.h"
#include <QStandardItemModel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The figures a sorted column shows, top to bottom, as the model gives them to sort.
QVariantList sorted_values(const CountySortModel &sorted, int column)
{
    QVariantList values;
    for (int row = 0; row < sorted.rowCount(); ++row)
        values << sorted.index(row, column).data(CountyFiguresModel::sort_role);
    return values;
}

} // namespace

class TestCountyFiguresModel : public QObject
{
    Q_OBJECT

private slots:
    void sortsAsNumbersWithoutFigureLast_data();
    void sortsAsNumbersWithoutFigureLast();
    void tiesKeepTableOrder_data();
    void tiesKeepTableOrder();
    void countiesWithoutBlackHouseholdsInTableOrder();
    void countiesSortInFilingOrder();
    void measureChangeKeepsRowsAndSorts();
    void noFigureRanksNoneInBothTables();
    void releaseMeasuresSortAsNumbers_data();
    void releaseMeasuresSortAsNumbers();
    void cellsSayWhatTheyHold_data();
    void cellsSayWhatTheyHold();
};

void TestCountyFiguresModel::sortsAsNumbersWithoutFigureLast_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("sorted_by");
    QTest::addColumn<int>("order");
    for (const int column : {5, 34, 41}) {
        for (const int by : {int(CountyFiguresModel::figure_column), int(CountyFiguresModel::rank_column)}) {
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                QTest::addRow("column %d, by %s, %s", column,
                              by == CountyFiguresModel::figure_column ? "figure" : "rank",
                              order == Qt::AscendingOrder ? "ascending" : "descending")
                    << column << by << int(order);
            }
        }
    }
}

void TestCountyFiguresModel::sortsAsNumbersWithoutFigureLast()
{
    QFETCH(int, column);
    QFETCH(int, sorted_by);
    QFETCH(int, order);
    CountyFiguresModel model(nullptr);
    model.set_measure(measures.at(*measure_of_column(std::size_t(column))));
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(sorted_by, Qt::SortOrder(order));

    const QVariantList values = sorted_values(sorted, sorted_by);
    const auto first_missing = std::ranges::find_if(values, [](const QVariant &v) { return !v.isValid(); });
    QVERIFY(std::all_of(first_missing, values.end(), [](const QVariant &v) { return !v.isValid(); }));
    for (auto v = values.begin(); v != first_missing && v + 1 != first_missing; ++v) {
        if (order == Qt::AscendingOrder)
            QVERIFY((v + 1)->toDouble() >= v->toDouble());
        else
            QVERIFY((v + 1)->toDouble() <= v->toDouble());
    }
    QCOMPARE(values.end() - first_missing, column == 34 ? 26 : 0);
    // The figures sort as the numbers their texts say: "9,563" (Bond) among
    // the thousands, not after "28,103" as a text would; a growth rate as the
    // yearly change it shows beside the stored rate.
    for (int row = 0; row < sorted.rowCount(); ++row) {
        // Screen numbers take the true minus and a plus; the table's own texts neither.
        const QString shown = sorted.index(row, CountyFiguresModel::figure_column)
                                  .data()
                                  .toString()
                                  .remove(u'$')
                                  .replace(u'−', u'-')
                                  .remove(u'+');
        const QVariant value = sorted.index(row, CountyFiguresModel::figure_column).data(CountyFiguresModel::sort_role);
        const QByteArray text = shown.section(u' ', 0, 0).toLatin1();
        const std::optional<double> parsed = figure_value(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(value.isValid(), parsed.has_value());
        if (!parsed)
            continue;
        if (model.measure().block() != Block::growth) {
            QCOMPARE(value.toDouble(), *parsed);
            continue;
        }
        // A growth rate sorts by the unrounded rate whose yearly change it shows, to the decimal shown.
        const double percent = shown.section(u'(', 1).section(u' ', 0, 0).toDouble();
        QVERIFY2(std::abs((std::exp(value.toDouble()) - 1) * 100 - percent) <= 0.05 + 1e-9, qPrintable(shown));
    }
}

void TestCountyFiguresModel::tiesKeepTableOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("ascending") << int(Qt::AscendingOrder)
                               << QStringList{u"a"_qs, u"d"_qs, u"g"_qs, u"b"_qs, u"e"_qs, u"c"_qs, u"f"_qs};
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList{u"b"_qs, u"e"_qs, u"a"_qs, u"d"_qs, u"g"_qs, u"c"_qs, u"f"_qs};
}

// Equal figures, and counties without one, keep the table's order whichever
// way the column is sorted: a reader finds tied counties where the table has them.
void TestCountyFiguresModel::tiesKeepTableOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, names);
    QStandardItemModel table;
    const std::vector<std::pair<QString, QVariant>> rows{{u"a"_qs, 2.0}, {u"b"_qs, 5.0}, {u"c"_qs, {}}, {u"d"_qs, 2.0},
                                                         {u"e"_qs, 5.0}, {u"f"_qs, {}},  {u"g"_qs, 2.0}};
    for (const auto &[name, value] : rows) {
        auto *item = new QStandardItem(name);
        item->setData(value, CountyFiguresModel::sort_role);
        table.appendRow(item);
    }
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&table);
    sorted.sort(0, Qt::SortOrder(order));
    QStringList shown;
    for (int row = 0; row < sorted.rowCount(); ++row)
        shown << sorted.index(row, 0).data().toString();
    QCOMPARE(shown, names);
}

// The same in the table itself: twelve counties have no black households, and three have one.
void TestCountyFiguresModel::countiesWithoutBlackHouseholdsInTableOrder()
{
    const QStringList none{u"Calhoun County"_qs,   u"Clay County"_qs,     u"Cumberland County"_qs, u"De Witt County"_qs,
                           u"Edgar County"_qs,     u"Edwards County"_qs,  u"Hamilton County"_qs,   u"Hardin County"_qs,
                           u"Henderson County"_qs, u"Marshall County"_qs, u"Moultrie County"_qs,   u"Putnam County"_qs};
    const QStringList one{u"Clark County"_qs, u"Greene County"_qs, u"Jasper County"_qs};
    CountyFiguresModel model(nullptr);
    model.set_measure(measures.at(*measure_of_column(2)));
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    const auto names = [&sorted] {
        QStringList shown;
        for (int row = 0; row < sorted.rowCount(); ++row)
            shown << sorted.index(row, CountyFiguresModel::county_column).data().toString();
        return shown;
    };
    sorted.sort(CountyFiguresModel::figure_column, Qt::AscendingOrder);
    QCOMPARE(names().mid(0, 15), none + one);
    sorted.sort(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    QCOMPARE(names().mid(102 - 15), one + none);
}

void TestCountyFiguresModel::countiesSortInFilingOrder()
{
    CountyFiguresModel model(nullptr);
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(CountyFiguresModel::county_column, Qt::AscendingOrder);
    QStringList names;
    for (int row = 0; row < sorted.rowCount(); ++row)
        names << sorted.index(row, CountyFiguresModel::county_column).data().toString();
    // As the table files them, not by character codes.
    QVERIFY(names.indexOf(u"McLean County"_qs) < names.indexOf(u"Macon County"_qs));
    QVERIFY(names.indexOf(u"St. Clair County"_qs) < names.indexOf(u"Saline County"_qs));
    QCOMPARE(names.front(), u"Adams County"_qs);
    sorted.sort(CountyFiguresModel::county_column, Qt::DescendingOrder);
    QCOMPARE(sorted.index(0, 0).data().toString(), u"Woodford County"_qs);

    // Provenance: reference figures first, estimates last.
    sorted.sort(CountyFiguresModel::provenance_column, Qt::AscendingOrder);
    QCOMPARE(sorted.index(0, CountyFiguresModel::provenance_column).data().toString(), u"reference figure"_qs);
    QCOMPARE(sorted.index(101, CountyFiguresModel::provenance_column).data().toString(), u"estimate"_qs);
}

void TestCountyFiguresModel::measureChangeKeepsRowsAndSorts()
{
    CountyFiguresModel model(nullptr);
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    sorted.sort(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    const QPersistentModelIndex cook = sorted.mapFromSource(model.index(int(county_named("Cook")), 0));
    QCOMPARE(cook.row(), 0);
    model.set_measure(measure_from(MeasureKind::share, 2));
    // Still Cook's row, re-sorted by the new figures: Alexander has the greatest black share.
    QVERIFY(cook.isValid());
    QCOMPARE(cook.data().toString(), u"Cook County"_qs);
    QCOMPARE(sorted.index(0, 0).data().toString(), u"Alexander County"_qs);
    QCOMPARE(sorted.headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"Black households,\nshare of all households\n2013–2017"_qs);
    QCOMPARE(sorted.headerData(3, Qt::Vertical).toString(), sorted.index(3, 0).data().toString());
}

// Calhoun has no black households, so no growth rate of their hours: the
// overview's table and Compare's say so alike, and rank it nowhere.
void TestCountyFiguresModel::noFigureRanksNoneInBothTables()
{
    const std::size_t calhoun = county_named("Calhoun");
    const Measure growth = measure_from(MeasureKind::figure, 33);
    CountyFiguresModel model(nullptr);
    model.set_measure(growth);
    QCOMPARE(model.index(int(calhoun), CountyFiguresModel::rank_column).data().toString(), u"none"_qs);
    PairModel pair(nullptr);
    pair.set_measures(growth, measure_from(MeasureKind::figure, 1));
    QCOMPARE(pair.index(int(calhoun), PairModel::across_rank_column).data().toString(), u"none"_qs);
    pair.set_measures(measure_from(MeasureKind::figure, 1), growth);
    QCOMPARE(pair.index(int(calhoun), PairModel::up_rank_column).data().toString(), u"none"_qs);
    // Cook has a figure on both, and a rank.
    QCOMPARE(pair.index(int(county_named("Cook")), PairModel::across_rank_column).data().toString(), u"1"_qs);
}

void TestCountyFiguresModel::releaseMeasuresSortAsNumbers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("some_without");
    QTest::newRow("households") << int(MeasureKind::release_households) << int(release_code(2, HouseholdGroup::white))
                                << false;
    QTest::newRow("share") << int(MeasureKind::release_share) << int(release_code(6, HouseholdGroup::black)) << false;
    QTest::newRow("change, some without")
        << int(MeasureKind::release_change) << int(release_code(0, HouseholdGroup::black)) << true;
    QTest::newRow("owners' share") << int(MeasureKind::release_tenure) << int(tenure_code(4, TenureFigure::owners))
                                   << false;
    // Counties without black households have no share of them that own their home.
    QTest::newRow("black owners' share, some without")
        << int(MeasureKind::release_tenure) << int(tenure_code(0, TenureFigure::black_owners)) << true;
}

// The releases' figures sort as numbers, whatever their text ("1,366", "0.4 %",
// "-0.0524 (−5.1 % a year)"); counties without one ("NA") come last either
// way, keep the table's order and rank nowhere.
void TestCountyFiguresModel::releaseMeasuresSortAsNumbers()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(bool, some_without);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure_from(MeasureKind(kind), std::size_t(code)));
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&model);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        sorted.sort(CountyFiguresModel::figure_column, order);
        std::optional<double> before;
        int last_without = -1;
        bool without_seen = false;
        for (int row = 0; row < sorted.rowCount(); ++row) {
            const auto county = std::size_t(sorted.index(row, 0).data(CountyFiguresModel::county_role).toULongLong());
            const std::optional<double> value = model.value(county);
            const QString rank = sorted.index(row, CountyFiguresModel::rank_column).data().toString();
            if (!value) {
                QCOMPARE(sorted.index(row, CountyFiguresModel::figure_column).data().toString(), u"NA"_qs);
                QCOMPARE(rank, u"none"_qs);
                QVERIFY(int(county) > last_without);
                last_without = int(county);
                without_seen = true;
                continue;
            }
            QVERIFY2(!without_seen, "a figure after a county without one");
            if (before)
                QVERIFY(order == Qt::AscendingOrder ? *value >= *before : *value <= *before);
            before = value;
            QVERIFY(rank.toInt() >= 1);
        }
        QCOMPARE(without_seen, some_without);
    }
}

void TestCountyFiguresModel::cellsSayWhatTheyHold_data()
{
    spoken_cell_rows();
}

// Read aloud, a row of bare numbers tells neither a figure from a rank nor
// one measure from another: each cell's accessible text says what it holds,
// while the cells show what they showed.
void TestCountyFiguresModel::cellsSayWhatTheyHold()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, county);
    QFETCH(QString, figure);
    QFETCH(QString, rank);
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    const int row = int(county_named(county.toStdString()));
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(said(model, row, CountyFiguresModel::figure_column), figure);
    QCOMPARE(said(model, row, CountyFiguresModel::rank_column), rank);
    // The county and the provenance say what they show.
    QCOMPARE(said(model, row, CountyFiguresModel::county_column), county + u" County"_qs);
    QCOMPARE(said(model, row, CountyFiguresModel::provenance_column),
             model.index(row, CountyFiguresModel::provenance_column).data().toString());
    // What is said starts with what the cells show, which stays as it was.
    const QModelIndex shown = model.index(row, CountyFiguresModel::figure_column);
    if (shown.data(CountyFiguresModel::sort_role).isValid())
        QVERIFY(figure.startsWith(shown.data().toString() + u", "_qs));
    else
        QVERIFY(figure.startsWith(u"no figure, "_qs));
    const QString shown_rank = model.index(row, CountyFiguresModel::rank_column).data().toString();
    QCOMPARE(shown_rank == u"none"_qs, rank.startsWith(u"no rank: "_qs));
    if (shown_rank != u"none"_qs)
        QVERIFY(rank.startsWith(u"rank "_qs + shown_rank + u" of "_qs));
}

QTEST_MAIN(TestCountyFiguresModel)
#include "test_county_figures_model.moc"
