// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview window as a person and a screen reader use it: the map and
// the table on a measure, their linked selections, choosing a county to look
// up, copying the table.
#include "colour_scale.h"
#include "copy_note.h"
#include "county_figures_model.h"
#include "figure_words.h"
#include "map_legend.h"
#include "map_marks.h"
#include "measure_chooser.h"
#include "measure_from.h"
#include "measure_legend.h"
#include "measure_picker.h"
#include "measure_words.h"
#include "measures.h"
#include "overview_fixture.h"
#include "reuse_words.h"
#include "screen_reader_notice.h"
#include "social_capital.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The chooser's row of a measure, as the window opens on the latest release
// and the longest pair: its place among the measures listed after the group
// headings before it; -1 for one of another release or pair.
int chooser_row(std::size_t measure)
{
    int row = 0;
    QString group;
    for (const std::size_t index : listed_measures(release_2013_2017, 3)) {
        if (measure_group(measures.at(index)) != group) {
            group = measure_group(measures.at(index));
            ++row;
        }
        if (index == measure)
            return row;
        ++row;
    }
    return -1;
}

// The chooser's row of the measure of a table column's figure.
int measure_index(std::size_t column)
{
    return chooser_row(*measure_of_column(column));
}

// The chooser's row of an indicator.
int indicator_row(std::size_t indicator)
{
    const auto found = std::ranges::find(measures, Measure{IndicatorFigure{indicator}});
    return chooser_row(std::size_t(found - measures.begin()));
}

// What the note beside the copy buttons says.
QString copy_note_text(const QWidget &window)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (const auto *note = dynamic_cast<const CopyNote *>(label))
            return note->text();
    }
    return {};
}

// Notes the sort indicator each header section is drawn with.
class IndicatorRecorder : public QProxyStyle
{
public:
    std::map<int, QStyleOptionHeader::SortIndicator> drawn;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option); header && element == CE_Header)
            const_cast<IndicatorRecorder *>(this)->drawn[header->section] = header->sortIndicator;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void init() { overview = std::make_unique<OverviewFixture>(); }
    void cleanup() { overview.reset(); }

    void aWindowOfItsOwn();
    void everyCountyIsHitInsideItself_data();
    void everyCountyIsHitInsideItself();
    void fillsByClassAndNoFigure_data();
    void fillsByClassAndNoFigure();
    void hoverNamesCountyAndFigure();
    void clickOnMapLooksUpAndSelects_data();
    void clickOnMapLooksUpAndSelects();
    void tableSelectionOutlinesTheCounty();
    void enterOrDoubleClickLooksUp_data();
    void enterOrDoubleClickLooksUp();
    void typingFindsACountyByName();
    void showMeasureAndMarkLookedUp();
    void columnsStayWholeOnEveryMeasure();
    void legendKeepsItsWidthOnEveryMeasure();
    void mapTakesHalfTheWindow();
    void columnsAreNotElided();
    void tableShowsRows();
    void sortIndicatorAgreesWithOrder_data();
    void sortIndicatorAgreesWithOrder();
    void copyAllFigures();
    void copyTableAsShown_data();
    void copyTableAsShown();
    void copyTableFollowsTheTable();
    void keyboardOrder();
    void screenReadersReadATable();
    void indicatorInTheTable_data();
    void indicatorInTheTable();
    void headingsCannotBeChosen();
    void measureSaysWhatItIs();
    void releaseBesideTheMeasure();
    void releaseChooserByKeyboard();
    void cutTitleGivenWholeForEachRelease();
    void changesBetweenAnyTwoReleases();
    void fewHouseholdsSaidAndDrawn();
    void boundsCarriedIntoAChange();
    void noneInTheSurveyHasAClass();
    void classesAreTheSameForEveryRelease();
    void tenureSharesFollowTheRelease();

private:
    std::unique_ptr<OverviewFixture> overview;
};

void TestOverview::aWindowOfItsOwn()
{
    QVERIFY(overview->window->isWindow());
    QCOMPARE(overview->window->parentWidget(), &overview->owner);
    QVERIFY(overview->window->windowTitle().startsWith(u"Overview of All Counties"));
    // Opens on the first measure, ranked.
    QCOMPARE(overview->chooser()->currentText(), u"White households, 2013–2017"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::county_column).front(), u"Cook County"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::rank_column).front(), u"1"_qs);
}

void TestOverview::everyCountyIsHitInsideItself_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as opened") << QSize();
    QTest::newRow("small") << QSize(400, 300);
    QTest::newRow("large") << QSize(1500, 1100);
}

void TestOverview::everyCountyIsHitInsideItself()
{
    QFETCH(QSize, size);
    if (size.isValid()) {
        overview->window->resize(size);
        QTRY_COMPARE(overview->window->size(), size.expandedTo(overview->window->minimumSizeHint()));
    }
    const CountyMap *map = overview->map();
    for (std::size_t county = 0; county < county_count; ++county)
        QCOMPARE(map->county_at(overview->inside(county)), county);
    // Outside the state: no county.
    QCOMPARE(map->county_at(QPointF(1, 1)), std::nullopt);
    QCOMPARE(map->county_at(QPointF(map->width() - 2, map->height() - 2)), std::nullopt);
}

void TestOverview::fillsByClassAndNoFigure_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("county");
    QTest::addColumn<QColor>("fill");
    // Published rows: drawn without hatching, so the label point shows the fill itself.
    QTest::newRow("the most white households") << 1 << u"Cook"_qs << sequential_colour(1);
    QTest::newRow("no growth rate: grey") << 33 << u"Calhoun"_qs << MapLegend::no_figure_colour();
    QTest::newRow("the steepest decline") << 39 << u"Cook"_qs << diverging_colour(-1);
}

void TestOverview::fillsByClassAndNoFigure()
{
    QFETCH(int, column);
    QFETCH(QString, county);
    QFETCH(QColor, fill);
    overview->window->show_measure(std::size_t(column));
    const std::size_t index = county_named(county.toStdString());
    const QImage drawn = overview->map()->grab().toImage();
    // A line above the label point where the county's name is written on it.
    const bool named = std::ranges::count(overview->map()->labelled(), index) > 0;
    const QPoint above = overview->inside(index) - QPoint(0, named ? overview->map()->fontMetrics().height() : 0);
    QCOMPARE(overview->map()->county_at(above), index);
    QCOMPARE(drawn.pixelColor(above), fill);
}

