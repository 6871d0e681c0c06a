// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axis_ticks.h"
#include "basis_words.h"
#include "compare_fixture.h"
#include "correlation_model.h"
#include "correlation_table.h"
#include "correlation_words.h"
#include "county_figures_model.h"
#include "county_named.h"
#include "figure_words.h"
#include "measure_correlation.h"
#include "measure_groups.h"
#include "measure_words.h"
#include "modelled_basis.h"
#include "pair_model.h"
#include "rho_read.h"
#include "rho_words.h"
#include "spoken_cell_rows.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Every county's figure of a measure, read straight from measure_value.
std::array<std::optional<double>, county_count> values_of(std::size_t measure)
{
    std::array<std::optional<double>, county_count> values{};
    for (std::size_t county = 0; county < county_count; ++county)
        values.at(county) = measure_value(measures.at(measure), county);
    return values;
}

// How many counties have a figure on both measures.
std::size_t counties_with_both(std::size_t a, std::size_t b)
{
    const auto x = values_of(a);
    const auto y = values_of(b);
    std::size_t count = 0;
    for (std::size_t county = 0; county < county_count; ++county)
        count += std::size_t(x.at(county).has_value() && y.at(county).has_value());
    return count;
}

// Whether every county with a figure on a measure has the same figure.
bool is_constant(std::size_t measure)
{
    std::vector<double> figures;
    for (const std::optional<double> &value : values_of(measure)) {
        if (value)
            figures.push_back(*value);
    }
    return std::ranges::adjacent_find(figures, std::ranges::not_equal_to{}) == figures.end();
}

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
    QTest::newRow("a release's households against their change since")
        << u"Black households, ACS 2005"_qs << u"Yearly change of black households, ACS 2005"_qs;
    QTest::newRow("a change against the county index")
        << u"Yearly change of all households, ACS 2008"_qs << u"County social capital index"_qs;
    QTest::newRow("an early release's share against the table's")
        << u"White households, share of all households, ACS 2007"_qs
        << u"White households, share of all households, 2013"_qs;
}

// Notes each cell a view has the style draw and each chooser's title: where,
// with what text, and whether the style elides a text too long for its room.
class TextRecorder : public QProxyStyle
{
public:
    struct Text {
        QRect rect;
        QString text;
        Qt::TextElideMode elide;
    };
    mutable std::vector<Text> cells;
    mutable std::vector<Text> titles;
    mutable std::vector<Text> headers;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            item && element == CE_ItemViewItem)
            cells.push_back({item->rect, item->text, item->textElideMode});
        if (const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            box && element == CE_ComboBoxLabel) {
            // The style writes the title a pixel in from either side of the field, and elides nothing.
            const QRect field = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
            titles.push_back({field.adjusted(1, 0, -1, 0), box->currentText, Qt::ElideNone});
        }
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
            header && element == CE_HeaderLabel)
            headers.push_back({header->rect, header->text, Qt::ElideNone});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The width of a text's widest line.
int text_width(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The margins the style leaves either side of a cell's text.
int cell_margins(const QTableView *table)
{
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
}

// Each column is at least as wide as each of its cells' lines, with the
// margins and the grid line, which takes a pixel of the column.
void verify_columns_hold_cells(const QTableView *table)
{
    const QFontMetrics metrics(table->font());
    const int room = cell_margins(table) + int(table->showGrid());
    const QAbstractItemModel *model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            QVERIFY2(
                table->columnWidth(column) >= text_width(metrics, text) + room,
                qPrintable(u"\"%1\" in column %2, %3 wide"_qs.arg(text).arg(column).arg(table->columnWidth(column))));
        }
    }
}

// Scrolled to either end, the viewport's side cuts no cell: a cell is drawn
// in the part that shows, where a text too long for it is elided. (The last
// row shows its upper part, cut across: that misreads nothing.)
void verify_side_cuts_no_cell(QTableView *table, TextRecorder &recorder)
{
    const QFontMetrics metrics(table->font());
    QStyle *style = table->style();
    table->setStyle(&recorder);
    QScrollBar *bar = table->horizontalScrollBar();
    for (const int position : {bar->minimum(), bar->maximum()}) {
        bar->setValue(position);
        recorder.cells.clear();
        table->viewport()->grab();
        QVERIFY(!recorder.cells.empty());
        for (const TextRecorder::Text &cell : recorder.cells) {
            const QString what = u"\"%1\" drawn at %2 to %3 of %4, scrolled to %5"_qs.arg(cell.text)
                                     .arg(cell.rect.left())
                                     .arg(cell.rect.right())
                                     .arg(table->viewport()->width())
                                     .arg(position);
            QVERIFY2(cell.rect.left() >= 0 && cell.rect.right() < table->viewport()->width(), qPrintable(what));
            if (cell.rect.width() < text_width(metrics, cell.text) + cell_margins(table))
                QVERIFY2(cell.elide != Qt::ElideNone, qPrintable(what));
        }
    }
    table->setStyle(style);
}

} // namespace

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
    void correlationWordsSayHowSure_data();
    void correlationWordsSayHowSure();
    void modelledSideSaysWhatItFollows_data();
    void modelledSideSaysWhatItFollows();
    void measureAgainstItselfRanksAlike_data() { measure_pair_rows(); }
    void measureAgainstItselfRanksAlike();
    void opensOnModelledAgainstMeasured();
    void clickSelectsAndLooksUp();
    void tableSelectionSelectsPoint();
    void keyboardMovesAcrossAndChooses();
    void hoverNamesCountyAndFigures();
    void looksUpMarkedCountyIsRinged();
    void figureCellsHoldTheirText_data();
    void figureCellsHoldTheirText();
    void choosersShowTheirTitles_data();
    void choosersShowTheirTitles();
    void copiedTableReadsBackAsNumbers_data();
    void copiedTableReadsBackAsNumbers();
    void choosersListEveryMeasureUnderHeadings();
    void correlationCellsAreRankCorrelations();
    void windowCorrelationsAreModelledAgainstMeasured();
    void correlationTableShowsItsTexts();
    void allCorrelationColumnsShow();
    void correlationsWithoutFigureSayWhy();
    void correlationRowsStartWithWhatModelledRowsFollow();
    void copiedCorrelationsReadBack();
    void scrolledTableShowsWhatItDraws_data();
    void scrolledTableShowsWhatItDraws();
    void pairCellsSayWhatTheyHold_data() { spoken_cell_rows(); }
    void pairCellsSayWhatTheyHold();
    void ranksOfOneNameSayTheirPeriods();
    void tableCellsAreReadWithTheirMeasures();
    void changesOnEitherSide();
    void tenureSharesOnEitherSide_data();
    void tenureSharesOnEitherSide();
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
    QTest::newRow("growth rates: steps of 0.5")
        << -0.37 << 0.81 << QList<double>{-0.5, 0, 0.5, 1} << QList<double>{-1, 0, 1};
    QTest::newRow("households: steps of 500,000")
        << 26035.0 << 1192408.0 << QList<double>{0, 500000, 1000000, 1500000} << QList<double>{0, 1000000, 2000000};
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
    MEASURE_TITLED(a, across)
    MEASURE_TITLED(b, up)
    const CompareFixture compare;
    compare.window->show_pair(a, b);

    const std::optional<RankCorrelation> expected = correlation_of(a, b);
    QVERIFY(expected);
    const QString line = compare.correlation_label()->text();
    QVERIFY2(line.startsWith(u"Spearman's ρ = "_qs), qPrintable(line));
    const QString misread = misread_rho(line, *expected);
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
    QVERIFY(compare.plot()->accessibleDescription().contains(line));
    // One point for each county ranked.
    QCOMPARE(compare.plot()->counties_across().size(), expected->n);
}

