// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_ticks.h"
#include "compare_fixture.h"
#include "correlation_model.h"
#include "county_figures_model.h"
#include "county_named.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_groups.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace {

// Every county's figure of a measure, read straight from measure_value.
std::array<std::optional<double>, county_count> values_of(std::size_t measure)
{
    std::array<std::optional<double>, county_count> values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values.at(county) = measure_value(measures.at(measure), county);
    return values;
}

// The yardstick for the tests below: it ranks the figures afresh from measure_value, without going
// through the window or its models. The result is empty when rank_correlation gives none.
std::optional<RankCorrelation> correlation_of(std::size_t a, std::size_t b)
{
    const auto x = values_of(a);
    const auto y = values_of(b);
    return rank_correlation(x, y);
}

// The measure whose title holds these words; a row that needs a measure not
// there yet is skipped.
#define MEASURE_TITLED(variable, words)                                                                                \
    const std::optional<std::size_t> variable##_found = measure_titled(words);                                         \
    if (!variable##_found)                                                                                             \
        QSKIP(qPrintable(u"no measure titled \"%1\""_qs.arg(words)));                                                  \
    const std::size_t variable = *variable##_found;

// Shared by two tests. measureAgainstItselfRanksAlike reads only the first column, so the two rows
// that start from hours per household give it the same case twice.
void measure_pair_rows()
{
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    QTest::newRow("white against black households") << u"White households, 2013"_qs << u"Black households, 2013"_qs;
    QTest::newRow("volunteering hours against their money value")
        << u"White households, volunteering hours, 2013"_qs << u"White households, money value of volunteering"_qs;
    QTest::newRow("black share against growth of hours")
        << u"Black households, share of all households"_qs << u"Black households, growth rate of socializing"_qs;
    QTest::newRow("other races' hours, with counties left out")
        << u"Other-races households, volunteering hours, 2008"_qs << u"Black households, volunteering hours, 2013"_qs;
    QTest::newRow("hours per household against the county index")
        << u"volunteering hours per household"_qs << u"County social capital index"_qs;
    QTest::newRow("hours per household against violent crime")
        << u"volunteering hours per household"_qs << u"Violent crime"_qs;
}

} // namespace

// The tests choose a pair of measures with show_pair, act on the plot or table as a user would,
// and compare what the window shows with values worked out from measure_value and
// rank_correlation. Plot and table share one selection, while a look-up is a separate request that
// the fixture records in looked_up. Tests of the window build their own CompareFixture, so
// selections and recorded look-ups don't carry over; the axis tests and
// correlationCellsAreRankCorrelations need no window.
class TestCompare : public QObject
{
    Q_OBJECT

private slots:
    void axisTakesInEveryFigure_data();
    void axisTakesInEveryFigure();
    void axisTicksWorkedOut_data();
    void axisTicksWorkedOut();
    void correlationLineIsWorkedOut_data() { measure_pair_rows(); }
    void correlationLineIsWorkedOut();
    void measureAgainstItselfRanksAlike_data() { measure_pair_rows(); }
    void measureAgainstItselfRanksAlike();
    void opensOnModelledAgainstMeasured();
    void clickSelectsAndLooksUp();
    void tableSelectionSelectsPoint();
    void keyboardMovesAcrossAndChooses();
    void hoverNamesCountyAndFigures();
    void looksUpMarkedCountyIsRinged();
    void copiedTableReadsBackAsNumbers();
    void correlationCellsAreRankCorrelations();
    void windowCorrelationsAreModelledAgainstMeasured();
};