void TestOverview::hoverNamesCountyAndFigure()
{
    overview->window->show_measure(45);
    const std::size_t cook = county_named("Cook");
    CountyMap *map = overview->map();
    QHelpEvent hover(QEvent::ToolTip, overview->inside(cook), map->mapToGlobal(overview->inside(cook)));
    QApplication::sendEvent(map, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"Cook County: $6,905,729 (derived: survey figure)"_qs);
    // On to a neighbour: the tooltip follows.
    const std::size_t dupage = county_named("DuPage");
    QTest::mouseMove(map, overview->inside(dupage));
    QTRY_VERIFY(QToolTip::text().startsWith(u"DuPage County: $"));
    QVERIFY(QToolTip::text().endsWith(u"(derived: survey figure)"));
    QHelpEvent outside(QEvent::ToolTip, QPoint(1, 1), map->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(map, &outside);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestOverview::clickOnMapLooksUpAndSelects_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("column"); // the one asked to look up; -1 for a measure that is no figure of the table
    QTest::newRow("households") << measure_index(1) << u"Cook"_qs << 1;
    QTest::newRow("a share: no column") << chooser_row(*measure_of_column(2) + 3) << u"Alexander"_qs << -1;
    QTest::newRow("an indicator: no column") << chooser_row(measures.size() - 1) << u"Jasper"_qs << -1;
    QTest::newRow("earlier hours") << measure_index(22) << u"Henry"_qs << 22;
    QTest::newRow("growth") << measure_index(33) << u"McHenry"_qs << 33;
    QTest::newRow("money") << measure_index(51) << u"Woodford"_qs << 51;
}

void TestOverview::clickOnMapLooksUpAndSelects()
{
    QFETCH(int, measure);
    QFETCH(QString, county);
    QFETCH(int, column);
    overview->chooser()->setCurrentIndex(measure);
    const std::size_t index = county_named(county.toStdString());
    overview->click_county(index);
    const std::optional<std::size_t> asked = column < 0 ? std::nullopt : std::optional(std::size_t(column));
    QCOMPARE(overview->looked_up, (std::vector<OverviewFixture::LookedUp>{{index, asked}}));
    QCOMPARE(overview->table()->selected_county(), index);
    QCOMPARE(overview->map()->selected(), index);
    // The row is in view.
    CountyTableView *table = overview->table();
    const QRect row = table->visualRect(table->currentIndex());
    QVERIFY(table->viewport()->rect().contains(row));
    // A click beside the state changes nothing.
    QTest::mouseClick(overview->map(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(overview->looked_up.size(), std::size_t(1));
    QCOMPARE(overview->map()->selected(), index);
}

void TestOverview::tableSelectionOutlinesTheCounty()
{
    CountyTableView *table = overview->table();
    table->setFocus();
    QCOMPARE(overview->map()->selected(), std::nullopt);
    // Focus makes the first row current; Down selects the next.
    QTest::keyClick(table, Qt::Key_Down);
    const std::size_t second = county_named("DuPage"); // the second most white households
    QCOMPARE(overview->column_texts(0).at(1), u"DuPage County"_qs);
    QCOMPARE(table->selected_county(), second);
    QCOMPARE(overview->map()->selected(), second);
    // Sorting moves the row, not the selection.
    table->sortByColumn(CountyFiguresModel::county_column, Qt::AscendingOrder);
    QCOMPARE(overview->map()->selected(), second);
    QCOMPARE(table->selected_county(), second);
    // Another measure keeps the county selected.
    overview->chooser()->setCurrentIndex(measure_index(47));
    QCOMPARE(table->selected_county(), second);
    QVERIFY(overview->looked_up.empty()); // selecting is not choosing
}

void TestOverview::enterOrDoubleClickLooksUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << u"Return"_qs;
    QTest::newRow("Enter") << u"Enter"_qs;
    QTest::newRow("double click") << u"double click"_qs;
}

void TestOverview::enterOrDoubleClickLooksUp()
{
    QFETCH(QString, how);
    overview->window->show_measure(10);
    CountyTableView *table = overview->table();
    const std::size_t henry = county_named("Henry");
    table->select_county(henry);
    table->setFocus();
    if (how == u"double click") {
        const QRect cell = table->visualRect(table->currentIndex().siblingAtColumn(CountyFiguresModel::rank_column));
        // As a real double click arrives: a click, then the second press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        QTest::keyClick(table, how == u"Return" ? Qt::Key_Return : Qt::Key_Enter,
                        how == u"Return" ? Qt::NoModifier : Qt::KeypadModifier);
    }
    QCOMPARE(overview->looked_up, (std::vector<OverviewFixture::LookedUp>{{henry, 10}}));
}

void TestOverview::typingFindsACountyByName()
{
    CountyTableView *table = overview->table();
    table->setFocus();
    // Whichever column is current, a name is what typing finds.
    table->setCurrentIndex(table->model()->index(5, CountyFiguresModel::provenance_column));
    QTest::keyClicks(table, u"McH"_qs);
    QCOMPARE(table->selected_county(), county_named("McHenry"));
    QCOMPARE(overview->map()->selected(), county_named("McHenry"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search
    QTest::keyClicks(table, u"Hen"_qs);
    QCOMPARE(table->selected_county(), county_named("Henry"));
}

void TestOverview::showMeasureAndMarkLookedUp()
{
    overview->window->show_measure(45);
    QCOMPARE(overview->chooser()->currentText(), u"Black households, money value of socializing hours, 2013–2017"_qs);
    QCOMPARE(overview->table()->model()->headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"Black households,\nmoney value of socializing hours\n2013–2017"_qs);
    QVERIFY(overview->map()->accessibleDescription().contains(u"money value of socializing hours"));
    // Not a figure column: the measure stays.
    for (const std::size_t column : {std::size_t(0), std::size_t(4), std::size_t(52)}) {
        overview->window->show_measure(column);
        QCOMPARE(overview->chooser()->currentIndex(), measure_index(45));
    }
    QCOMPARE(overview->map()->looked_up(), std::nullopt);
    overview->window->mark_looked_up(county_named("Pope"));
    QCOMPARE(overview->map()->looked_up(), county_named("Pope"));
    QVERIFY(overview->looked_up.empty());
}

void TestOverview::columnsStayWholeOnEveryMeasure()
{
    CountyTableView *table = overview->table();
    auto *picker = overview->window->findChild<MeasurePicker *>();
    const int figure_width = table->horizontalHeader()->sectionSize(CountyFiguresModel::figure_column);
    // Every measure, in every release and pair.
    for (std::size_t measure = 0; measure < measure_count; ++measure) {
        picker->set_measure(measure);
        QApplication::processEvents();
        const QString title = measure_title(measures.at(measure));
        QVERIFY2(table->horizontalHeader()->sectionSize(CountyFiguresModel::figure_column) == figure_width,
                 qPrintable(title));
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(), qPrintable(title));
    }
}

// The legend keeps room for every measure's classes in every release and
// pair, worked out before any of them: it neither jumps nor squeezes the map
// as measures change.
void TestOverview::legendKeepsItsWidthOnEveryMeasure()
{
    auto *picker = overview->window->findChild<MeasurePicker *>();
    const auto *legend = overview->window->findChild<MapLegend *>();
    const int width = legend->sizeHint().width();
    QCOMPARE(legend->width(), width);
    for (std::size_t measure = 0; measure < measure_count; ++measure) {
        picker->set_measure(measure);
        QApplication::processEvents();
        QCOMPARE(picker->measure(), measure);
        QVERIFY2(legend->sizeHint().width() == width,
                 qPrintable(u"%1: %2 wide, %3 kept"_qs.arg(measure_title(measures.at(measure)))
                                .arg(legend->sizeHint().width())
                                .arg(width)));
    }
}

void TestOverview::mapTakesHalfTheWindow()
{
    const QWidget *window = overview->window;
    QVERIFY(window->frameSize().width() <= window->screen()->availableSize().width());
    QVERIFY2(overview->map()->width() * 2 >= window->width(),
             qPrintable(QStringLiteral("%1 of %2").arg(overview->map()->width()).arg(window->width())));
}

// Every column is at least as wide as its header and its cells ask, on every measure.
void TestOverview::columnsAreNotElided()
{
    CountyTableView *table = overview->table();
    auto *picker = overview->window->findChild<MeasurePicker *>();
    const QHeaderView *header = table->horizontalHeader();
    // Every measure, in every release and pair.
    for (std::size_t measure = 0; measure < measure_count; ++measure) {
        picker->set_measure(measure);
        QApplication::processEvents();
        for (int column = 0; column < CountyFiguresModel::column_total; ++column) {
            const QString what = QStringLiteral("%1, column %2").arg(measure_title(measures.at(measure))).arg(column);
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(what));
            int cells = 0;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                cells = std::max(cells, table->sizeHintForIndex(table->model()->index(row, column)).width());
            // The grid line takes a pixel of the section.
            QVERIFY2(header->sectionSize(column) >= cells + int(table->showGrid()), qPrintable(what));
        }
        QVERIFY(header->length() <= table->viewport()->width());
    }
}

// The map above the table on a short screen (at 200 %, 500 pixels tall) gives
// up height to the table, down to the legend's beside it: eleven rows rather than eight.
void TestOverview::tableShowsRows()
{
    const CountyTableView *table = overview->table();
    const int rows = table->viewport()->height() / table->rowHeight(0);
    QVERIFY2(rows >= 11, qPrintable(QStringLiteral("%1 rows in %2 pixels").arg(rows).arg(table->viewport()->height())));
}

void TestOverview::sortIndicatorAgreesWithOrder_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("one click: 91 to 1") << 1;
    QTest::newRow("two clicks: back to 1 to 91") << 2;
}

// An arrow pointing up over ranks that run from the least to the greatest, down the other way.
void TestOverview::sortIndicatorAgreesWithOrder()
{
    QFETCH(int, clicks);
    QHeaderView *header = overview->table()->horizontalHeader();
    IndicatorRecorder recorder;
    header->setStyle(&recorder);
    const int rank = CountyFiguresModel::rank_column;
    const QPoint at(header->sectionViewportPosition(rank) + header->sectionSize(rank) / 2, header->height() / 2);
    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    const QStringList ranks = overview->column_texts(rank);
    const bool ascending = ranks.front().toInt() < ranks.at(50).toInt();
    QCOMPARE(ascending, clicks % 2 == 0);
    recorder.drawn.clear();
    header->grab();
    QCOMPARE(recorder.drawn.at(rank), ascending ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown);
    QCOMPARE(recorder.drawn.at(CountyFiguresModel::county_column), QStyleOptionHeader::None);
    header->setStyle(nullptr);
}