void TestCompare::correlationWordsSayHowSure_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<qulonglong>("left_out");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("brief");
    // se = sqrt((1 + 0.46^2 / 2) / 99) = 0.105687; atanh(0.46) = 0.497311 -+ 1.959964 * se
    // = 0.207142, back through tanh: 0.282290 to 0.607187.
    QTest::newRow("clear") << 0.46 << 102ULL << 0ULL
                           << u"Spearman's ρ = 0.46 (95 % interval 0.28 to 0.61), n = 102 counties"_qs
                           << u"ρ = 0.46 (0.28 to 0.61), n = 102"_qs;
    // atanh(-0.12) = -0.120581, se = sqrt(1.0072 / 99) = 0.100865: -0.307944 to 0.076958, which takes in 0.
    QTest::newRow("spans 0") << -0.12 << 102ULL << 0ULL
                             << u"Spearman's ρ = −0.12 (95 % interval −0.31 to 0.08: no clear relation), n = 102 "
                                u"counties"_qs
                             << u"ρ = −0.12 (−0.31 to 0.08: no clear relation), n = 102"_qs;
    // se = sqrt(1.02 / 23) = 0.210589, 1.959964 * se = 0.412747; atanh(0.2) =
    // 0.202733: -0.206981 to 0.547973.
    QTest::newRow("spans 0, counties left out")
        << 0.2 << 26ULL << 76ULL
        << u"Spearman's ρ = 0.20 (95 % interval −0.21 to 0.55: no clear relation), n = 26 counties (76 without a "
           u"figure left out)"_qs
        << u"ρ = 0.20 (−0.21 to 0.55: no clear relation), n = 26"_qs;
    QTest::newRow("three counties: no interval")
        << 0.5 << 3ULL << 99ULL
        << u"Spearman's ρ = 0.50 (too few counties for an interval), n = 3 counties (99 without a figure left out)"_qs
        << u"ρ = 0.50 (no interval), n = 3"_qs;
    QTest::newRow("perfect order") << 1.0 << 102ULL << 0ULL
                                   << u"Spearman's ρ = 1.00 (95 % interval 1.00 to 1.00), n = 102 counties"_qs
                                   << u"ρ = 1.00 (1.00 to 1.00), n = 102"_qs;
    // atanh(0.9994) = 4.055714, se = sqrt(1.4994 / 99) = 0.123067: 0.999028 to 0.999630; two decimals
    // would read 1.00 to 1.00, and three the upper end as a perfect order, 1.000: four throughout.
    QTest::newRow("near a perfect order")
        << 0.9994 << 102ULL << 0ULL << u"Spearman's ρ = 0.9994 (95 % interval 0.9990 to 0.9996), n = 102 counties"_qs
        << u"ρ = 0.9994 (0.9990 to 0.9996), n = 102"_qs;
    // atanh(-0.996) = -3.106303, se = sqrt(1.496008 / 99) = 0.122928: -0.997528 to -0.993532, the third
    // decimal throughout.
    QTest::newRow("near the reverse order")
        << -0.996 << 102ULL << 0ULL << u"Spearman's ρ = −0.996 (95 % interval −0.998 to −0.994), n = 102 counties"_qs
        << u"ρ = −0.996 (−0.998 to −0.994), n = 102"_qs;
}

// How sure a ρ is, in the window's line and a cell's tooltip, against cases worked by hand.
void TestCompare::correlationWordsSayHowSure()
{
    QFETCH(double, rho);
    QFETCH(qulonglong, n);
    QFETCH(qulonglong, left_out);
    QFETCH(QString, line);
    QFETCH(QString, brief);
    const RankCorrelation correlation{rho, n, left_out};
    QCOMPARE(correlation_line(correlation), line);
    QCOMPARE(correlation_brief(correlation), brief);
    // The words worked out here for the window's own correlations agree.
}

void TestCompare::modelledSideSaysWhatItFollows_data()
{
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    // What each side follows, titled; empty for a side that is not modelled.
    QTest::addColumn<QString>("across_follows");
    QTest::addColumn<QString>("up_follows");
    const QString white_share = u"White households, share of all households, 2013–2017"_qs;
    QTest::newRow("hours per household against the county index")
        << u"volunteering hours per household, 2013"_qs << u"County social capital index"_qs << white_share
        << QString();
    QTest::newRow("socializing hours per household, up")
        << u"Penn State social capital index"_qs << u"socializing hours per household, 2013"_qs << QString()
        << white_share;
    QTest::newRow("civic obligations hours per household follow the black share")
        << u"County social capital index"_qs << u"civic obligations hours per household, 2013"_qs << QString()
        << u"Black households, share of all households, 2013–2017"_qs;
    QTest::newRow("a race group's hours") << u"Black households, volunteering hours, 2013"_qs << u"Violent crime"_qs
                                          << u"Black households, 2013–2017"_qs << QString();
    QTest::newRow("earlier hours") << u"Other-races households, socializing hours, 2008"_qs << u"Voter turnout"_qs
                                   << u"Other-races households, 2008–2012"_qs << QString();
    QTest::newRow("a money value") << u"White households, money value of volunteering"_qs
                                   << u"Penn State social capital index"_qs << u"White households, 2013–2017"_qs
                                   << QString();
    QTest::newRow("a growth rate") << u"White households, growth rate of socializing"_qs
                                   << u"County social capital index"_qs
                                   << u"White households, growth rate, 2008–2012 to 2013–2017"_qs << QString();
    QTest::newRow("the fall to no hours")
        << u"County social capital index"_qs << u"fall to no civic obligations hours"_qs << QString()
        << u"Other-races households, 2008–2012"_qs;
    QTest::newRow("both modelled") << u"White households, volunteering hours, 2013"_qs
                                   << u"socializing hours per household, 2013"_qs << u"White households, 2013–2017"_qs
                                   << white_share;
    QTest::newRow("two indices") << u"County social capital index"_qs << u"Violent crime"_qs << QString() << QString();
    QTest::newRow("two counts") << u"White households, 2013"_qs << u"Black households, 2013"_qs << QString()
                                << QString();
    QTest::newRow("a share") << u"White households, share of all households"_qs << u"County social capital index"_qs
                             << QString() << QString();
    QTest::newRow("no hours to follow") << u"Other-races households, civic obligations hours, 2013"_qs
                                        << u"County social capital index"_qs << QString() << QString();
}