void TestCompare::axisTakesInEveryFigure_data()
{
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("greatest");
    QTest::newRow("0 to 97") << 0.0 << 97.0;
    QTest::newRow("3 to 97") << 3.0 << 97.0;
    QTest::newRow("white households, Hardin to Cook") << 1434.0 << 1192408.0;
    QTest::newRow("growth rates") << -0.93 << 0.58;
    QTest::newRow("all below zero") << -97.0 << -3.0;
    QTest::newRow("small shares") << 0.0013 << 0.0987;
    QTest::newRow("greatest on a step") << 0.0 << 100.0;
    QTest::newRow("one figure") << 7.0 << 7.0;
    QTest::newRow("one figure, zero") << 0.0 << 0.0;
}

// The axes reach from a step at or below the least figure to a step at or
// above the greatest, so that no point falls outside the plot, and so do the
// coarser ticks taken when finer ones would read alike.
void TestCompare::axisTakesInEveryFigure()
{
    QFETCH(double, least);
    QFETCH(double, greatest);
    AxisTicks ticks = axis_ticks(least, greatest, 5);
    // Three sets are checked: the first ticks, then those coarsened once and twice. Each coarser
    // set is made from the one before, so an end that moved inwards would show on the next pass.
    for (int coarser = 0; coarser < 3; ++coarser) {
        QVERIFY2(ticks.low <= least && ticks.high >= greatest,
                 qPrintable(u"%1 to %2"_qs.arg(ticks.low).arg(ticks.high)));
        QVERIFY(ticks.at.size() >= 2);
        QCOMPARE(ticks.at.front(), ticks.low);
        QCOMPARE(ticks.at.back(), ticks.high);
        ticks = coarser_ticks(ticks);
    }
}

void TestCompare::axisTicksWorkedOut_data()
{
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("greatest");
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QList<double>>("coarser");
    QTest::newRow("0 to 97: steps of 20")
        << 0.0 << 97.0 << QList<double>{0, 20, 40, 60, 80, 100} << QList<double>{0, 50, 100};
    QTest::newRow("given the wrong way round")
        << 97.0 << 0.0 << QList<double>{0, 20, 40, 60, 80, 100} << QList<double>{0, 50, 100};
    QTest::newRow("all below zero") << -97.0 << -3.0 << QList<double>{-100, -80, -60, -40, -20, 0}
                                    << QList<double>{-100, -50, 0};
    // A coarser step can move the ends outwards. Steps of 0.5 start at -0.5, just below -0.37, but
    // -0.5 is no multiple of 1, so steps of 1 have to start at -1.
    QTest::newRow("growth rates: steps of 0.5")
        << -0.37 << 0.81 << QList<double>{-0.5, 0, 0.5, 1} << QList<double>{-1, 0, 1};
    QTest::newRow("households: steps of 500,000")
        << 26035.0 << 1192408.0 << QList<double>{0, 500000, 1000000, 1500000} << QList<double>{0, 1000000, 2000000};
    // A lone 7 gets steps of 2 from 2 to 12, and then steps of 5 from 0 to 15, which still take in
    // the whole of 2 to 12.
    QTest::newRow("one figure: a span around it")
        << 7.0 << 7.0 << QList<double>{2, 4, 6, 8, 10, 12} << QList<double>{0, 5, 10, 15};
}

void TestCompare::axisTicksWorkedOut()
{
    QFETCH(double, least);
    QFETCH(double, greatest);
    QFETCH(QList<double>, ticks);
    QFETCH(QList<double>, coarser);
    const AxisTicks worked_out = axis_ticks(least, greatest, 5);
    QCOMPARE(QList<double>(worked_out.at.begin(), worked_out.at.end()), ticks);
    const AxisTicks fewer = coarser_ticks(worked_out);
    QCOMPARE(QList<double>(fewer.at.begin(), fewer.at.end()), coarser);
}