void TestOverview::copyAllFigures()
{
    // Nothing said before a copy; after it, beside the button and to screen readers.
    // Neither class has a meta-object of its own for findChild to tell it by.
    const QList<QWidget *> widgets = overview->window->findChildren<QWidget *>();
    const auto note_at = std::ranges::find_if(widgets, [](QWidget *w) { return dynamic_cast<CopyNote *>(w); });
    const auto notice_at =
        std::ranges::find_if(widgets, [](QWidget *w) { return dynamic_cast<ScreenReaderNotice *>(w); });
    QVERIFY(note_at != widgets.end() && notice_at != widgets.end());
    const auto *note = dynamic_cast<const CopyNote *>(*note_at);
    const QWidget *notice = *notice_at;
    QVERIFY(note->text().isEmpty());
    QTest::mouseClick(overview->copy_all_button(), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // The header, the counties, a blank line, how to reuse the figures, and the last line's end.
    QCOMPARE(lines.size(), 1 + 102 + 3);
    QCOMPARE(lines.mid(103), (QStringList{QString(), reuse_line(), QString()}));
    const QStringList header = lines.front().split(u'\t');
    const QString said =
        u"Copied all figures: 102 counties, %1 columns, figures as plain numbers."_qs.arg(header.size());
    QCOMPARE(note->text(), said);
    QCOMPARE(notice->accessibleName(), said);
    constexpr qsizetype table_cells = 1 + 2 * 39; // the county, then each table figure and its provenance
    QCOMPARE(header.size(), table_cells + qsizetype(indicator_count));
    QCOMPARE(header.at(0), u"County"_qs);
    QCOMPARE(header.at(1), u"White households, 2013–2017 (households)"_qs);
    QCOMPARE(header.at(2), u"White households, 2013–2017, provenance"_qs);
    QCOMPARE(header.at(1 + 2 * 3), u"White households, socializing hours, 2013–2017 (hours)"_qs);
    QCOMPARE(header.at(1 + 2 * 12), u"White households, socializing hours, 2008–2012 (hours)"_qs);
    QCOMPARE(header.at(1 + 2 * 21),
             u"White households, growth rate of socializing hours, 2008–2012 to 2013–2017 (rate a year)"_qs);
    QCOMPARE(header.at(1 + 2 * 38),
             u"Other-races households, money value of civic obligations hours, 2013–2017 (dollars)"_qs);
    // Then the county indices and indicators, their source, year and unit in the header.
    QCOMPARE(header.at(table_cells), u"County social capital index, JEC, published 2018 (index)"_qs);
    QCOMPARE(header.at(table_cells + 9), u"Violent crime, JEC, published 2018 (per 100,000)"_qs);
    QCOMPARE(header.back(), u"Voter turnout, NERCRD 2012 (share (0 to 1))"_qs);

    // In the table's order: ranked on white households, Cook first.
    const QStringList cook = lines.at(1).split(u'\t');
    QCOMPARE(cook.size(), header.size());
    QCOMPARE(cook.at(0), u"Cook County, Illinois"_qs);
    const QStringList some{cook.at(1), cook.at(2), cook.at(7), cook.at(43), cook.at(44), cook.at(61), cook.at(78)};
    // A count's provenance is its own; hours, growth and money are worked out from counts.
    QCOMPARE(some, (QStringList{u"1192408"_qs, u"reference figure"_qs, u"1947600"_qs, u"-0.02"_qs,
                                u"derived: reference figure"_qs, u"16067700"_qs, u"derived: reference figure"_qs}));
    // Every figure of every county reads as a number in any locale, or "NA",
    // whatever its stored text: "28,103", "2489.2", "$6,230,332".
    const QRegularExpression number(u"^(NA|-?[0-9]+(\\.[0-9]+)?)$"_qs);
    for (const QString &line : lines.mid(1, 102)) {
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), header.size());
        for (qsizetype figure = 1; figure < table_cells; figure += 2)
            QVERIFY2(number.match(cells.at(figure)).hasMatch(), qPrintable(cells.at(0) + u' ' + cells.at(figure)));
        for (qsizetype figure = table_cells; figure < cells.size(); ++figure)
            QVERIFY2(number.match(cells.at(figure)).hasMatch(), qPrintable(cells.at(0) + u' ' + cells.at(figure)));
    }
    // Each indicator as its source writes it, all sixteen digits of Penn State's.
    QCOMPARE(cook.at(table_cells), u"-1.238661"_qs);
    QCOMPARE(cook.at(table_cells + 10), u"-0.5250117457076336"_qs);
    const auto copied = [&lines](std::string_view county, int figure) {
        const QString name = QString::fromLatin1(geo.at(county_named(county)));
        for (const QString &line : lines) {
            if (line.startsWith(name + u'\t'))
                return line.split(u'\t').at(1 + 2 * figure);
        }
        return QString();
    };
    QCOMPARE(copied("Boone", 3), u"28103"_qs);      // stored "28,103"
    QCOMPARE(copied("Alexander", 3), u"2489.2"_qs); // stored as it is
    QCOMPARE(copied("Calhoun", 24), u"NA"_qs);      // black households' growth
    QCOMPARE(copied("Champaign", 30), QString::fromLatin1(dat.at(2 + county_named("Champaign")).at(41)).remove(u','));

    // Another order, another copy; an estimated county says so.
    overview->table()->sortByColumn(CountyFiguresModel::county_column, Qt::AscendingOrder);
    overview->copy_all_button()->click();
    const QStringList sorted = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY(sorted.at(1).startsWith(u"Adams County, Illinois\t26035\treference figure"));
    QVERIFY(sorted.at(102).startsWith(u"Woodford County, Illinois\t"));
    QCOMPARE(sorted.at(102).split(u'\t').at(2), u"estimate"_qs);
    QCOMPARE(sorted.at(102).split(u'\t').at(8), u"derived: estimate"_qs); // its white socializing hours

    // A measure the sheet does not hold goes last, with what it rests on: a share, in per cent.
    overview->chooser()->setCurrentIndex(chooser_row(*index_of_measure({HouseholdShare{1}})));
    overview->copy_all_button()->click();
    const QStringList shared = QGuiApplication::clipboard()->text().split(u'\n');
    const QString share = u"Black households, share of all households, 2013–2017"_qs;
    QCOMPARE(shared.front().split(u'\t').mid(header.size()),
             (QStringList{share + u" (%)"_qs, share + u", provenance"_qs, share + u", households"_qs,
                          share + u", note"_qs}));
    QVERIFY(shared.at(1).startsWith(u"Adams County, Illinois\t"_qs));
}

void TestOverview::copyTableAsShown_data()
{
    QTest::addColumn<int>("measure"); // an index into measures
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("first"); // the first row, the greatest figure
    const auto row = [](const char *name, const Measure &measure, const QString &title, const QString &unit,
                        const QStringList &more_headers, const QStringList &first) {
        QTest::newRow(name) << int(*index_of_measure(measure))
                            << QStringList{u"County"_qs, title + u" ("_qs + unit + u')', title + u", rank"_qs,
                                           title + u", provenance"_qs} +
                                   more_headers
                            << first;
    };
    row("a table figure", {TableFigure{1}}, u"White households, 2013–2017"_qs, u"households"_qs, {},
        {u"Cook County"_qs, u"1192408"_qs, u"1"_qs, u"reference figure"_qs});
    // 898 of Alexander's 2,432 households are black: 36.9 % on screen, to more digits in the copy.
    const QString share = u"Black households, share of all households, 2013–2017"_qs;
    row("a share, in per cent", {HouseholdShare{1}}, share, u"%"_qs, {share + u", households"_qs, share + u", note"_qs},
        {u"Alexander County"_qs, u"36.9243421"_qs, u"1"_qs, u"survey figure"_qs, u"898"_qs, QString()});
    // As data/social_capital.tsv writes it.
    row("a county index", {IndicatorFigure{0}}, u"County social capital index, JEC, published 2018"_qs, u"index"_qs, {},
        {u"Hamilton County"_qs, u"1.109008"_qs, u"1"_qs, u"JEC, published 2018"_qs});
    // Hancock's black households, 4 and 24: ln 6 / 8, survey figures at both ends, so no bounds apart.
    const QString change = u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs;
    row("a change between releases", {ChangeBetweenReleases{pair_2005_2017, HouseholdGroup::black}}, change,
        u"rate a year"_qs,
        {change + u", lowest"_qs, change + u", highest"_qs, change + u", households 2005–2009"_qs,
         change + u", households 2013–2017"_qs, change + u", note"_qs},
        {u"Hancock County"_qs, u"0.2239699"_qs, u"1"_qs, u"derived: survey figure"_qs, u"0.2239699"_qs, u"0.2239699"_qs,
         u"4"_qs, u"24"_qs, u"rests on 4 and 24 households: too few for the change to mean much"_qs});
}