// Under the ρ line, a modelled side says what it follows, with that ρ and its
// interval, and that its ρ with the other side is no measure of time use; a
// screen reader reads it in the plot's description too. Nothing where neither side is modelled.
void TestCompare::modelledSideSaysWhatItFollows()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    QFETCH(QString, across_follows);
    QFETCH(QString, up_follows);
    MEASURE_TITLED(a, across)
    MEASURE_TITLED(b, up)
    const CompareFixture compare;
    compare.window->show_pair(a, b);
    QLabel *label = compare.modelled_label();
    if (across_follows.isEmpty() && up_follows.isEmpty()) {
        QVERIFY2(!label, qPrintable(label ? label->text() : QString()));
        for (const QLabel *shown : compare.window->findChildren<QLabel *>())
            QVERIFY(!shown->isVisible() || !shown->text().contains(u"not a measure of time use"_qs));
        return;
    }
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    const QStringList paragraphs = label->text().split(u'\n');
    QCOMPARE(paragraphs.size(), qsizetype(!across_follows.isEmpty()) + qsizetype(!up_follows.isEmpty()));
    qsizetype at = 0;
    for (const auto &[side, other, measure, follows] :
         {std::tuple{u"across"_qs, u"up"_qs, a, across_follows}, std::tuple{u"up"_qs, u"across"_qs, b, up_follows}}) {
        if (follows.isEmpty()) {
            QVERIFY(!label->text().contains(u"The measure %1,"_qs.arg(side)));
            continue;
        }
        const QString &paragraph = paragraphs.at(at++);
        QVERIFY2(paragraph.startsWith(
                     u"The measure %1, “%2”, is modelled"_qs.arg(side, measure_title(measures.at(measure)))),
                 qPrintable(paragraph));
        const std::optional<ModelledBasis> basis = modelled_basis(measures.at(measure));
        QVERIFY(basis);
        QCOMPARE(basis_title(*basis), follows);
        const std::optional<RankCorrelation> followed = rank_correlation(values_of(measure), basis->values);
        QVERIFY(followed);
        QVERIFY2(paragraph.contains(u"“%1”"_qs.arg(follows)), qPrintable(paragraph));
        const QString misread = misread_rho(paragraph, *followed);
        QVERIFY2(misread.isEmpty(), qPrintable(misread));
        QVERIFY2(
            paragraph.contains(u"Its correlation with the measure %1 is that measure's relation to "_qs.arg(other)),
            qPrintable(paragraph));
        QVERIFY2(paragraph.endsWith(u", not a measure of time use."_qs), qPrintable(paragraph));
    }
    // Read by a screen reader with the plot, in one run of text.
    QVERIFY(compare.plot()->accessibleDescription().contains(QString(label->text()).replace(u'\n', u' ')));
}

void TestCompare::measureAgainstItselfRanksAlike()
{
    QFETCH(QString, across);
    MEASURE_TITLED(a, across)
    const CompareFixture compare;
    compare.window->show_pair(a, a);
    QVERIFY2(compare.correlation_label()->text().startsWith(u"Spearman's ρ = 1.00 (95 % interval 1.00 to 1.00), n = "),
             qPrintable(compare.correlation_label()->text()));
}

void TestCompare::opensOnModelledAgainstMeasured()
{
    const CompareFixture compare;
    const auto choosers = compare.measure_choosers();
    const QString across = choosers.at(0)->currentText();
    const QString up = choosers.at(1)->currentText();
    if (measure_titled(u"volunteering hours per household"_qs))
        QVERIFY2(across.contains(u"volunteering hours per household"), qPrintable(across));
    else
        QCOMPARE(across, u"White households, socializing hours, 2013–2017"_qs);
    const std::vector<std::size_t> measured = measured_measures();
    QCOMPARE(up, measure_title(measures.at(measured.empty() ? 1 : measured.front())));
    QVERIFY(!is_measured(measures.at(std::size_t(choosers.at(0)->currentData().toULongLong()))));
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
    const std::vector<std::size_t> across = plot->counties_across();
    QVERIFY(across.size() > 3);
    // In order of the figure across.
    QVERIFY(std::ranges::is_sorted(
        across, {}, [share](std::size_t county) { return measure_value(measures.at(share), county).value(); }));

    plot->setFocus();
    QVERIFY(plot->hasFocus());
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
    QHelpEvent hover(QEvent::ToolTip, at, compare.plot()->mapToGlobal(at));
    QApplication::sendEvent(compare.plot(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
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
            const bool is_near = near.contains(QPoint(int(x / ratio), int(y / ratio)));
            changed_near = changed_near || is_near;
            changed_far = changed_far || !is_near;
        }
    }
    QVERIFY(changed_near);
    QVERIFY(!changed_far);
}

void TestCompare::figureCellsHoldTheirText_data()
{
    // Each kind of measure on either side: a count, a share, hours, a growth
    // rate, money, hours per household and a measured indicator.
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    QTest::newRow("household count against share")
        << u"White households, 2013"_qs << u"Black households, share of all households"_qs;
    QTest::newRow("hours against growth rate")
        << u"White households, volunteering hours, 2013"_qs << u"Black households, growth rate of socializing"_qs;
    QTest::newRow("money against hours per household")
        << u"White households, money value of volunteering"_qs << u"volunteering hours per household"_qs;
    QTest::newRow("indicator against household count") << u"Violent crime"_qs << u"Other-races households, 2013"_qs;
    QTest::newRow("growth rate against indicator")
        << u"Other-races households, growth rate of volunteering"_qs << u"County social capital index"_qs;
    QTest::newRow("a release's households against a change")
        << u"All households, ACS 2013"_qs << u"Yearly change of other-races households, ACS 2005"_qs;
    QTest::newRow("a release's share against an indicator")
        << u"Other-races households, share of all households, ACS 2009"_qs << u"Violent crime"_qs;
}

// A figure or a rank cut short would read as another number: 70 as 7.
void TestCompare::figureCellsHoldTheirText()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    MEASURE_TITLED(a, across)
    MEASURE_TITLED(b, up)
    TextRecorder recorder;
    const CompareFixture compare;
    compare.window->show_pair(a, b);
    verify_columns_hold_cells(compare.table());
    if (QTest::currentTestFailed())
        return;
    verify_side_cuts_no_cell(compare.table(), recorder);
}

void TestCompare::choosersShowTheirTitles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("narrowest");
    QTest::addColumn<bool>("whole");
    const QString longest = u"Other-races households, fall to no civic obligations hours"_qs;
    QTest::newRow("longest title, as opened") << longest << false << true;
    QTest::newRow("longest title, window at its narrowest") << longest << true << false;
    QTest::newRow("short title, window at its narrowest") << u"Violent crime"_qs << true << true;
}

// A chooser shows its whole title where the window has room for it, else the
// title ends in "…" and the tooltip gives it whole: it is never cut unmarked.
void TestCompare::choosersShowTheirTitles()
{
    QFETCH(QString, title);
    QFETCH(bool, narrowest);
    QFETCH(bool, whole);
    MEASURE_TITLED(measure, title)
    TextRecorder recorder;
    const CompareFixture compare;
    compare.window->show_pair(measure, measure);
    if (narrowest) {
        compare.window->resize(compare.window->minimumSizeHint());
        QTRY_COMPARE(compare.window->width(), compare.window->minimumSizeHint().width());
    }
    const QString full = measure_title(measures.at(measure));
    for (QComboBox *chooser : compare.measure_choosers()) {
        QCOMPARE(chooser->currentText(), full);
        chooser->setStyle(&recorder);
        recorder.titles.clear();
        chooser->grab();
        QCOMPARE(recorder.titles.size(), 1U);
        const TextRecorder::Text &shown = recorder.titles.front();
        const QString what = u"\"%1\" in %2 pixels"_qs.arg(shown.text).arg(shown.rect.width());
        QVERIFY2(chooser->fontMetrics().horizontalAdvance(shown.text) <= shown.rect.width(), qPrintable(what));
        if (whole) {
            QCOMPARE(shown.text, full);
            QCOMPARE(chooser->toolTip(), QString());
        } else {
            QVERIFY2(shown.text.endsWith(u'…') && full.startsWith(shown.text.chopped(1)), qPrintable(what));
            QCOMPARE(chooser->toolTip(), full);
        }
        chooser->setStyle(nullptr);
    }
}