void TestCompare::correlationLineIsWorkedOut()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    // MEASURE_TITLED expands to several statements: it declares the index under the given name and
    // leaves the function through QSKIP when no title matches. So it belongs directly in a test
    // function, never under an if without braces, and a skip ends only the current data row.
    MEASURE_TITLED(a, across)
    MEASURE_TITLED(b, up)
    const CompareFixture compare;
    compare.window->show_pair(a, b);

    const std::optional<RankCorrelation> expected = correlation_of(a, b);
    QVERIFY(expected);
    // For example, a ρ of -0.4567 over 100 counties with 2 left out becomes "Spearman's ρ = −0.46,
    // n = 100 counties (2 without a figure left out)". With none left out, the bracket is absent.
    QString line = u"Spearman's ρ = %1, n = %2 counties"_qs.arg(expected->rho, 0, 'f', 2).arg(expected->n);
    // The label shows a true minus sign, U+2212. No other hyphen stands in the line, so replacing
    // them all touches the sign of ρ alone.
    line.replace(u'-', QChar(0x2212));
    if (expected->left_out > 0)
        line += u" (%1 without a figure left out)"_qs.arg(expected->left_out);
    QCOMPARE(compare.correlation_label()->text(), line);
    QVERIFY(compare.plot()->accessibleDescription().contains(line));
    // One point for each county ranked.
    QCOMPARE(compare.plot()->counties_across().size(), expected->n);
}

// Equal figures give equal ranks, so ρ has to be 1 whatever the measure. Only the start of the
// label is compared, which leaves the number of counties open.
void TestCompare::measureAgainstItselfRanksAlike()
{
    QFETCH(QString, across);
    MEASURE_TITLED(a, across)
    const CompareFixture compare;
    compare.window->show_pair(a, a);
    QVERIFY2(compare.correlation_label()->text().startsWith(u"Spearman's ρ = 1.00, n = "),
             qPrintable(compare.correlation_label()->text()));
}

void TestCompare::opensOnModelledAgainstMeasured()
{
    const CompareFixture compare;
    const auto choosers = compare.window->findChildren<QComboBox *>();
    // The two choosers are told apart by their order among the window's children: first the
    // measure across, then the one up.
    QCOMPARE(choosers.size(), 2);
    const QString across = choosers.at(0)->currentText();
    const QString up = choosers.at(1)->currentText();
    // The opening pair depends on which measures exist: hours per household if there is such a
    // measure, otherwise the socializing hours named here. In the same way the measure up is the
    // first measured one, or the one at index 1 when none is measured.
    if (measure_titled(u"volunteering hours per household"_qs))
        QVERIFY2(across.contains(u"volunteering hours per household"), qPrintable(across));
    else
        QCOMPARE(across, u"White households, socializing hours, 2013–2017"_qs);
    const std::vector<std::size_t> measured = measured_measures();
    QCOMPARE(up, measure_title(measures.at(measured.empty() ? 1 : measured.front())));
    // Uses the chooser's current row as an index into measures, so the chooser has to list the
    // measures in that order with none left out.
    QVERIFY(!is_measured(measures.at(std::size_t(choosers.at(0)->currentIndex()))));
}