// Copy Table copies what the table shows, in the order it shows it: sorted
// on the figure from the greatest down, the first row is the greatest, and
// its figure reads as a plain number, a share in per cent.
void TestOverview::copyTableAsShown()
{
    QFETCH(int, measure);
    QFETCH(QStringList, header);
    QFETCH(QStringList, first);
    overview->chooser()->setCurrentIndex(chooser_row(std::size_t(measure)));
    overview->table()->sortByColumn(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    QTest::mouseClick(overview->copy_button(), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // The header first, so that it pastes as a table; how to reuse the figures after a blank line.
    QCOMPARE(lines.size(), 1 + 102 + 3);
    QCOMPARE(lines.front().split(u'\t'), header);
    QCOMPARE(lines.mid(103), (QStringList{QString(), reuse_line(), QString()}));
    const QStringList cells = lines.at(1).split(u'\t');
    QCOMPARE(cells.size(), first.size());
    for (qsizetype at = 0; at < cells.size(); ++at) {
        bool number = false;
        const double expected = first.at(at).toDouble(&number);
        if (number)
            QVERIFY2(std::abs(cells.at(at).toDouble() - expected) <= 5e-8, qPrintable(cells.at(at)));
        else
            QCOMPARE(cells.at(at), first.at(at));
    }
    // Every row as the table shows it, in its order.
    QStringList counties;
    for (const QString &line : lines.mid(1, 102))
        counties << line.section(u'\t', 0, 0);
    QCOMPARE(counties, overview->column_texts(CountyFiguresModel::county_column));
    // Beside the buttons, what was copied.
    QCOMPARE(copy_note_text(*overview->window),
             u"Copied the table as shown: 102 counties, figures as plain numbers."_qs);
}

// The copy follows the table: another order, ranks left out on request, and
// Ctrl+C in the table copies the same; each button says what it copies.
void TestOverview::copyTableFollowsTheTable()
{
    overview->table()->sortByColumn(CountyFiguresModel::county_column, Qt::AscendingOrder);
    overview->copy_button()->click();
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // 21 counties have more white households than Adams's 26,035; Woodford's 14,373 are an estimate.
    QCOMPARE(lines.at(1), u"Adams County\t26035\t22\treference figure"_qs);
    QCOMPARE(lines.at(102).section(u'\t', 0, 1), u"Woodford County\t14373"_qs);
    QCOMPARE(lines.at(102).section(u'\t', 3), u"estimate"_qs);

    // Hancock's black households on too few households: left out of the ranking, and so in the copy.
    overview->chooser()->setCurrentIndex(
        chooser_row(*index_of_measure({ChangeBetweenReleases{pair_2005_2017, HouseholdGroup::black}})));
    overview->leave_out_few()->click();
    overview->table()->sortByColumn(CountyFiguresModel::figure_column, Qt::DescendingOrder);
    QGuiApplication::clipboard()->clear();
    overview->table()->setFocus();
    QTest::keyClick(overview->table(), Qt::Key_C, Qt::ControlModifier);
    const QString by_key = QGuiApplication::clipboard()->text();
    lines = by_key.split(u'\n');
    QVERIFY2(lines.at(1).startsWith(u"Hancock County\t0.22396"_qs), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(1).split(u'\t').at(2), u"left out"_qs);
    QCOMPARE(lines.at(2).split(u'\t').at(2), overview->column_texts(CountyFiguresModel::rank_column).at(1));
    overview->copy_button()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), by_key);

    // Each button says what it copies, in its tooltip and to screen readers.
    for (QPushButton *button : {overview->copy_button(), overview->copy_all_button()}) {
        QVERIFY(!button->toolTip().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description), button->toolTip());
    }
    QVERIFY(overview->copy_button()->toolTip().contains(u"as shown, in its order"_qs));
    QVERIFY(overview->copy_all_button()->toolTip().contains(u"every figure"_qs));
}

void TestOverview::keyboardOrder()
{
    QCOMPARE(QApplication::focusWidget(), overview->chooser());
    const auto labels = overview->window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [&](const QLabel *label) {
        return label->buddy() == overview->chooser() && label->text() == u"&Measure:"_qs;
    }));
    // Below the heading "Households", all households, then the table's own, white households, first shown.
    QCOMPARE(overview->chooser()->currentIndex(), 2);
    QTest::keyClick(overview->chooser(), Qt::Key_Down);
    QCOMPARE(overview->chooser()->currentIndex(), 3);
    // The release beside the households; the pair and the check box are not for them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->release_chooser());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->copy_button());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->copy_all_button());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(overview->map()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), overview->table());
    // On a change: the release is not for it, the pair and the check box are.
    overview->chooser()->setFocus();
    overview->chooser()->setCurrentIndex(
        chooser_row(*index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::black}})));
    for (QWidget *next : std::initializer_list<QWidget *>{overview->from_chooser(), overview->to_chooser(),
                                                          overview->table(), overview->leave_out_few(),
                                                          overview->copy_button(), overview->copy_all_button()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestOverview::screenReadersReadATable()
{
    overview->window->show_measure(2);
    QAccessibleInterface *map = QAccessible::queryAccessibleInterface(overview->map());
    QVERIFY(map->text(QAccessible::Description).contains(u"Black households, 2013–2017"));
    QVERIFY(map->text(QAccessible::Description).contains(u"The table beside the map holds the same figures"));
    // A combo box is named by its label (and says its choice) on Linux.
    const auto labels = QAccessible::queryAccessibleInterface(overview->chooser())->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), u"Measure:"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(overview->copy_button())->text(QAccessible::Name), u"Copy Table"_qs);
    const QString legend = QAccessible::queryAccessibleInterface(overview->window->findChild<MapLegend *>())
                               ->text(QAccessible::Description);
    for (const QString &says : {u"NA: no figure"_qs, u"Hatched: an estimate"_qs, u"Last looked up"_qs})
        QVERIFY2(legend.contains(says), qPrintable(legend));

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(overview->table());
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 102);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(cells->columnDescription(CountyFiguresModel::figure_column), u"Black households\n2013–2017"_qs);
    QCOMPARE(cells->columnDescription(CountyFiguresModel::rank_column), u"Rank"_qs);
    // The first row: the most black households, named by its county.
    QCOMPARE(cells->rowDescription(0), u"Cook County"_qs);
    // Each cell says what it holds, as a row read without its headers must.
    QStringList said;
    for (int column = 0; column < cells->columnCount(); ++column)
        said << cells->cellAt(0, column)->text(QAccessible::Name);
    QCOMPARE(said, (QStringList{u"Cook County"_qs, u"465032, Black households, 2013–2017"_qs,
                                u"rank 1 of 102 on Black households"_qs, u"survey figure"_qs}));
    QVERIFY(table->text(QAccessible::Description).contains(u"A row reads: the county; its figure, then the measure"));
    QAccessibleInterface *figure = cells->cellAt(0, CountyFiguresModel::figure_column);
    QAccessibleTableCellInterface *cell = figure->tableCellInterface();
    // Qt makes new header cells for each asker and keeps none: the cache frees them here.
    const QList<QAccessibleInterface *> headers = cell->columnHeaderCells() + cell->rowHeaderCells();
    QStringList names;
    for (QAccessibleInterface *header : headers) {
        names << header->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }
    QCOMPARE(names, (QStringList{u"Black households\n2013–2017"_qs, u"Cook County"_qs}));
}

void TestOverview::indicatorInTheTable_data()
{
    QTest::addColumn<int>("indicator");
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("figure"); // to the source's decimals, grouped, with the true minus
    QTest::addColumn<QString>("rank");
    QTest::addColumn<QString>("provenance");
    QTest::newRow("JEC index, Cook") << 0 << u"Cook"_qs << u"−1.238661"_qs << u"96"_qs << u"JEC, published 2018"_qs;
    QTest::newRow("JEC index, Hamilton") << 0 << u"Hamilton"_qs << u"1.109008"_qs << u"1"_qs
                                         << u"JEC, published 2018"_qs;
    QTest::newRow("violent crime, Alexander")
        << 9 << u"Alexander"_qs << u"1,613.3"_qs << u"1"_qs << u"JEC, published 2018"_qs;
    QTest::newRow("voting, Adams") << 7 << u"Adams"_qs << u"61.22"_qs << u"44"_qs << u"JEC 2012 and 2016"_qs;
    QTest::newRow("Penn State index, Hamilton: to seven digits")
        << 10 << u"Hamilton"_qs << u"2.507761"_qs << u"1"_qs << u"NERCRD 2014"_qs;
}