void TestCompare::copiedTableReadsBackAsNumbers_data()
{
    // Each figure's header with its unit, as the overview's copy writes it.
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("across_header");
    QTest::addColumn<QString>("up_header");
    QTest::newRow("share against hours, with counties left out")
        << u"Black households, share of all households"_qs << u"Other-races households, volunteering hours, 2008"_qs
        << u"Black households, share of all households, 2013–2017 (share of all households)"_qs
        << u"Other-races households, volunteering hours, 2008–2012 (hours)"_qs;
    QTest::newRow("money against an indicator")
        << u"White households, money value of volunteering"_qs << u"Violent crime"_qs
        << u"White households, money value of volunteering hours, 2013–2017 (dollars)"_qs
        << u"Violent crime, JEC, published 2018 (per 100,000)"_qs;
    QTest::newRow("households against hours per household")
        << u"White households, 2013"_qs << u"volunteering hours per household"_qs
        << u"White households, 2013–2017 (households)"_qs
        << u"All households, volunteering hours per household, 2013–2017 (hours per household)"_qs;
    QTest::newRow("growth rate against an index")
        << u"Black households, growth rate of socializing"_qs << u"County social capital index"_qs
        << u"Black households, growth rate of socializing hours, 2008–2012 to 2013–2017 (rate a year)"_qs
        << u"County social capital index, JEC, published 2018 (index)"_qs;
    QTest::newRow("a change against a release's households, with counties left out")
        << u"Yearly change of black households, ACS 2008"_qs << u"Black households, ACS 2008"_qs
        << u"Yearly change of black households, ACS 2008–2012 to 2013–2017 (rate a year)"_qs
        << u"Black households, ACS 2008–2012 (households)"_qs;
}

void TestCompare::copiedTableReadsBackAsNumbers()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    QFETCH(QString, across_header);
    QFETCH(QString, up_header);
    const CompareFixture compare;
    MEASURE_TITLED(a, across)
    MEASURE_TITLED(b, up)
    compare.window->show_pair(a, b);
    QPushButton *copy = nullptr;
    for (QPushButton *button : compare.window->findChildren<QPushButton *>()) {
        if (button->text() == u"Copy Table")
            copy = button;
    }
    QVERIFY(copy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), qsizetype(county_count) + 1);
    QCOMPARE(lines.takeFirst().split(u'\t'),
             (QStringList{u"County"_qs, across_header, u"Rank across"_qs, up_header, u"Rank up"_qs}));
    std::size_t without = 0; // counties without a figure on one measure or both
    for (const QString &line : lines) {
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), 5);
        const std::size_t county = county_named(cells.at(0).chopped(7).toStdString());
        bool left_out = false;
        for (const auto &[column, measure] : {std::pair{1, a}, std::pair{3, b}}) {
            const std::optional<double> value = measure_value(measures.at(measure), county);
            if (!value) {
                QCOMPARE(cells.at(column), u"NA"_qs);
                QCOMPARE(cells.at(column + 1), u"NA"_qs);
                left_out = true;
                continue;
            }
            bool number = false;
            QCOMPARE(cells.at(column).toDouble(&number), *value);
            QVERIFY(number);
            const int rank = cells.at(column + 1).toInt(&number);
            QVERIFY(number);
            const auto greater = std::ranges::count_if(values_of(measure), [&](const auto &v) { return v > value; });
            QCOMPARE(rank, 1 + greater);
        }
        without += std::size_t(left_out);
    }
    QCOMPARE(without, correlation_of(a, b)->left_out);
}

// Each chooser lists one row per group, as the overview's does, under the
// headings of their groups, which cannot be chosen: the keys step over them.
void TestCompare::choosersListEveryMeasureUnderHeadings()
{
    const CompareFixture compare;
    const auto choosers = compare.measure_choosers();
    const std::vector<std::size_t> every = listed_measures(release_2013_2017, 3);
    for (QComboBox *chooser : choosers) {
        QStringList headings;
        std::vector<std::size_t> listed;
        for (int row = 0; row < chooser->count(); ++row) {
            const QModelIndex item = chooser->model()->index(row, 0);
            if (!chooser->itemData(row).isValid()) {
                headings << chooser->itemText(row);
                QCOMPARE(item.flags(), Qt::NoItemFlags);
                QCOMPARE(item.data(Qt::AccessibleDescriptionRole).toString(), u"Heading"_qs);
                continue;
            }
            const auto measure = std::size_t(chooser->itemData(row).toULongLong());
            listed.push_back(measure);
            QCOMPARE(chooser->itemText(row), measure_title(measures.at(measure)));
            QCOMPARE(chooser->itemData(row, Qt::ToolTipRole).toString(), measure_description(measures.at(measure)));
        }
        QCOMPARE(listed, every);
        QStringList groups;
        for (const std::size_t index : every) {
            if (groups.isEmpty() || groups.back() != measure_group(measures.at(index)))
                groups << measure_group(measures.at(index));
        }
        QCOMPARE(headings, groups);
    }
    // Down from the last measure of the hours per household goes past the
    // heading of the changes to their first measure, and the plot follows.
    QComboBox *across = choosers.at(0);
    const std::size_t last_per_household = *index_of_measure({ModelledHours{2, Period::years_2008_2012}});
    compare.window->show_pair(last_per_household, 0);
    across->setFocus();
    QTest::keyClick(across, Qt::Key_Down);
    QCOMPARE(across->currentIndex(), across->findData(QVariant::fromValue(qulonglong(last_per_household))) + 2);
    QCOMPARE(across->currentText(), u"Yearly change of all households, ACS 2005–2009 to 2013–2017"_qs);
    QVERIFY(compare.plot()->accessibleDescription().contains(
        u"Yearly change of all households, ACS 2005–2009 to 2013–2017 across"));
    QTest::keyClick(across, Qt::Key_Up);
    QCOMPARE(across->currentText(), measure_title(measures.at(last_per_household)));
    // A heading set by a program shows its first measure.
    across->setCurrentIndex(across->findData(QVariant::fromValue(qulonglong(last_per_household))) + 1);
    QCOMPARE(across->currentText(), u"Yearly change of all households, ACS 2005–2009 to 2013–2017"_qs);
    QVERIFY(compare.plot()->accessibleDescription().contains(
        u"Yearly change of all households, ACS 2005–2009 to 2013–2017 across"));
}