void TestCompare::clickSelectsAndLooksUp()
{
    const CompareFixture compare;
    MEASURE_TITLED(white, u"White households, 2013"_qs)
    MEASURE_TITLED(black, u"Black households, 2013"_qs)
    compare.window->show_pair(white, black);
    const std::size_t cook = county_named("Cook");
    QCOMPARE(compare.plot()->county_at(compare.point_of(cook)), cook);

    QTest::mouseClick(compare.plot(), Qt::LeftButton, {}, compare.point_of(cook));
    QCOMPARE(compare.looked_up, std::vector<std::size_t>{cook});
    QCOMPARE(compare.plot()->selected(), cook);
    QCOMPARE(compare.table()->selected_county(), cook);

    // A click far from every point chooses nothing.
    QTest::mouseClick(compare.plot(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(compare.looked_up.size(), 1U);
}

void TestCompare::tableSelectionSelectsPoint()
{
    const CompareFixture compare;
    const std::size_t champaign = county_named("Champaign");
    compare.table()->select_county(champaign);
    QCOMPARE(compare.plot()->selected(), champaign);
    // Enter in the table asks for the look-up of its county.
    compare.table()->setFocus();
    QTest::keyClick(compare.table(), Qt::Key_Return);
    QCOMPARE(compare.looked_up, std::vector<std::size_t>{champaign});
}

void TestCompare::keyboardMovesAcrossAndChooses()
{
    const CompareFixture compare;
    MEASURE_TITLED(hours, u"White households, volunteering hours, 2013"_qs)
    MEASURE_TITLED(share, u"Black households, share of all households"_qs)
    compare.window->show_pair(share, hours);
    ScatterPlot *plot = compare.plot();
    // The arrow keys walk through the counties in this order. value() throws for a county without
    // a figure, so the sort check below can't pass if such a county is listed.
    const std::vector<std::size_t> across = plot->counties_across();
    // With at least four counties the third place is not yet the last, so End still has somewhere
    // to go.
    QVERIFY(across.size() > 3);
    // In order of the figure across.
    QVERIFY(std::ranges::is_sorted(
        across, {}, [share](std::size_t county) { return measure_value(measures.at(share), county).value(); }));

    plot->setFocus();
    QVERIFY(plot->hasFocus());
    // Nothing is selected at first, so Right picks the first county instead of stepping to the
    // second. Two more presses lead to place 2, Left goes back to 1, and End jumps to the last.
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->selected(), across.at(0));
    QTest::keyClick(plot, Qt::Key_Right);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->selected(), across.at(2));
    QCOMPARE(compare.table()->selected_county(), across.at(2));
    QTest::keyClick(plot, Qt::Key_Left);
    QCOMPARE(plot->selected(), across.at(1));
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(plot->selected(), across.back());
    QTest::keyClick(plot, Qt::Key_Right); // stays at the end
    QCOMPARE(plot->selected(), across.back());
    QVERIFY(compare.looked_up.empty()); // moving looks nothing up
    // Key_Enter is the key on the keypad; tableSelectionSelectsPoint presses Key_Return.
    QTest::keyClick(plot, Qt::Key_Enter);
    QCOMPARE(compare.looked_up, std::vector<std::size_t>{across.back()});
}

void TestCompare::hoverNamesCountyAndFigures()
{
    const CompareFixture compare;
    MEASURE_TITLED(white, u"White households, 2013"_qs)
    MEASURE_TITLED(money, u"White households, money value of volunteering"_qs)
    compare.window->show_pair(white, money);
    const std::size_t cook = county_named("Cook");
    const QPoint at = compare.point_of(cook);
    // The event is made by hand, with the position both in the plot and on the screen, so the test
    // needn't rest a real mouse there and wait.
    QHelpEvent hover(QEvent::ToolTip, at, compare.plot()->mapToGlobal(at));
    QApplication::sendEvent(compare.plot(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // One arg call with both texts fills %1 and %2 in a single pass, so a per cent sign in the
    // first figure can't be taken for a place to fill.
    QCOMPARE(QToolTip::text(), u"Cook County\nWhite households, 2013–2017: %1\n"
                               u"White households, money value of volunteering hours, 2013–2017: %2"_qs.arg(
                                   measure_text(measures.at(white), cook), measure_text(measures.at(money), cook)));
    QVERIFY(QToolTip::text().contains(u'$'));
    QToolTip::hideText();
}

void TestCompare::looksUpMarkedCountyIsRinged()
{
    const CompareFixture compare;
    const std::size_t cook = county_named("Cook");
    QVERIFY(compare.plot()->point_of(cook));
    const QPoint at = compare.point_of(cook);
    const QImage before = compare.plot()->grab().toImage();
    compare.window->mark_looked_up(cook);
    QCOMPARE(compare.plot()->looked_up(), cook);
    const QImage after = compare.plot()->grab().toImage();
    // The ring is drawn around the county's point, and nowhere far from it.
    const double ratio = before.devicePixelRatio();
    const QRect near = QRect(at - QPoint(20, 20), QSize(41, 41));
    bool changed_near = false;
    bool changed_far = false;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            // The image counts device pixels, while the square is in the plot's own units. At a
            // ratio of 2, pixel 300 lies at 150 in the plot; undivided, it would be held against
            // the wrong place.
            const bool is_near = near.contains(QPoint(int(x / ratio), int(y / ratio)));
            changed_near = changed_near || is_near;
            changed_far = changed_far || !is_near;
        }
    }
    QVERIFY(changed_near);
    QVERIFY(!changed_far);
}