// Chosen in the list, an indicator fills the table and the map's tooltips.
void TestOverview::indicatorInTheTable()
{
    QFETCH(int, indicator);
    QFETCH(QString, county);
    QFETCH(QString, figure);
    QFETCH(QString, rank);
    QFETCH(QString, provenance);
    overview->chooser()->setCurrentIndex(indicator_row(std::size_t(indicator)));
    const std::size_t index = county_named(county.toStdString());
    const int row = overview->row_of(index);
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(row), figure);
    QCOMPARE(overview->column_texts(CountyFiguresModel::rank_column).at(row), rank);
    QCOMPARE(overview->column_texts(CountyFiguresModel::provenance_column).at(row), provenance);
    // Ranked from the greatest, as every measure.
    QCOMPARE(overview->column_texts(CountyFiguresModel::rank_column).front(), u"1"_qs);
    CountyMap *map = overview->map();
    QHelpEvent hover(QEvent::ToolTip, overview->inside(index), map->mapToGlobal(overview->inside(index)));
    QApplication::sendEvent(map, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("%1 County: %2 (%3)").arg(county, figure, provenance));
    // Choosing a county on an indicator looks it up on the first window's own figures.
    overview->click_county(index);
    QCOMPARE(overview->looked_up.size(), std::size_t(1));
    QCOMPARE(overview->looked_up.front().first, index);
}

void TestOverview::headingsCannotBeChosen()
{
    QComboBox *chooser = overview->chooser();
    QStringList headings;
    int measures_listed = 0;
    for (int row = 0; row < chooser->count(); ++row) {
        const QModelIndex item = chooser->model()->index(row, 0);
        if (chooser->itemData(row).isValid()) {
            ++measures_listed;
            QVERIFY(item.flags().testFlag(Qt::ItemIsEnabled));
            QVERIFY(item.flags().testFlag(Qt::ItemIsSelectable));
            continue;
        }
        headings << chooser->itemText(row);
        QCOMPARE(item.flags(), Qt::NoItemFlags);
        QCOMPARE(item.data(Qt::AccessibleDescriptionRole).toString(), u"Heading"_qs);
        // The county indices' headings say what those are; no other heading has a tooltip.
        const bool indices = chooser->itemText(row).startsWith(u"County indices: "_qs);
        QCOMPARE(item.data(Qt::ToolTipRole).toString(), indices ? county_indices_definition() : QString());
    }
    // One row per group: the households, shares and tenure shares of the release chosen, the changes of the
    // pair chosen.
    QCOMPARE(measures_listed, int(listed_measures(release_2013_2017, 3).size()));
    QCOMPARE(headings,
             (QStringList{u"Households"_qs, u"Homeownership"_qs, u"Hours, 2013–2017"_qs, u"Hours, 2008–2012"_qs,
                          u"Growth"_qs, u"Not a growth rate"_qs, u"Money"_qs, u"Hours per household (modelled)"_qs,
                          u"Change of households between ACS releases"_qs,
                          u"County indices: Joint Economic Committee (published 2018)"_qs,
                          u"County indices: Penn State NERCRD (2014)"_qs}));
    // The keys step over a heading, both ways; above the first measure there is none to choose.
    chooser->setFocus();
    const int last_share = chooser_row(*index_of_measure({TenureInRelease{release_2013_2017, TenureFigure::hispanic}}));
    const int last_owners =
        chooser_row(*index_of_measure({TenureInRelease{release_2013_2017, TenureFigure::black_owners}}));
    chooser->setCurrentIndex(last_owners);
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentIndex(), last_owners + 2);
    QCOMPARE(chooser->currentText(), measure_title(measures.at(6)));
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(chooser->currentIndex(), last_owners);
    chooser->setCurrentIndex(last_share);
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentIndex(), last_share + 2);
    QCOMPARE(chooser->currentText(), u"Households owning their home, share of all households, ACS 2013–2017"_qs);
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(chooser->currentIndex(), last_share);
    QTest::keyClick(chooser, Qt::Key_Home);
    QCOMPARE(chooser->currentIndex(), 1);
    QTest::keyClick(chooser, Qt::Key_Up);
    QCOMPARE(chooser->currentIndex(), 1);
    // A heading set by a program shows its first measure.
    chooser->setCurrentIndex(indicator_row(0) - 1);
    QCOMPARE(chooser->currentIndex(), indicator_row(0));
    QCOMPARE(overview->table()->model()->headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"County social capital index\nJEC, published 2018"_qs);
    // show_measure finds a table column's measure among the headings.
    overview->window->show_measure(33);
    QCOMPARE(chooser->currentIndex(), measure_index(33));
    QCOMPARE(chooser->currentText(), measure_title({TableFigure{33}}));
}

void TestOverview::measureSaysWhatItIs()
{
    const int crime = indicator_row(9);
    QComboBox *chooser = overview->chooser();
    chooser->setCurrentIndex(crime);
    const QString description = measure_description({IndicatorFigure{9}});
    QVERIFY(description.contains(u"so less social capital"));
    // Under the chooser, in its list's tooltip and in the figure column header's.
    const auto labels = overview->window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [&](const QLabel *label) { return label->text() == description; }));
    QCOMPARE(chooser->itemData(crime, Qt::ToolTipRole).toString(), description);
    QCOMPARE(overview->table()->model()->headerData(CountyFiguresModel::figure_column, Qt::Horizontal, Qt::ToolTipRole),
             QVariant(description));
    // The legend and what screen readers hear of the map say it too.
    const QString legend = QAccessible::queryAccessibleInterface(overview->window->findChild<MapLegend *>())
                               ->text(QAccessible::Description);
    QVERIFY2(legend.startsWith(u"Violent crime, JEC, published 2018 (per 100,000; higher means more violent crime, so "
                               u"less social capital)"),
             qPrintable(legend));
    QVERIFY(overview->map()->accessibleDescription().contains(description));
    // Hours per household say they are modelled.
    const int modelled = chooser_row(std::size_t(
        std::ranges::find(measures, Measure{ModelledHours{1, Period::years_2008_2012}}) - measures.begin()));
    chooser->setCurrentIndex(modelled);
    QCOMPARE(chooser->currentText(), u"All households, volunteering hours per household, 2008–2012"_qs);
    QVERIFY(chooser->itemData(modelled, Qt::ToolTipRole).toString().contains(u"only with the mix of race groups"));
}

// A race group's households and shares by release: the measure in its chooser,
// the release beside it, and the map, table, legend and what screen readers
// hear all on that release's figures. The table's own are 2013–2017's.
void TestOverview::releaseBesideTheMeasure()
{
    QComboBox *chooser = overview->chooser();
    QComboBox *release = overview->release_chooser();
    // Opened on the table's households, the latest release's.
    QVERIFY(release->isEnabled());
    QStringList spans;
    for (int row = 0; row < release->count(); ++row)
        spans << release->itemText(row);
    QCOMPARE(spans, (QStringList{u"2005–2009"_qs, u"2006–2010"_qs, u"2007–2011"_qs, u"2008–2012"_qs, u"2009–2013"_qs,
                                 u"2010–2014"_qs, u"2011–2015"_qs, u"2012–2016"_qs, u"2013–2017"_qs}));
    QCOMPARE(release->currentText(), u"2013–2017"_qs);

    const int black_row = chooser_row(*measure_of_column(2));
    chooser->setCurrentIndex(black_row);
    QCOMPARE(chooser->currentText(), u"Black households, 2013–2017"_qs);
    release->setCurrentIndex(0);
    // The same row, on the release chosen.
    QCOMPARE(chooser->currentIndex(), black_row);
    QCOMPARE(chooser->currentText(), u"Black households, ACS 2005–2009"_qs);
    QCOMPARE(overview->window->shown_measure_title(), u"Black households, ACS 2005–2009"_qs);
    const std::size_t alexander = county_named("Alexander");
    const QStringList figures = overview->column_texts(CountyFiguresModel::figure_column);
    const int row = overview->row_of(alexander);
    QCOMPARE(figures.at(row), u"1,366"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::provenance_column).at(row), u"survey figure"_qs);
    QCOMPARE(overview->table()->model()->headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"Black households\nACS 2005–2009"_qs);
    const QString description = measure_description({HouseholdsInRelease{0, HouseholdGroup::black}});
    QVERIFY(description.contains(u"release 2005–2009"));
    const auto labels = overview->window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [&](const QLabel *label) { return label->text() == description; }));
    QCOMPARE(chooser->itemData(black_row, Qt::ToolTipRole).toString(), description);
    QVERIFY(overview->map()->accessibleDescription().contains(u"Black households, ACS 2005–2009"));
    const QString legend = QAccessible::queryAccessibleInterface(overview->window->findChild<MapLegend *>())
                               ->text(QAccessible::Description);
    QVERIFY2(legend.startsWith(u"Black households, ACS 2005–2009\n"), qPrintable(legend));
    // Every race group's households and shares follow the release; no other measure does.
    QStringList households;
    for (int listed = 1; listed <= 7; ++listed)
        households << chooser->itemText(listed);
    QCOMPARE(households,
             (QStringList{u"All households, ACS 2005–2009"_qs, u"White households, ACS 2005–2009"_qs,
                          u"Black households, ACS 2005–2009"_qs, u"Other-races households, ACS 2005–2009"_qs,
                          u"White households, share of all households, ACS 2005–2009"_qs,
                          u"Black households, share of all households, ACS 2005–2009"_qs,
                          u"Other-races households, share of all households, ACS 2005–2009"_qs}));
    QCOMPARE(chooser->itemText(chooser_row(*measure_of_column(5))), measure_title({TableFigure{5}}));

    // Back to 2013–2017: the table's own households, one measure for one figure.
    release->setCurrentIndex(int(release_2013_2017));
    QCOMPARE(chooser->currentText(), u"Black households, 2013–2017"_qs);
    QCOMPARE(chooser->itemText(1), u"All households, ACS 2013–2017"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(overview->row_of(alexander)), u"898"_qs);
    // Another measure: the release stays, but is not for it.
    overview->window->show_measure(10);
    QVERIFY(!release->isEnabled());
    // show_measure of a household column goes back to the table's release.
    chooser->setCurrentIndex(black_row);
    release->setCurrentIndex(2);
    overview->window->show_measure(2);
    QCOMPARE(release->currentText(), u"2013–2017"_qs);
    QCOMPARE(chooser->currentText(), u"Black households, 2013–2017"_qs);
    // A county chosen on a release is looked up as a measure no panel holds; on the table's own, on its panel.
    release->setCurrentIndex(0);
    overview->click_county(alexander);
    overview->window->show_measure(2);
    overview->click_county(alexander);
    QCOMPARE(overview->looked_up,
             (std::vector<OverviewFixture::LookedUp>{{alexander, std::nullopt}, {alexander, std::size_t(2)}}));
}