void TestCompare::correlationCellsAreRankCorrelations()
{
    // Rows and columns as the caller gives them: hours against money and households.
    std::vector<std::size_t> rows;
    std::vector<std::size_t> columns;
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        if (is_measured(measure) || measure.kind() != MeasureKind::figure)
            continue;
        if (measure.block() == Block::hours)
            rows.push_back(index);
        else if (measure.block() == Block::money || measure.block() == Block::households)
            columns.push_back(index);
    }
    const CorrelationModel model(rows, columns, nullptr);
    QCOMPARE(model.rowCount(), int(rows.size()));
    QCOMPARE(model.columnCount(), int(columns.size()));
    // The copy: a named first column, then ρ, the ends of its interval and n for each column measure.
    QStringList sheet = model.sheet().split(u'\n');
    QCOMPARE(sheet.takeLast(), QString());
    const QStringList header = sheet.takeFirst().split(u'\t');
    QCOMPARE(header.size(), 4 * qsizetype(columns.size()) + 1);
    QCOMPARE(header.at(0), u"Measure"_qs);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const QString title = measure_title(measures.at(columns.at(column)));
        QCOMPARE(header.at(qsizetype(4 * column + 1)), title + u", ρ"_qs);
        QCOMPARE(header.at(qsizetype(4 * column + 2)), title + u", ρ 95 % low"_qs);
        QCOMPARE(header.at(qsizetype(4 * column + 3)), title + u", ρ 95 % high"_qs);
        QCOMPARE(header.at(qsizetype(4 * column + 4)), title + u", n"_qs);
    }
    int without = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStringList copied = sheet.at(row).split(u'\t');
        QCOMPARE(copied.size(), header.size());
        QCOMPARE(copied.at(0), measure_title(measures.at(rows.at(std::size_t(row)))));
        for (int column = 0; column < model.columnCount(); ++column) {
            const std::size_t a = rows.at(std::size_t(row));
            const std::size_t b = columns.at(std::size_t(column));
            const std::optional<RankCorrelation> expected = correlation_of(a, b);
            const QModelIndex cell = model.index(row, column);
            const QString rho = copied.at(4 * column + 1);
            const QString low = copied.at(4 * column + 2);
            const QString high = copied.at(4 * column + 3);
            const QString n = copied.at(4 * column + 4);
            QCOMPARE(n, QString::number(counties_with_both(a, b)));
            if (!expected) {
                // Too many counties to be too few: a measure with one figure throughout.
                QVERIFY(counties_with_both(a, b) >= 3);
                QVERIFY(is_constant(a) || is_constant(b));
                QCOMPARE(rho, u"NA"_qs);
                QCOMPARE(low, u"NA"_qs);
                QCOMPARE(high, u"NA"_qs);
                QCOMPARE(cell.data().toString(), u"none: same\nfigure in\nevery county"_qs);
                QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                         u"No rank correlation, n = %1: a measure with the same figure in every county ranks none "
                         u"above another"_qs.arg(n));
                ++without;
                continue;
            }
            QCOMPARE(model.correlation(row, column)->rho, expected->rho);
            QCOMPARE(model.correlation(row, column)->n, expected->n);
            QCOMPARE(rho.toDouble(), expected->rho);
            QCOMPARE(n.toULongLong(), qulonglong(expected->n));
            const std::optional<RhoInterval> interval = rho_interval(expected->rho, expected->n);
            QVERIFY(interval);
            QCOMPARE(low.toDouble(), interval->low);
            QCOMPARE(high.toDouble(), interval->high);
            QCOMPARE(cell.data().toString(), rho_text(expected->rho));
            const QString misread = misread_rho(cell.data(Qt::ToolTipRole).toString(), *expected);
            QVERIFY2(misread.isEmpty(), qPrintable(misread));
        }
    }
    // Other-races civic obligations hours and their money value, 0 in every county in 2013–2017, have none.
    QVERIFY(without > 0);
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
    // The changes between releases are held against the measured, those from
    // 2005–2009 to 2013–2017 as the lists open on; the households and shares of
    // single releases, which rank the counties as the table's own households
    // do, are not, so as not to bury the rest in nine copies, nor the tenure
    // shares, which are survey figures, not modelled.
    const auto changes = std::ranges::count_if(
        modelled, [](std::size_t index) { return measures.at(index).kind() == MeasureKind::release_change; });
    QCOMPARE(std::size_t(changes), household_group_count);
    QVERIFY(std::ranges::all_of(modelled, [](std::size_t index) {
        return measures.at(index).pair().value_or(3) == 3 && !measures.at(index).release();
    }));
    const std::size_t of_releases =
        release_count * (measures_per_release + tenure_figures.size()) - measures_of_the_table_release;
    QCOMPARE(modelled.size(),
             measures.size() - measured.size() - of_releases - (release_pair_count - 1) * household_group_count);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const auto expected = correlation_of(modelled.at(std::size_t(row)), measured.at(std::size_t(column)));
            QCOMPARE(model->correlation(row, column).has_value(), expected.has_value());
            if (expected)
                QCOMPARE(model->correlation(row, column)->rho, expected->rho);
        }
    }
    // The help's summary cites worked-out figures: each "A against B: …" is rank_correlation's ρ, interval and n.
    const CorrelationsSummary summary = correlations_summary();
    QCOMPARE(summary.followed.size(), 3);            // each activity's hours per household and its share
    QCOMPARE(summary.against_indices.size(), 3 * 2); // each of them against the two general indices
    QCOMPARE(summary.by_size.size(), 2 * 2);         // white hours and households against the two
    int cited = 0;
    for (const QString &line : summary.followed + summary.against_indices + summary.by_size) {
        for (const QString &part : line.split(u"; "_qs)) {
            const auto pair = std::ranges::find_if(
                measures, [&part](const Measure &a) { return part.startsWith(measure_title(a) + u" against "_qs); });
            QVERIFY2(pair != measures.end(), qPrintable(part));
            const auto other = std::ranges::find_if(measures, [&part, pair](const Measure &b) {
                return part.startsWith(measure_title(*pair) + u" against "_qs + measure_title(b) + u": "_qs);
            });
            QVERIFY2(other != measures.end(), qPrintable(part));
            const std::optional<RankCorrelation> expected = measure_correlation(*pair, *other);
            QVERIFY(expected);
            const QString misread = misread_rho(part.section(u": "_qs, -1), *expected);
            QVERIFY2(misread.isEmpty(), qPrintable(part + u": "_qs + misread));
            ++cited;
        }
    }
    QCOMPARE(cited, 3 + 2 * 3 * 2 + 2 * 2);
}

namespace {

// The comparison window on its correlations, and their table.
CorrelationTable *correlations_shown(const CompareFixture &compare)
{
    auto *tabs = compare.window->findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    auto *table = compare.window->findChild<CorrelationTable *>();
    QApplication::processEvents();
    return table;
}

} // namespace