void TestCompare::copiedTableReadsBackAsNumbers()
{
    const CompareFixture compare;
    MEASURE_TITLED(share, u"Black households, share of all households"_qs)
    MEASURE_TITLED(other, u"Other-races households, volunteering hours, 2008"_qs)
    compare.window->show_pair(share, other);
    QPushButton *copy = nullptr;
    for (QPushButton *button : compare.window->findChildren<QPushButton *>()) {
        if (button->text() == u"Copy Table")
            copy = button;
    }
    QVERIFY(copy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // The text ends with a line break, so split leaves an empty last piece. Taking it off makes
    // the next count exact: the header and one line per county.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), qsizetype(county_count) + 1);
    QCOMPARE(lines.takeFirst().split(u'\t'),
             (QStringList{u"County"_qs, measure_title(measures.at(share)), u"Rank across"_qs,
                          measure_title(measures.at(other)), u"Rank up"_qs}));
    int without = 0;
    for (const QString &line : lines) {
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), 5);
        // " County" has 7 characters, so "Cook County" becomes "Cook" for county_named.
        const std::size_t county = county_named(cells.at(0).chopped(7).toStdString());
        for (const auto &[column, measure] : {std::pair{1, share}, std::pair{3, other}}) {
            const std::optional<double> value = measure_value(measures.at(measure), county);
            if (!value) {
                QCOMPARE(cells.at(column), u"NA"_qs);
                QCOMPARE(cells.at(column + 1), u"NA"_qs);
                ++without;
                continue;
            }
            bool number = false;
            // A figure copied with a currency sign or thousands commas would not convert, and
            // number would then be false.
            QCOMPARE(cells.at(column).toDouble(&number), *value);
            QVERIFY(number);
            const int rank = cells.at(column + 1).toInt(&number);
            QVERIFY(number);
            // Rank 1 is the greatest, and equal figures share a rank: 9, 7, 7, 4 rank 1, 2, 2, 4.
            // An empty optional compares less than any figure, so counties without one don't push
            // a rank down.
            const auto greater = std::ranges::count_if(values_of(measure), [&](const auto &v) { return v > value; });
            QCOMPARE(rank, 1 + greater);
        }
    }
    // The loop counts empty figures while the correlation leaves out counties, so the two agree
    // only if no county lacks both.
    QCOMPARE(std::size_t(without), correlation_of(share, other)->left_out);
}