// Tab goes from the measure to its release where it has one, and on to the
// table; the release is named by its label, which Alt+R reaches.
void TestOverview::releaseChooserByKeyboard()
{
    QComboBox *chooser = overview->chooser();
    QComboBox *release = overview->release_chooser();
    QCOMPARE(QApplication::focusWidget(), chooser);
    chooser->setCurrentIndex(chooser_row(*measure_of_column(10)));
    QTest::keyClick(chooser, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->table()); // no release for hours
    chooser->setFocus();
    chooser->setCurrentIndex(chooser_row(*index_of_measure({HouseholdShare{2}})));
    QTest::keyClick(chooser, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), release);
    QTest::keyClick(release, Qt::Key_Up);
    QCOMPARE(release->currentText(), u"2012–2016"_qs);
    QCOMPARE(chooser->currentText(), u"Other-races households, share of all households, ACS 2012–2016"_qs);
    QTest::keyClick(release, Qt::Key_Home);
    QCOMPARE(chooser->currentText(), u"Other-races households, share of all households, ACS 2005–2009"_qs);
    // A share: the table, then the check box for counties on too few households.
    QTest::keyClick(release, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overview->leave_out_few());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), release);
    // The label names it for screen readers, and its mnemonic reaches it.
    const auto labels = QAccessible::queryAccessibleInterface(release)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), u"Release:"_qs);
    QCOMPARE(release->accessibleName(), u"Release"_qs);
    chooser->setFocus();
    QTest::keyClick(overview->window, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), release);
}

// A title too long for the chooser ends in "…", and its tooltip gives it whole:
// the title of the release chosen, which replaces the last on the same row.
void TestOverview::cutTitleGivenWholeForEachRelease()
{
    auto *chooser = qobject_cast<MeasureChooser *>(overview->chooser());
    QVERIFY(chooser);
    chooser->setFixedWidth(chooser->fontMetrics().horizontalAdvance(u"Other-races households"_qs));
    QApplication::processEvents();
    chooser->setCurrentIndex(chooser_row(*index_of_measure({HouseholdShare{2}})));
    QVERIFY(chooser->shown_text().endsWith(u'…'));
    QCOMPARE(chooser->toolTip(), u"Other-races households, share of all households, 2013–2017"_qs);
    overview->release_chooser()->setCurrentIndex(2);
    QCOMPARE(chooser->toolTip(), u"Other-races households, share of all households, ACS 2007–2011"_qs);
    // A title that fits has no tooltip of its own.
    chooser->setFixedWidth(chooser->fontMetrics().horizontalAdvance(chooser->currentText()) * 2);
    QApplication::processEvents();
    QCOMPARE(chooser->toolTip(), QString());
}

// A change between any two releases that share no year: one row per group,
// From and To beside it offering the ten pairs and no other, labelled and
// reached by their mnemonics; the row follows the pair.
void TestOverview::changesBetweenAnyTwoReleases()
{
    QComboBox *chooser = overview->chooser();
    QComboBox *from = overview->from_chooser();
    QComboBox *to = overview->to_chooser();
    QVERIFY(!from->isEnabled() && !to->isEnabled());
    const int black_row = chooser_row(*index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::black}}));
    chooser->setCurrentIndex(black_row);
    QVERIFY(from->isEnabled() && to->isEnabled());
    QVERIFY(!overview->release_chooser()->isEnabled());
    QCOMPARE(chooser->currentText(), u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs);
    QStringList offered;
    for (int start = 0; start < from->count(); ++start) {
        from->setCurrentIndex(start);
        const int first_year = from->currentText().left(4).toInt();
        for (int end = 0; end < to->count(); ++end) {
            QVERIFY(to->itemText(end).left(4).toInt() > first_year + 4); // no year shared
            offered << from->currentText() + u" → "_qs + to->itemText(end);
        }
    }
    QCOMPARE(offered,
             (QStringList{u"2005–2009 → 2010–2014"_qs, u"2005–2009 → 2011–2015"_qs, u"2005–2009 → 2012–2016"_qs,
                          u"2005–2009 → 2013–2017"_qs, u"2006–2010 → 2011–2015"_qs, u"2006–2010 → 2012–2016"_qs,
                          u"2006–2010 → 2013–2017"_qs, u"2007–2011 → 2012–2016"_qs, u"2007–2011 → 2013–2017"_qs,
                          u"2008–2012 → 2013–2017"_qs}));
    // The last pair shown is the one on the row, and in the table.
    QCOMPARE(chooser->currentIndex(), black_row);
    QCOMPARE(chooser->currentText(), u"Yearly change of black households, ACS 2008–2012 to 2013–2017"_qs);
    from->setCurrentIndex(1);
    to->setCurrentIndex(to->findText(u"2011–2015"_qs));
    QCOMPARE(chooser->currentText(), u"Yearly change of black households, ACS 2006–2010 to 2011–2015"_qs);
    QCOMPARE(overview->table()->model()->headerData(CountyFiguresModel::figure_column, Qt::Horizontal).toString(),
             u"Yearly change of black households\nACS 2006–2010 to 2011–2015"_qs);
    // Every group's row follows the pair.
    QCOMPARE(chooser->itemText(black_row - 1), u"Yearly change of white households, ACS 2006–2010 to 2011–2015"_qs);
    // Named by their labels, reached by their mnemonics.
    for (const auto &[list, label, key] :
         {std::tuple{from, u"From:"_qs, Qt::Key_F}, std::tuple{to, u"To:"_qs, Qt::Key_T}}) {
        const auto labels = QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), label);
        chooser->setFocus();
        QTest::keyClick(overview->window, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list);
    }
    QCOMPARE(from->accessibleName(), u"From release"_qs);
    QCOMPARE(to->accessibleName(), u"To release"_qs);
    // Another measure leaves the pair where it is, for the next change shown.
    overview->window->show_measure(1);
    QVERIFY(!from->isEnabled());
    chooser->setCurrentIndex(black_row);
    QCOMPARE(chooser->currentText(), u"Yearly change of black households, ACS 2006–2010 to 2011–2015"_qs);
}