// Short column titles in lines, the whole title in the tooltip; no text cut.
void TestCompare::correlationTableShowsItsTexts()
{
    const std::vector<std::size_t> measured = measured_measures();
    if (measured.empty())
        QSKIP("no measured indicator among the measures yet");
    TextRecorder recorder;
    const CompareFixture compare;
    CorrelationTable *table = correlations_shown(compare);
    QVERIFY(table->isVisible());
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        QCOMPARE(table->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 measure_title(measures.at(measured.at(std::size_t(column)))));
    // Each line of a title fits its column.
    header->setStyle(&recorder);
    header->viewport()->grab();
    header->setStyle(nullptr);
    QVERIFY(!recorder.headers.empty());
    const QFontMetrics metrics(header->font());
    for (const TextRecorder::Text &title : recorder.headers) {
        QVERIFY2(title.text.contains(u'\n'), qPrintable(title.text));
        QVERIFY2(text_width(metrics, title.text) <= title.rect.width(),
                 qPrintable(u"\"%1\" in %2 pixels"_qs.arg(title.text).arg(title.rect.width())));
    }
    verify_columns_hold_cells(table);
    if (QTest::currentTestFailed())
        return;
    verify_side_cuts_no_cell(table, recorder);
}

// On a desktop screen the window opens wide enough for every column.
void TestCompare::allCorrelationColumnsShow()
{
    if (measured_measures().empty())
        QSKIP("no measured indicator among the measures yet");
    const CompareFixture compare;
    const CorrelationTable *table = correlations_shown(compare);
    QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
             qPrintable(u"%1 of %2"_qs.arg(table->viewport()->width()).arg(table->horizontalHeader()->length())));
}

// Other-races households have no civic obligations hours in 2013–2017, so no
// ranks on them: the row's cells say so, and the window says why rows repeat.
void TestCompare::correlationsWithoutFigureSayWhy()
{
    if (measured_measures().empty())
        QSKIP("no measured indicator among the measures yet");
    MEASURE_TITLED(none, u"Other-races households, civic obligations hours, 2013"_qs)
    QVERIFY(is_constant(none));
    const CompareFixture compare;
    const CorrelationTable *table = correlations_shown(compare);
    const QAbstractItemModel *model = table->model();
    const std::vector<std::size_t> modelled = modelled_measures();
    const int row = int(std::ranges::find(modelled, none) - modelled.begin());
    QVERIFY(row < model->rowCount());
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        QCOMPARE(cell.data().toString(), u"none: same\nfigure in\nevery county"_qs);
        QVERIFY(cell.data(Qt::ToolTipRole).toString().startsWith(u"No rank correlation, n = "_qs));
        // The row is tall enough for the cell's three lines.
        QVERIFY(table->rowHeight(row) >= 3 * table->fontMetrics().lineSpacing());
    }

    // White households, their hours and their money value rank the counties alike: their rows repeat.
    MEASURE_TITLED(households, u"White households, 2013"_qs)
    MEASURE_TITLED(hours, u"White households, volunteering hours, 2013"_qs)
    MEASURE_TITLED(money, u"White households, money value of volunteering"_qs)
    const auto row_of = [&modelled](std::size_t measure) {
        return int(std::ranges::find(modelled, measure) - modelled.begin());
    };
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString households_rho = model->index(row_of(households), column).data().toString();
        QCOMPARE(model->index(row_of(hours), column).data().toString(), households_rho);
        QCOMPARE(model->index(row_of(money), column).data().toString(), households_rho);
    }
    const auto labels = compare.window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [](const QLabel *label) {
        return label->isVisible() && label->text().contains(u"Hours and money values of a race group are its "
                                                            u"households times fixed rates, so they rank the "
                                                            u"counties alike and their rows repeat."_qs);
    }));
}

// The households and their shares, which the modelled rows follow, come
// first, so that their orders read beside the modelled rows'; the window says so.
void TestCompare::correlationRowsStartWithWhatModelledRowsFollow()
{
    if (measured_measures().empty())
        QSKIP("no measured indicator among the measures yet");
    const CompareFixture compare;
    const CorrelationTable *table = correlations_shown(compare);
    const QAbstractItemModel *model = table->model();
    std::vector<QString> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(model->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString());
    const auto first_modelled = std::ranges::find_if(
        rows, [](const QString &title) { return modelled_basis(measures.at(*measure_titled(title))).has_value(); });
    QVERIFY(first_modelled != rows.end());
    const std::vector<QString> leading(rows.begin(), first_modelled);
    // Every race group's households and share, the share of white households among them.
    QVERIFY(std::ranges::find(leading, u"White households, share of all households, 2013–2017"_qs) != leading.end());
    QCOMPARE(leading.size(), 2 * race_count);
    // Whatever a modelled row follows in the catalogue is among them.
    int followed = 0;
    for (auto row = first_modelled; row != rows.end(); ++row) {
        const std::optional<ModelledBasis> basis = modelled_basis(measures.at(*measure_titled(*row)));
        const std::optional<std::size_t> in_catalogue = basis ? measure_titled(basis_title(*basis)) : std::nullopt;
        if (in_catalogue && measure_title(measures.at(*in_catalogue)) == basis_title(*basis)) {
            QVERIFY2(std::ranges::find(leading, basis_title(*basis)) != leading.end(), qPrintable(basis_title(*basis)));
            ++followed;
        }
    }
    QVERIFY(followed > 0);
    const auto labels = compare.window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [](const QLabel *label) {
        return label->isVisible() &&
               label->text().contains(u"The first rows, the households of each race group and their shares of all "
                                      u"households, are what the modelled rows follow. Hours per household follow the "
                                      u"race mix, so their ρ with an indicator is that indicator's relation to the "
                                      u"race mix, not a measure of time use."_qs) &&
               label->text().contains(u"approximate 95 % interval"_qs);
    }));
}

// The copy names its first column and gives n beside each ρ.
void TestCompare::copiedCorrelationsReadBack()
{
    if (measured_measures().empty())
        QSKIP("no measured indicator among the measures yet");
    MEASURE_TITLED(per_household, u"All households, volunteering hours per household, 2013"_qs)
    MEASURE_TITLED(index, u"County social capital index"_qs)
    const CompareFixture compare;
    correlations_shown(compare);
    QPushButton *copy = nullptr;
    for (QPushButton *button : compare.window->findChildren<QPushButton *>()) {
        if (button->text() == u"Copy Correlations")
            copy = button;
    }
    QVERIFY(copy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    const QStringList header = lines.takeFirst().split(u'\t');
    QCOMPARE(header.at(0), u"Measure"_qs);
    const qsizetype rho_column = header.indexOf(u"County social capital index, JEC, published 2018, ρ"_qs);
    QVERIFY(rho_column > 0);
    QCOMPARE(header.at(rho_column + 1), u"County social capital index, JEC, published 2018, ρ 95 % low"_qs);
    QCOMPARE(header.at(rho_column + 2), u"County social capital index, JEC, published 2018, ρ 95 % high"_qs);
    QCOMPARE(header.at(rho_column + 3), u"County social capital index, JEC, published 2018, n"_qs);
    const auto line = std::ranges::find_if(lines, [per_household](const QString &text) {
        return text.startsWith(measure_title(measures.at(per_household)) + u'\t');
    });
    QVERIFY(line != lines.end());
    const QStringList cells = line->split(u'\t');
    QCOMPARE(cells.size(), header.size());
    // Every county has both figures: n is 102, and ρ and its interval numbers.
    QCOMPARE(cells.at(rho_column + 3), u"102"_qs);
    const std::optional<RankCorrelation> expected = correlation_of(per_household, index);
    const std::optional<RhoInterval> interval = rho_interval(expected->rho, expected->n);
    QVERIFY(interval);
    const std::array<double, 3> figures{expected->rho, interval->low, interval->high};
    for (std::size_t at = 0; at < figures.size(); ++at) {
        bool number = false;
        QCOMPARE(cells.at(rho_column + qsizetype(at)).toDouble(&number), figures.at(at));
        QVERIFY(number);
    }
}

void TestCompare::scrolledTableShowsWhatItDraws_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Qt::Orientation>("direction");
    QTest::newRow("pair table, across") << 0 << Qt::Horizontal;
    QTest::newRow("pair table, down") << 0 << Qt::Vertical;
    QTest::newRow("correlations, across") << 1 << Qt::Horizontal;
    QTest::newRow("correlations, down") << 1 << Qt::Vertical;
}