void TestCompare::correlationCellsAreRankCorrelations()
{
    // Rows and columns as the caller gives them: hours against money and households.
    std::vector<std::size_t> rows;
    std::vector<std::size_t> columns;
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        if (is_measured(measure) || measure.kind != MeasureKind::figure)
            continue;
        if (measure.block() == Block::hours)
            rows.push_back(index);
        else if (measure.block() == Block::money || measure.block() == Block::households)
            columns.push_back(index);
    }
    const CorrelationModel model(rows, columns, nullptr);
    QCOMPARE(model.rowCount(), int(rows.size()));
    QCOMPARE(model.columnCount(), int(columns.size()));
    QStringList sheet = model.sheet().split(u'\n');
    QCOMPARE(sheet.takeLast(), QString());
    QCOMPARE(sheet.takeFirst().split(u'\t').size(), qsizetype(columns.size()) + 1);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList copied = sheet.at(row).split(u'\t');
        QCOMPARE(copied.at(0), measure_title(measures.at(rows.at(std::size_t(row)))));
        for (int column = 0; column < model.columnCount(); ++column) {
            const std::optional<RankCorrelation> expected =
                correlation_of(rows.at(std::size_t(row)), columns.at(std::size_t(column)));
            const QModelIndex cell = model.index(row, column);
            // The two outputs differ where there is no correlation: NA in the copied sheet, a
            // blank cell on screen.
            if (!expected) {
                QCOMPARE(copied.at(column + 1), u"NA"_qs);
                QCOMPARE(cell.data().toString(), QString());
                continue;
            }
            QCOMPARE(model.correlation(row, column)->rho, expected->rho);
            QCOMPARE(model.correlation(row, column)->n, expected->n);
            // The sheet carries ρ as a number to calculate with, while the cell shows the text
            // that rho_text makes of it.
            QCOMPARE(copied.at(column + 1).toDouble(), expected->rho);
            QCOMPARE(cell.data().toString(), rho_text(expected->rho));
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                     u"ρ = %1, n = %2"_qs.arg(rho_text(expected->rho)).arg(expected->n));
        }
    }
}

void TestCompare::windowCorrelationsAreModelledAgainstMeasured()
{
    const std::vector<std::size_t> measured = measured_measures();
    if (measured.empty())
        QSKIP("no measured indicator among the measures yet");
    const CompareFixture compare;
    const auto *model = compare.window->findChild<CorrelationModel *>();
    QVERIFY(model);
    const std::vector<std::size_t> modelled = modelled_measures();
    QCOMPARE(model->rowCount(), int(modelled.size()));
    QCOMPARE(model->columnCount(), int(measured.size()));
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto expected = correlation_of(modelled.at(std::size_t(row)), measured.at(std::size_t(column)));
            // Compared first, so that a pair without a correlation must lack one in the model too,
            // and so that neither optional is read while empty.
            QCOMPARE(model->correlation(row, column).has_value(), expected.has_value());
            if (expected)
                QCOMPARE(model->correlation(row, column)->rho, expected->rho);
        }
    }
    // The help's summary cites worked-out figures: each line's ρ and n are rank_correlation's.
    const QStringList summary = correlations_summary();
    QCOMPARE(summary.size(), 2 * 5); // two general indices, five modelled measures
    // From ": ρ = −0.42, n = 102" this captures "−0.42" and "102". The optional sign is U+2212, as
    // in the window's label; a plain hyphen would not match.
    const QRegularExpression brief(u": ρ = (−?[0-9]\\.[0-9]{2}), n = ([0-9]+)$"_qs);
    for (const QString &line : summary) {
        const QRegularExpressionMatch found = brief.match(line);
        QVERIFY2(found.hasMatch(), qPrintable(line));
        // With " against " added the title must match as a whole, so one that is merely the start
        // of a longer title isn't taken. The second search does the same with the colon after the
        // other title.
        const auto pair = std::ranges::find_if(
            measures, [&line](const Measure &a) { return line.startsWith(measure_title(a) + u" against "_qs); });
        QVERIFY2(pair != measures.end(), qPrintable(line));
        const auto other = std::ranges::find_if(measures, [&line, pair](const Measure &b) {
            return line.startsWith(measure_title(*pair) + u" against "_qs + measure_title(b) + u": "_qs);
        });
        QVERIFY2(other != measures.end(), qPrintable(line));
        const std::optional<RankCorrelation> expected = measure_correlation(*pair, *other);
        QVERIFY(expected);
        QCOMPARE(found.captured(1), rho_text(expected->rho));
        QCOMPARE(found.captured(2).toULongLong(), qulonglong(expected->n));
    }
}

QTEST_MAIN(TestCompare)
#include "test_compare.moc"