// Hancock's black households, 4 in 2005–2009 and 24 in 2013–2017: the
// steepest rise of all, ln 6 / 8, on too few households to mean much. The
// table and its screen-reader text say so with the households; the map
// draws it dotted, apart from the classes, which it did not set; the copy
// gives the households and why; the check box leaves it out of the ranking.
void TestOverview::fewHouseholdsSaidAndDrawn()
{
    const std::size_t index = *index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::black}});
    overview->chooser()->setCurrentIndex(chooser_row(index));
    const std::size_t hancock = county_named("Hancock");
    const int row = overview->row_of(hancock);
    QCOMPARE(row, 0); // ranked first
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(row),
             u"+0.2240 (+25.1 % a year)\n4 and 24 households: too few to mean much"_qs);
    // Every row two lines tall, so that the note shows whole, whatever the order.
    CountyTableView *table = overview->table();
    QVERIFY(table->rowHeight(row) >= 2 * table->fontMetrics().lineSpacing());
    QCOMPARE(table->rowHeight(row), table->rowHeight(50));
    const QAbstractItemModel *model = table->model();
    const QString said = u"rests on 4 and 24 households: too few for the change to mean much"_qs;
    QCOMPARE(model->index(row, CountyFiguresModel::figure_column).data(Qt::AccessibleTextRole).toString(),
             u"+0.2240 (+25.1 % a year), Yearly change of black households, ACS 2005–2009 to 2013–2017; "_qs + said);
    QCOMPARE(model->index(row, CountyFiguresModel::figure_column).data(Qt::ToolTipRole).toString(),
             u"From 4 households in 2005–2009 (survey figure) to 24 in 2013–2017 (survey figure). It "_qs + said +
                 u'.');

    // On the map: dotted, in a fill of its own, not a class's colour.
    const CountyLook &look = overview->map()->look(hancock);
    QVERIFY(look.dotted);
    QVERIFY(!look.hatched);
    QCOMPARE(look.fill, few_households_fill());
    QVERIFY(look.says.startsWith(u"Hancock County: +0.2240 (+25.1 % a year) (derived: survey figure)\n"_qs));
    QVERIFY(look.says.contains(said));
    const ColourScale &scale = measure_colour_scale(index);
    QVERIFY(
        std::ranges::none_of(scale.classes(), [](const ColourClass &c) { return c.colour == few_households_fill(); }));
    // No figure on too few households set a class: each class's bound is the size of a figure, of any pair,
    // that rests on enough.
    std::vector<double> sizes;
    int flagged = 0;
    for (std::size_t pair = 0; pair < release_pair_count; ++pair) {
        const Measure each{ChangeBetweenReleases{pair, HouseholdGroup::black}};
        for (std::size_t county = 0; county < county_count; ++county) {
            const std::optional<double> value = measure_value(each, county);
            if (value && !rests_on_few(each, county))
                sizes.push_back(std::abs(*value));
            flagged += value && rests_on_few(each, county) ? 1 : 0;
        }
    }
    QVERIFY(flagged > 100);
    for (const ColourClass &c : scale.classes()) {
        for (const double bound : {c.low, c.high})
            QVERIFY(std::ranges::count(sizes, std::abs(bound)) > 0);
    }
    QVERIFY(std::ranges::count(sizes, std::log(6.0) / 8) == 0);
    // ... and the pattern is drawn: the fill and dark dots both show in the county.
    const QImage drawn = overview->map()->grab().toImage();
    const double scale_factor = drawn.devicePixelRatio();
    const QPoint centre = overview->inside(hancock);
    bool fill = false;
    bool dot = false;
    for (int dx = -6; dx <= 6; ++dx) {
        for (int dy = -6; dy <= 6; ++dy) {
            const QPoint at = centre + QPoint(dx, dy);
            if (overview->map()->county_at(at) != hancock)
                continue;
            const QColor pixel = drawn.pixelColor((QPointF(at) * scale_factor).toPoint());
            fill = fill || pixel == few_households_fill();
            dot = dot || pixel.lightnessF() < 0.4;
        }
    }
    QVERIFY(fill && dot);
    const QString legend = QAccessible::queryAccessibleInterface(overview->window->findChild<MapLegend *>())
                               ->text(QAccessible::Description);
    QVERIFY2(legend.contains(u"\nDotted: under 100 households\n"_qs), qPrintable(legend));

    // In the copy: the households at both ends, and why.
    overview->copy_button()->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const auto hancock_line =
        std::ranges::find_if(lines, [](const QString &line) { return line.startsWith(u"Hancock County\t"_qs); });
    QVERIFY(hancock_line != lines.end());
    const QStringList cells = hancock_line->split(u'\t');
    const QString title = u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs;
    QCOMPARE(cells.at(header.indexOf(title + u", households 2005–2009"_qs)), u"4"_qs);
    QCOMPARE(cells.at(header.indexOf(title + u", households 2013–2017"_qs)), u"24"_qs);
    QCOMPARE(cells.at(header.indexOf(title + u", note"_qs)), said);

    // Left out of the ranking on request: no rank, the rest ranked without it.
    QCheckBox *leave_out = overview->leave_out_few();
    QVERIFY(leave_out->isEnabled());
    leave_out->click();
    const int moved = overview->row_of(hancock);
    QCOMPARE(overview->column_texts(CountyFiguresModel::rank_column).at(moved), u"left out"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::rank_column).front(), u"1"_qs);
    const std::size_t first = county_named(overview->column_texts(0).front().chopped(7).toStdString());
    QVERIFY(!rests_on_few(measures.at(index), first));
    QVERIFY(overview->map()->look(hancock).says.contains(u"[left out of the ranking]"_qs));
    // A count has no such county: the box is not for it, and its rows are a line tall.
    overview->window->show_measure(2);
    QVERIFY(!leave_out->isEnabled());
    QVERIFY(table->rowHeight(0) < 2 * table->fontMetrics().lineSpacing());
}

// A change whose ends are estimates carries their bounds: Peoria's white
// households, 61,644 (60,330 to 61,837) to 58,268 (56,372 to 58,581), fell
// at −0.0070 a year, between ln(56,372 / 61,837) / 8 = −0.0116 and
// ln(58,581 / 60,330) / 8 = −0.0037. Alexander's, an estimate whose bounds
// are its figure, 2,187, against a reference figure, 1,524, has none beside
// its rate but says what it sets against what.
void TestOverview::boundsCarriedIntoAChange()
{
    overview->chooser()->setCurrentIndex(
        chooser_row(*index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::white}})));
    const std::size_t peoria = county_named("Peoria");
    const std::size_t alexander = county_named("Alexander");
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(overview->row_of(peoria)),
             u"−0.0070 (−0.7 % a year)\nbounds −0.0116 to −0.0037"_qs);
    QVERIFY(overview->map()->look(peoria).says.contains(u"Its ends' bounds allow −0.0116 to −0.0037 a year."_qs));
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(overview->row_of(alexander)),
             u"−0.0451 (−4.4 % a year)\nan estimate set against a reference figure"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::provenance_column).at(overview->row_of(alexander)),
             u"derived: estimate"_qs);
    QCOMPARE(overview->map()->look(alexander).says,
             u"Alexander County: −0.0451 (−4.4 % a year) (derived: estimate)\nFrom 2,187 households in 2005–2009 "
             u"(estimate, 2,187) to 1,524 in 2013–2017 (reference figure): an estimate set against a reference "
             u"figure."_qs);
    QVERIFY(overview->map()->look(alexander).hatched);
    overview->copy_button()->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const QString title = u"Yearly change of white households, ACS 2005–2009 to 2013–2017"_qs;
    const auto line_of = [&lines](const QString &name) {
        return std::ranges::find_if(lines, [&](const QString &line) { return line.startsWith(name + u'\t'); })
            ->split(u'\t');
    };
    const QStringList peoria_cells = line_of(u"Peoria County"_qs);
    QCOMPARE(peoria_cells.at(header.indexOf(title + u", lowest"_qs)).left(8), u"-0.01156"_qs);
    QCOMPARE(peoria_cells.at(header.indexOf(title + u", highest"_qs)).left(8), u"-0.00367"_qs);
    const QStringList alexander_cells = line_of(u"Alexander County"_qs);
    QCOMPARE(alexander_cells.at(header.indexOf(title + u", provenance"_qs)), u"derived: estimate"_qs);
    QCOMPARE(alexander_cells.at(header.indexOf(title + u", households 2005–2009"_qs)), u"2187"_qs);
    QCOMPARE(alexander_cells.at(header.indexOf(title + u", households 2013–2017"_qs)), u"1524"_qs);
    QCOMPARE(alexander_cells.at(header.indexOf(title + u", note"_qs)),
             u"an estimate set against a reference figure"_qs);
}

// Where the survey found none of a group, the county has a class of its own,
// "None in the survey", its count in the tooltip: Calhoun's black households.
void TestOverview::noneInTheSurveyHasAClass()
{
    const std::size_t index = *measure_of_column(2);
    overview->window->show_measure(2);
    const std::size_t calhoun = county_named("Calhoun");
    QCOMPARE(overview->map()->look(calhoun).fill, MapLegend::none_in_survey_colour());
    QCOMPARE(overview->map()->look(calhoun).says, u"Calhoun County: 0 (survey figure)"_qs);
    QVERIFY(classes_none_in_survey(index));
    QCOMPARE(class_texts(index).front(), u"None in the survey"_qs);
    // The least class starts above 0: Brown's 7 black households are not drawn as none.
    QVERIFY(measure_colour_scale(index).classes().front().low > 0);
    QVERIFY(overview->map()->look(county_named("Brown")).fill != MapLegend::none_in_survey_colour());
    const QString legend = QAccessible::queryAccessibleInterface(overview->window->findChild<MapLegend *>())
                               ->text(QAccessible::Description);
    QVERIFY2(legend.contains(u"\nNone in the survey\nNA: no figure\n"_qs), qPrintable(legend));
    // Its share is none too, dotted as it rests on no households; a group with households everywhere has no such class.
    overview->chooser()->setCurrentIndex(chooser_row(*index_of_measure({HouseholdShare{1}})));
    QCOMPARE(overview->map()->look(calhoun).fill, MapLegend::none_in_survey_colour());
    QVERIFY(overview->map()->look(calhoun).dotted);
    QVERIFY(!classes_none_in_survey(*measure_of_column(1)));
}