// A cell that the viewport's side cuts is drawn in the part that shows. Scrolled
// on, a view moves what it drew and draws only what comes into view: the window
// must then still show what the table draws afresh, not a rank beside the "…"
// of a figure that was cut there before, nor a row's text squeezed into the
// sliver of it that showed at the bottom.
void TestCompare::scrolledTableShowsWhatItDraws()
{
    QFETCH(int, page);
    QFETCH(Qt::Orientation, direction);
    const CompareFixture compare;
    compare.window->findChild<QTabWidget *>()->setCurrentIndex(page);
    QTableView *table =
        page == 0 ? static_cast<QTableView *>(compare.table()) : compare.window->findChild<CorrelationTable *>();
    compare.window->resize(compare.window->minimumSizeHint());
    QTRY_COMPARE(compare.window->width(), compare.window->minimumSizeHint().width());
    QScrollBar *bar = direction == Qt::Horizontal ? table->horizontalScrollBar() : table->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // A step at a time, each step painted before the next one moves it.
    for (int step = 0; step < 3 && bar->value() < bar->maximum(); ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
    }
    // What the window holds; at 1×, where an offscreen grab of a window is in its widgets' pixels.
    QWidget *viewport = table->viewport();
    const QPoint at = viewport->mapTo(compare.window, QPoint(0, 0));
    const QImage shown =
        compare.window->screen()
            ->grabWindow(compare.window->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += int(shown.pixel(x, y) != drawn.pixel(x, y));
    }
    QVERIFY2(differing == 0, qPrintable(u"%1 of %2 pixels differ, scrolled to %3 of %4"_qs.arg(differing)
                                            .arg(shown.width() * shown.height())
                                            .arg(bar->value())
                                            .arg(bar->maximum())));
}

// Read aloud, a row of Compare's table says of each figure and rank which
// measure it is of, on either side, and the cells show what they showed.
void TestCompare::pairCellsSayWhatTheyHold()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, county);
    QFETCH(QString, figure);
    QFETCH(QString, rank);
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    // Beside a measure of another name: the Penn State index.
    const Measure other = measure_from(MeasureKind::indicator, 10);
    const int row = int(county_named(county.toStdString()));
    PairModel pair(nullptr);
    pair.set_measures(measure, other);
    QCOMPARE(said(pair, row, PairModel::county_column), county + u" County"_qs);
    QCOMPARE(said(pair, row, PairModel::across_column), figure);
    QCOMPARE(said(pair, row, PairModel::across_rank_column), rank);
    QVERIFY2(said(pair, row, PairModel::up_column).endsWith(u", Penn State social capital index, NERCRD 2014"_qs),
             qPrintable(said(pair, row, PairModel::up_column)));
    QVERIFY2(said(pair, row, PairModel::up_rank_column).endsWith(u" of 102 on Penn State social capital index"_qs),
             qPrintable(said(pair, row, PairModel::up_rank_column)));
    const QStringList shown{pair.index(row, PairModel::across_column).data().toString(),
                            pair.index(row, PairModel::across_rank_column).data().toString()};
    pair.set_measures(other, measure);
    QCOMPARE(said(pair, row, PairModel::up_column), figure);
    QCOMPARE(said(pair, row, PairModel::up_rank_column), rank);
    // The cells show what they did, on either side.
    QCOMPARE((QStringList{pair.index(row, PairModel::up_column).data().toString(),
                          pair.index(row, PairModel::up_rank_column).data().toString()}),
             shown);
    QCOMPARE(shown.at(0), measure_text(measure, std::size_t(row)));
}

// Hours of 2013–2017 against those of 2008–2012: the names are one, so each
// rank says its period, and the two ranks of a row are told apart. A measure
// against itself has nothing to tell apart.
void TestCompare::ranksOfOneNameSayTheirPeriods()
{
    const int alexander = int(county_named("Alexander"));
    PairModel pair(nullptr);
    pair.set_measures(measure_from(MeasureKind::figure, 6), measure_from(MeasureKind::figure, 18));
    QCOMPARE(said(pair, alexander, PairModel::across_column),
             u"5588, White households, volunteering hours, 2013–2017"_qs);
    QCOMPARE(said(pair, alexander, PairModel::across_rank_column),
             u"rank 100 of 102 on White households, volunteering hours, 2013–2017"_qs);
    QCOMPARE(said(pair, alexander, PairModel::up_column), u"5230, White households, volunteering hours, 2008–2012"_qs);
    QCOMPARE(said(pair, alexander, PairModel::up_rank_column),
             u"rank 99 of 102 on White households, volunteering hours, 2008–2012"_qs);
    pair.set_measures(measure_from(MeasureKind::figure, 6), measure_from(MeasureKind::figure, 6));
    QCOMPARE(said(pair, alexander, PairModel::up_rank_column),
             u"rank 100 of 102 on White households, volunteering hours"_qs);
}

// What a screen reader gets of the real table's cells: Qt names each cell
// by its accessible text, while the headers keep theirs.
void TestCompare::tableCellsAreReadWithTheirMeasures()
{
    const CompareFixture compare;
    MEASURE_TITLED(hours, u"volunteering hours per household, 2013"_qs)
    MEASURE_TITLED(index, u"County social capital index"_qs)
    compare.window->show_pair(hours, index);
    CountyTableView *table = compare.table();
    table->sortByColumn(PairModel::county_column, Qt::AscendingOrder);
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view->text(QAccessible::Description).contains(u"A row reads: the county; its figure across"_qs));
    QAccessibleTableInterface *cells = view->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->columnCount(), int(PairModel::column_total));
    // Adams, then Alexander.
    QAccessibleInterface *county = cells->cellAt(1, PairModel::county_column);
    QCOMPARE(county->text(QAccessible::Name), u"Alexander County"_qs);
    QStringList names;
    for (int column = PairModel::across_column; column < PairModel::column_total; ++column)
        names << cells->cellAt(1, column)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{u"3.137, All households, volunteering hours per household, 2013–2017"_qs,
                                 u"rank 101 of 102 on All households, volunteering hours per household"_qs,
                                 u"−4.139466, County social capital index, JEC, published 2018"_qs,
                                 u"rank 102 of 102 on County social capital index"_qs}));
    QCOMPARE(cells->columnDescription(PairModel::across_column), figure_header(measures.at(hours)));
    QCOMPARE(cells->columnDescription(PairModel::up_rank_column), u"Rank\nup"_qs);
}

