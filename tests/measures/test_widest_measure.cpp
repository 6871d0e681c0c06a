// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The measures whose texts run widest, from which the tables size their
// columns for every measure at once: measured against every figure and note
// line of every measure and county as the words write them now, so that a
// stale or short list of shapes from the build shows.
#include "county_figures_model.h"
#include "county_sort_model.h"
#include "county_table_view.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "measures.h"
#include "widest_measure.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>

#include <algorithm>

namespace {

// The widest of a measure's figures and their notes' lines in every county.
int widest_line(const QFontMetrics &metrics, const Measure &measure)
{
    int widest = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        QStringList lines{measure_text(measure, county)};
        lines += measure_note(measure, county).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

class TestWidestMeasure : public QObject
{
    Q_OBJECT

private:
    static void fonts();

private slots:
    void widestFiguresHoldEveryFigure_data();
    void widestFiguresHoldEveryFigure();
    void figureColumnHoldsEveryFigure_data();
    void figureColumnHoldsEveryFigure();
};

void TestWidestMeasure::fonts()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("the application's") << QFont();
    QFont bold;
    bold.setPointSize(14);
    bold.setBold(true);
    QTest::newRow("bold, 14 points") << bold;
    QTest::newRow("fixed pitch") << QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void TestWidestMeasure::widestFiguresHoldEveryFigure_data()
{
    fonts();
}

void TestWidestMeasure::widestFiguresHoldEveryFigure()
{
    QFETCH(QFont, font);
    const QFontMetrics metrics(font);
    const Measure &widest = widest_figures(metrics);
    const int room = widest_line(metrics, widest);
    for (const Measure &measure : measures) {
        const int needed = widest_line(metrics, measure);
        QVERIFY2(needed <= room, qPrintable(u"%1 needs %2 pixels, %3 gives %4"_qs.arg(measure_title(measure))
                                                .arg(needed)
                                                .arg(measure_title(widest))
                                                .arg(room)));
    }
}

void TestWidestMeasure::figureColumnHoldsEveryFigure_data()
{
    fonts();
}

// The figure column sized from the widest line as the overview sizes it, its
// header's font too small to widen it: every cell of every measure fits.
void TestWidestMeasure::figureColumnHoldsEveryFigure()
{
    QFETCH(QFont, font);
    CountyFiguresModel figures(nullptr);
    CountySortModel sorted(nullptr);
    sorted.setSourceModel(&figures);
    CountyTableView table(nullptr);
    table.setFont(font);
    QFont tiny = font;
    tiny.setPointSize(4);
    table.horizontalHeader()->setFont(tiny);
    table.setModel(&sorted);
    const int column = CountyFiguresModel::figure_column;
    table.horizontalHeader()->resizeSection(column, 0);
    table.widen_column_to_text(column, widest_figure_width(table.fontMetrics()));
    const int width = table.columnWidth(column);
    for (std::size_t measure = 0; measure < measure_count; ++measure) {
        figures.set_measure(measures.at(measure));
        const int needed = table.sizeHintForColumn(column);
        QVERIFY2(
            needed <= width,
            qPrintable(u"%1 needs %2 pixels of %3"_qs.arg(measure_title(measures.at(measure))).arg(needed).arg(width)));
    }
}

QTEST_MAIN(TestWidestMeasure)
#include "test_widest_measure.moc"