// A release's classes are the same in all nine releases, worked out over all
// their figures; a change's the same between every pair, centred on no change.
void TestOverview::classesAreTheSameForEveryRelease()
{
    for (const HouseholdGroup group : {HouseholdGroup::all, HouseholdGroup::black}) {
        const ColourScale &latest =
            measure_colour_scale(*index_of_measure(*in_release({HouseholdsInRelease{0, group}}, release_2013_2017)));
        for (std::size_t release = 0; release < release_count; ++release) {
            const ColourScale &each =
                measure_colour_scale(*index_of_measure(*in_release({HouseholdsInRelease{0, group}}, release)));
            QCOMPARE(each.classes().size(), latest.classes().size());
            for (std::size_t i = 0; i < each.classes().size(); ++i) {
                QCOMPARE(each.classes().at(i).low, latest.classes().at(i).low);
                QCOMPARE(each.classes().at(i).high, latest.classes().at(i).high);
                QCOMPARE(each.classes().at(i).colour, latest.classes().at(i).colour);
            }
        }
    }
    const QStringList longest = class_texts(*index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::white}}));
    for (std::size_t pair = 0; pair < release_pair_count; ++pair)
        QCOMPARE(class_texts(*index_of_measure({ChangeBetweenReleases{pair, HouseholdGroup::white}})), longest);
    // Centred: a fall and a rise of one size share a class's bounds, mirrored, and a depth of colour.
    const std::vector<ColourClass> &classes =
        measure_colour_scale(*index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::all}})).classes();
    const std::size_t count = classes.size();
    QVERIFY(count >= 6);
    for (std::size_t i = 0; i < count / 2; ++i) {
        QCOMPARE(classes.at(i).low, -classes.at(count - 1 - i).high);
        QCOMPARE(classes.at(i).high, -classes.at(count - 1 - i).low);
        const QColor fall = classes.at(i).colour;
        const QColor rise = classes.at(count - 1 - i).colour;
        QVERIFY(std::abs(fall.lightnessF() - rise.lightnessF()) < 0.15);
    }
}

// The tenure shares: listed after the race groups' shares, the owners under
// a heading of their own, each following the release beside it, with the
// same classes in every release. Black owners rest on the black households:
// Hancock's 4 of 4 in 2005–2009 are dotted apart from the classes, Calhoun
// without any has no figure; Alexander's 656 of 1,366 read 48.0 %.
void TestOverview::tenureSharesFollowTheRelease()
{
    QComboBox *chooser = overview->chooser();
    QComboBox *release = overview->release_chooser();
    const auto *items = qobject_cast<const QStandardItemModel *>(chooser->model());
    QVERIFY(items);
    const int hispanic_row =
        chooser_row(*index_of_measure({TenureInRelease{release_2013_2017, TenureFigure::hispanic}}));
    const int owners_row = chooser_row(*index_of_measure({TenureInRelease{release_2013_2017, TenureFigure::owners}}));
    const int black_row =
        chooser_row(*index_of_measure({TenureInRelease{release_2013_2017, TenureFigure::black_owners}}));
    QCOMPARE(hispanic_row, 8); // under the households' heading, after the race groups' shares
    QCOMPARE(chooser->itemText(owners_row - 1), u"Homeownership"_qs);
    QVERIFY(!items->item(owners_row - 1)->isEnabled());
    QCOMPARE(black_row, owners_row + 1);

    chooser->setCurrentIndex(black_row);
    QVERIFY(release->isEnabled());
    QCOMPARE(chooser->currentText(),
             u"Black households owning their home, share of black households, ACS 2013–2017"_qs);
    release->setCurrentIndex(0);
    QCOMPARE(chooser->currentIndex(), black_row);
    QCOMPARE(overview->window->shown_measure_title(),
             u"Black households owning their home, share of black households, ACS 2005–2009"_qs);
    QCOMPARE(chooser->itemText(hispanic_row),
             u"Hispanic or Latino households, share of all households, ACS 2005–2009"_qs);
    QCOMPARE(chooser->itemText(owners_row), u"Households owning their home, share of all households, ACS 2005–2009"_qs);
    const std::size_t alexander = county_named("Alexander");
    const std::size_t hancock = county_named("Hancock");
    const std::size_t calhoun = county_named("Calhoun");
    const QStringList figures = overview->column_texts(CountyFiguresModel::figure_column);
    QCOMPARE(figures.at(overview->row_of(alexander)), u"48.0 %"_qs);
    QCOMPARE(figures.at(overview->row_of(hancock)), u"100.0 %\n4 households: too few to mean much"_qs);
    QCOMPARE(figures.at(overview->row_of(calhoun)), u"NA"_qs);
    QCOMPARE(overview->column_texts(CountyFiguresModel::provenance_column).at(overview->row_of(alexander)),
             u"survey figure"_qs);
    QCOMPARE(overview->map()->look(alexander).says, u"Alexander County: 48.0 % (survey figure)"_qs);
    QVERIFY(overview->map()->look(hancock).dotted);
    QCOMPARE(overview->map()->look(hancock).fill, few_households_fill());
    QCOMPARE(overview->map()->look(calhoun).fill, MapLegend::no_figure_colour());
    QVERIFY(overview->leave_out_few()->isEnabled());
    // Classes set by the counties with at least 100 black households, in every release alike.
    const std::size_t shown = *index_of_measure({TenureInRelease{0, TenureFigure::black_owners}});
    for (std::size_t other = 1; other < release_count; ++other)
        QCOMPARE(class_texts(*index_of_measure({TenureInRelease{other, TenureFigure::black_owners}})),
                 class_texts(shown));
    // Each class's bound is the figure of a county and release resting on enough black households.
    std::vector<double> enough;
    for (std::size_t other = 0; other < release_count; ++other) {
        const Measure each{TenureInRelease{other, TenureFigure::black_owners}};
        for (std::size_t county = 0; county < county_count; ++county) {
            if (const std::optional<double> value = measure_value(each, county); value && !rests_on_few(each, county))
                enough.push_back(*value);
        }
    }
    for (const ColourClass &c : measure_colour_scale(shown).classes()) {
        for (const double bound : {c.low, c.high})
            QVERIFY(std::ranges::count(enough, bound) > 0);
    }
    QVERIFY(!classes_none_in_survey(shown));

    // Owners of all households rest on all of them: nothing to leave out.
    chooser->setCurrentIndex(owners_row);
    QCOMPARE(overview->column_texts(CountyFiguresModel::figure_column).at(overview->row_of(alexander)), u"71.6 %"_qs);
    QVERIFY(!overview->leave_out_few()->isEnabled());
    const auto labels = overview->window->findChildren<QLabel *>();
    QVERIFY(std::ranges::any_of(labels, [](const QLabel *label) {
        return label->text().contains(u"not a measure of social capital nor of time use"_qs);
    }));
    // Alexander's survey found no Hispanic or Latino householder in 2005–2009: a class of its own.
    chooser->setCurrentIndex(hispanic_row);
    QCOMPARE(overview->map()->look(alexander).fill, MapLegend::none_in_survey_colour());
    QCOMPARE(class_texts(*index_of_measure({TenureInRelease{0, TenureFigure::hispanic}})).front(),
             u"None in the survey"_qs);
    // Copied as a plain number, in per cent as shown, with the black households it rests on.
    chooser->setCurrentIndex(black_row);
    overview->copy_button()->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const QString title = u"Black households owning their home, share of black households, ACS 2005–2009"_qs;
    const auto alexander_line =
        std::ranges::find_if(lines, [](const QString &line) { return line.startsWith(u"Alexander County\t"_qs); });
    QVERIFY(alexander_line != lines.end());
    const QStringList cells = alexander_line->split(u'\t');
    const qsizetype column = header.indexOf(title + u" (%)"_qs);
    QVERIFY(column > 0);
    bool number = false;
    QVERIFY(std::abs(cells.at(column).toDouble(&number) - 48.0234261) < 5e-8);
    QVERIFY(number);
    QCOMPARE(cells.at(header.indexOf(title + u", households"_qs)), u"1366"_qs);
}

QTEST_MAIN(TestOverview)
#include "test_overview.moc"