// Each side whose measure is a change has its From and To, offering only
// releases that share no year; a figure on too few households says so, with
// its households, in the table's tooltip and screen-reader text and on the
// plot; a growth rate of modelled hours says what it is made of.
void TestCompare::changesOnEitherSide()
{
    const CompareFixture compare;
    const std::size_t black = *index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::black}});
    const std::size_t civic = *measure_of_column(35); // black households' civic obligations' growth
    compare.window->show_pair(black, civic);
    QComboBox *from = compare.chooser_named(u"From release, across");
    QComboBox *to = compare.chooser_named(u"To release, across");
    QVERIFY(from->isEnabled() && to->isEnabled());
    QVERIFY(!compare.chooser_named(u"From release, up")->isEnabled());
    QVERIFY(compare.chooser_named(u"From release, up")->isHidden());
    QVERIFY(compare.chooser_named(u"Release across")->isHidden());
    QCOMPARE(from->currentText() + u" → "_qs + to->currentText(), u"2005–2009 → 2013–2017"_qs);
    from->setCurrentIndex(from->findText(u"2007–2011"_qs));
    QStringList ends;
    for (int end = 0; end < to->count(); ++end)
        ends << to->itemText(end);
    QCOMPARE(ends, (QStringList{u"2012–2016"_qs, u"2013–2017"_qs}));
    QCOMPARE(compare.measure_choosers().at(0)->currentText(),
             u"Yearly change of black households, ACS 2007–2011 to 2013–2017"_qs);
    from->setCurrentIndex(from->findText(u"2005–2009"_qs));
    QCOMPARE(compare.measure_choosers().at(0)->currentText(),
             u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs);

    const std::size_t hancock = county_named("Hancock");
    const QAbstractItemModel *table = compare.table()->model();
    int row = 0;
    while (table->index(row, 0).data(CountyFiguresModel::county_role).toULongLong() != hancock)
        ++row;
    const QString said = u"rests on 4 and 24 households: too few for the change to mean much"_qs;
    const QModelIndex across = table->index(row, PairModel::across_column);
    QVERIFY(across.data(Qt::AccessibleTextRole).toString().endsWith(u"; "_qs + said));
    QVERIFY(across.data(Qt::ToolTipRole).toString().contains(said));
    QCOMPARE(across.data(Qt::AccessibleDescriptionRole), across.data(Qt::ToolTipRole));
    QVERIFY(compare.plot()->county_text(hancock).contains(said));
    // Peoria's black civic obligations' growth, taken apart, on the plot and in the table.
    const std::size_t peoria = county_named("Peoria");
    const QString parts = u"−0.0047 from its black households (12,116 → 11,835, ln(11,835 ⁄ 12,116) ⁄ 5) + 0.5305 "
                          u"from the fixed minutes (16 → 227 minutes a household, ln(227 ⁄ 16) ⁄ 5)"_qs;
    QVERIFY2(compare.plot()->county_text(peoria).contains(parts), qPrintable(compare.plot()->county_text(peoria)));
    row = 0;
    while (table->index(row, 0).data(CountyFiguresModel::county_role).toULongLong() != peoria)
        ++row;
    QVERIFY(table->index(row, PairModel::up_column).data(Qt::ToolTipRole).toString().contains(parts));
    // The model itself, as any view would ask it.
    PairModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_measures(measures.at(black), measures.at(civic));
    QCOMPARE(model.index(int(hancock), PairModel::across_column).data(Qt::AccessibleDescriptionRole),
             across.data(Qt::AccessibleDescriptionRole));
    QCOMPARE(model.index(int(hancock), PairModel::across_rank_column).data(Qt::ToolTipRole), QVariant());
    // The growth measure's description says what every such rate is made of.
    QVERIFY(measure_description(measures.at(civic)).contains(u"ln(227 ⁄ 16) ⁄ 5 = +0.5305"_qs));
}

void TestCompare::tenureSharesOnEitherSide_data()
{
    QTest::addColumn<int>("across_release");
    QTest::addColumn<int>("across_figure");
    QTest::addColumn<int>("up"); // a release's tenure figure, 3 × release + figure, or -1 - an indicator
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("line");
    // Worked out apart from the program, from data/release_tenure.tsv and
    // data/social_capital.tsv: Spearman's ρ of the mean ranks, the interval
    // tanh(atanh ρ ± 1.959964 × sqrt((1 + ρ² ⁄ 2) ⁄ (n − 3))).
    QTest::newRow("owners against the JEC index")
        << int(release_2013_2017) << int(TenureFigure::owners) << -1 << u"2013–2017"_qs
        << u"Spearman's ρ = 0.59 (95 % interval 0.43 to 0.71), n = 102 counties"_qs;
    QTest::newRow("Hispanic or Latino householders against the Penn State index")
        << int(release_2013_2017) << int(TenureFigure::hispanic) << -11 << u"2013–2017"_qs
        << u"Spearman's ρ = −0.45 (95 % interval −0.59 to −0.27), n = 102 counties"_qs;
    // Twelve counties without black households in 2013–2017 have no share of them.
    QTest::newRow("black owners against all owners")
        << int(release_2013_2017) << int(TenureFigure::black_owners)
        << int(3 * release_2013_2017 + std::size_t(TenureFigure::owners)) << u"2013–2017"_qs
        << u"Spearman's ρ = 0.37 (95 % interval 0.17 to 0.54), n = 90 counties (12 without a figure left out)"_qs;
    // Fifteen in 2005–2009.
    QTest::newRow("black owners of 2005–2009 against the JEC index")
        << 0 << int(TenureFigure::black_owners) << -1 << u"2005–2009"_qs
        << u"Spearman's ρ = 0.07 (95 % interval −0.15 to 0.27: no clear relation), n = 87 counties (15 without a "
           u"figure left out)"_qs;
}

// A tenure share on either side: listed with its release beside it, and a
// ρ line with the counties that have a figure on both.
void TestCompare::tenureSharesOnEitherSide()
{
    QFETCH(int, across_release);
    QFETCH(int, across_figure);
    QFETCH(int, up);
    QFETCH(QString, release);
    QFETCH(QString, line);
    const Measure across{TenureInRelease{std::size_t(across_release), TenureFigure(across_figure)}};
    const Measure up_measure = up < 0 ? Measure{IndicatorFigure{std::size_t(-1 - up)}}
                                      : Measure{TenureInRelease{std::size_t(up) / 3, TenureFigure(up % 3)}};
    const CompareFixture compare;
    compare.window->show_pair(*index_of_measure(across), *index_of_measure(up_measure));
    QComboBox *chooser = compare.measure_choosers().at(0);
    QCOMPARE(chooser->currentText(), measure_title(across));
    QComboBox *release_across = compare.chooser_named(u"Release across");
    QVERIFY(release_across->isEnabled() && !release_across->isHidden());
    QCOMPARE(release_across->currentText(), release);
    QCOMPARE(compare.correlation_label()->text(), line);
    // Not modelled: nothing said under the line.
    QCOMPARE(compare.modelled_label(), nullptr);
    // Another release beside it: the same row, that release's share.
    release_across->setCurrentIndex(release_across->findText(u"2010–2014"_qs));
    QCOMPARE(chooser->currentText(), measure_title({TenureInRelease{5, TenureFigure(across_figure)}}));
    QVERIFY(chooser->currentText().endsWith(u", ACS 2010–2014"_qs));
}

QTEST_MAIN(TestCompare)
#include "test_compare.moc"
