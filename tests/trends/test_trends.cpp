// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The trends across the survey releases beside the window: opened from the
// View menu, its key and the context menus, on the county the window looked
// up, following later look-ups; its own entry finding counties as the
// window's does; its table's figures, origins and changes against the
// release file read here on its own; the copy; what screen readers read of a
// row and of the chart; the chart's band of an estimate's bounds; the
// keyboard; and colours that read on light and dark backgrounds.
#include "county_named.h"
#include "help_texts.h"
#include "readable_colours.h"
#include "release_file.h"
#include "trend_colours.h"
#include "trend_model.h"
#include "trends_parts.h"
#include "window_fixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QMenuBar>
#include <QSet>
#include <QTextDocumentFragment>

#include <cmath>
#include <memory>

namespace {

// A county's full name, "Alexander County, Illinois"; empty for Illinois as a whole.
QString full_name(const QString &county)
{
    return county.isEmpty() ? QString() : county + u" County, Illinois"_qs;
}

TrendSubject subject_of(const QString &county)
{
    return county.isEmpty() ? TrendSubject() : TrendSubject(county_named(county.toStdString()));
}

} // namespace

class TestTrends : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    // Opening and following the window.
    void opensFromTheViewMenuAndItsKey();
    void showTrendOpensOnThePanelsCounty_data();
    void showTrendOpensOnThePanelsCounty();
    void followsLookUps();
    // Its own entry.
    void ownEntryFinds_data();
    void ownEntryFinds();
    void returnOnASuggestionPicksAndShows();
    // The table.
    void tableHoldsTheReleases_data();
    void tableHoldsTheReleases();
    void changeCells_data();
    void changeCells();
    void changeChoosersOfferOnlyPairs();
    void everyRateIsWorkedOutFromItsReleases();
    void copyIsPlainNumbers();
    void cellsSayWhatTheyAre();
    // The chart.
    void descriptionNamesFirstAndLastFigures_data();
    void descriptionNamesFirstAndLastFigures();
    void estimatesAreDrawnAsABandBetweenTheirBounds();
    void indexFormDrawsAgainstTheFirstRelease();
    void indexNumbersInTheTable_data();
    void indexNumbersInTheTable();
    // Keyboard and colours.
    void keyboardOrderAndReleaseKeys();
    void groupColoursReadOnLightAndDark_data();
    void groupColoursReadOnLightAndDark();
    // The help.
    void helpSaysWhichReleasesAreCompared();

private:
    TrendsParts trends() const { return {window->root.findChild<TrendsWindow *>()}; }

    // The trends opened as a person opens them, on a county the window looked up ("" for none).
    TrendsParts open_on(const QString &county)
    {
        if (!county.isEmpty()) {
            window->type(county);
            window->press(5);
        }
        window->app.show_trends({});
        TrendsParts parts = trends();
        if (parts.window == nullptr || !QTest::qWaitForWindowExposed(parts.window))
            qFatal("the trends did not open");
        return parts;
    }

    std::unique_ptr<WindowFixture> window;
    const ReleaseFile file;
};

void TestTrends::opensFromTheViewMenuAndItsKey()
{
    QCOMPARE(trends().window, nullptr); // made on first use only
    const auto *bar = window->root.findChild<QMenuBar *>();
    const QList<QAction *> commands = bar->actions().front()->menu()->actions();
    QCOMPARE(commands.size(), 4); // and County Profile, see test_profile
    QCOMPARE(commands.at(2)->text(), u"County &Trends"_qs);
    QCOMPARE(commands.at(2)->shortcut(), QKeySequence(u"Ctrl+T"_qs));

    QTest::keyClick(&window->root, Qt::Key_T, Qt::ControlModifier);
    TrendsParts parts = trends();
    QVERIFY(parts.window);
    QTRY_VERIFY(parts.window->isVisible());
    QVERIFY(parts.window->isWindow());
    QCOMPARE(parts.window->parentWidget(), &window->root);
    // Before any look-up: Illinois as a whole.
    QCOMPARE(parts.window->subject(), TrendSubject());
    QCOMPARE(parts.status()->text(), u"Showing Illinois as a whole"_qs);
    QCOMPARE(parts.window->windowTitle(), u"County Trends – Veltrane"_qs);
    // Asked again, the same window.
    QApplication::setActiveWindow(&window->root);
    QTest::keyClick(&window->root, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(window->root.findChildren<TrendsWindow *>().size(), 1);
    QCOMPARE(window->root.size(), window->root.sizeHint()); // the window's grid as it was
}

void TestTrends::showTrendOpensOnThePanelsCounty_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("county");
    // Cook's households and then Adams's hours are shown: a panel's menu shows its own county.
    QTest::newRow("households button") << 5 << 0 << u"Cook"_qs;
    QTest::newRow("hours button") << 9 << 0 << u"Adams"_qs;
    QTest::newRow("cell: black households") << 7 << 1 << u"Cook"_qs;
    QTest::newRow("cell: other-races civic obligations hours") << 12 << 3 << u"Adams"_qs;
    // A panel never queried: the county last found.
    QTest::newRow("growth button, no query yet") << 13 << 0 << u"Adams"_qs;
    QTest::newRow("cell: money, no query yet") << 19 << 2 << u"Adams"_qs;
}

void TestTrends::showTrendOpensOnThePanelsCounty()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, county);
    window->type(u"Cook"_qs);
    window->press(5);
    window->type(u"Adams"_qs);
    window->press(9);
    QWidget *widget = window->at(row, column);
    // The menus keep their entries, with Show Trend and Show Profile last.
    WindowFixture::open_menu_by_key(widget);
    QMenu *menu = WindowFixture::open_menu_shown();
    QVERIFY(menu);
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    menu->close();
    QCOMPARE(entries, column == 0
                          ? (QStringList{u"Copy panel"_qs, u"Show on Map"_qs, u"Show Trend"_qs, u"Show Profile"_qs})
                          : (QStringList{u"Copy"_qs, u"Copy panel"_qs, u"Show on Map"_qs, u"Show Trend"_qs,
                                         u"Show Profile"_qs}));

    WindowFixture::open_menu_by_key(widget);
    QVERIFY(WindowFixture::take_from_open_menu(u"Show Trend"_qs));
    QVERIFY(trends().window);
    QTRY_VERIFY(trends().window->isVisible());
    QCOMPARE(trends().window->subject(), subject_of(county));
    QCOMPARE(trends().entry()->text(), county + u" County"_qs);
}

void TestTrends::followsLookUps()
{
    // A county found before the trends are made is shown once they open.
    const TrendsParts parts = open_on(u"Adams"_qs);
    QCOMPARE(parts.window->subject(), subject_of(u"Adams"_qs));
    QCOMPARE(parts.entry()->text(), u"Adams County"_qs);
    QCOMPARE(parts.status()->text(), u"Showing Adams County, Illinois"_qs);
    // Each query that finds a county moves them; one that finds none leaves them.
    window->type(u"ford"_qs);
    window->press(9);
    QCOMPARE(parts.window->subject(), subject_of(u"Crawford"_qs));
    QCOMPARE(parts.text(TrendModel::release_row(8), TrendModel::figure_column(HouseholdGroup::black)),
             ReleaseFile::grouped(file.figure(full_name(u"Crawford"_qs), 8, 2).count));
    window->type(u"saint clair"_qs);
    window->press(5);
    QCOMPARE(parts.window->subject(), subject_of(u"Crawford"_qs));
    window->type(u"Henry County"_qs);
    window->press(17);
    QCOMPARE(parts.window->subject(), subject_of(u"Henry"_qs));
    QCOMPARE(parts.entry()->text(), u"Henry County"_qs);
}

void TestTrends::ownEntryFinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("county"); // shown after: "" for Illinois as a whole
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("offer"); // the county meant, offered beside: "" for none
    QTest::addColumn<QString>("meant");
    // As the window's entry finds them: the first county whose name holds the text exactly.
    QTest::newRow("part of a name") << u"ford"_qs << u"Crawford"_qs << u"Showing Crawford County, Illinois"_qs
                                    << QString() << QString();
    QTest::newRow("Henry, not McHenry") << u"Henry County"_qs << u"Henry"_qs << u"Showing Henry County, Illinois"_qs
                                        << QString() << QString();
    QTest::newRow("White, not Whiteside")
        << u"White"_qs << u"White"_qs << u"Showing White County, Illinois"_qs << QString() << QString();
    QTest::newRow("nothing: Illinois") << QString() << QString() << u"Showing Illinois as a whole"_qs << QString()
                                       << QString();
    // No match changes nothing, and says so, with the county meant on offer as in the first window.
    QTest::newRow("case counts") << u"cook county"_qs << u"Cook"_qs
                                 << u"No county name contains “cook county”. Still showing Cook County, Illinois."_qs
                                 << u"&Show Cook County"_qs << u"Cook"_qs;
    QTest::newRow("loose spelling") << u"saint clair"_qs << u"Cook"_qs
                                    << u"No county name contains “saint clair”. Still showing Cook County, Illinois."_qs
                                    << u"&Show St. Clair County"_qs << u"St. Clair"_qs;
    QTest::newRow("a slip of the keys")
        << u"Champain"_qs << u"Cook"_qs
        << u"No county name contains “Champain”. Still showing Cook County, Illinois."_qs
        << u"&Show Champaign County"_qs << u"Champaign"_qs;
    QTest::newRow("long text, shortened")
        << u"Cook County, Illinois, United States"_qs << u"Cook"_qs
        << u"No county name contains “Cook County, Illinois, …”. Still showing Cook County, Illinois."_qs << QString()
        << QString();
}

void TestTrends::ownEntryFinds()
{
    QFETCH(QString, typed);
    QFETCH(QString, county);
    QFETCH(QString, status);
    QFETCH(QString, offer);
    QFETCH(QString, meant);
    const TrendsParts parts = open_on(u"Cook"_qs);
    const QStringList before = window->result_texts();
    parts.entry()->setFocus();
    QTest::keyClick(parts.entry(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(parts.entry(), Qt::Key_Delete);
    QTest::keyClicks(parts.entry(), typed);
    if (QWidget *suggestions = QApplication::activePopupWidget())
        suggestions->close();
    QTest::keyClick(parts.entry(), Qt::Key_Return);
    QTRY_COMPARE(parts.status()->text(), status);
    QCOMPARE(parts.status()->accessibleName(), status);
    QCOMPARE(parts.window->subject(), subject_of(county));
    QCOMPARE(parts.text(0, TrendModel::figure_column(HouseholdGroup::all)),
             ReleaseFile::grouped(county.isEmpty() ? file.illinois(0, 0).count
                                                   : file.figure(full_name(county), 0, 0).count));
    QCOMPARE(parts.entry()->text(), typed); // what was typed stays, found or not
    // The first window is none the wiser.
    QCOMPARE(window->result_texts(), before);
    QCOMPARE(window->entry()->text(), u"Cook"_qs);

    QPushButton *offered = parts.offer();
    QCOMPARE(offered->isVisible(), !offer.isEmpty());
    if (offer.isEmpty())
        return;
    QCOMPARE(offered->text(), offer);
    offered->click();
    QCOMPARE(parts.window->subject(), subject_of(meant));
    QCOMPARE(parts.status()->text(), u"Showing %1 County, Illinois"_qs.arg(meant));
    QVERIFY(!offered->isVisible());
}

void TestTrends::returnOnASuggestionPicksAndShows()
{
    const TrendsParts parts = open_on(QString());
    QApplication::setActiveWindow(parts.window);
    QVERIFY(QTest::qWaitForWindowActive(parts.window));
    parts.entry()->setFocus();
    QTest::keyClicks(parts.entry(), u"la salle"_qs); // loosely: the list offers LaSalle
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QCOMPARE(parts.entry()->text(), u"LaSalle County"_qs);
    QTRY_COMPARE(parts.window->subject(), subject_of(u"LaSalle"_qs));
    QCOMPARE(parts.status()->text(), u"Showing LaSalle County, Illinois"_qs);
}

void TestTrends::tableHoldsTheReleases_data()
{
    QTest::addColumn<QString>("county");
    QTest::newRow("Alexander: reference rows in two releases") << u"Alexander"_qs;
    QTest::newRow("Kane: wide bounds") << u"Kane"_qs;
    QTest::newRow("Cook: the most households") << u"Cook"_qs;
    QTest::newRow("Calhoun: no black households") << u"Calhoun"_qs;
    QTest::newRow("Illinois as a whole") << QString();
}

// Every release's figure and origin of every group, as the release file has them.
void TestTrends::tableHoldsTheReleases()
{
    QFETCH(QString, county);
    const TrendsParts parts = open_on(county);
    QCOMPARE(parts.table()->model()->rowCount(), 10);
    QCOMPARE(parts.table()->model()->columnCount(), 9);
    for (int release = 0; release < ReleaseFile::releases; ++release) {
        const int row = TrendModel::release_row(std::size_t(release));
        QCOMPARE(parts.text(row, TrendModel::release_column), file.span(release));
        for (int group = 0; group < 4; ++group) {
            const ReleaseFigure figure =
                county.isEmpty() ? file.illinois(release, group) : file.figure(full_name(county), release, group);
            const int column = TrendModel::figure_column(trend_groups.at(std::size_t(group)));
            QCOMPARE(parts.text(row, column), ReleaseFile::grouped(figure.count));
            QCOMPARE(parts.text(row, column + 1), ReleaseFile::origin_words(figure));
        }
    }
}

void TestTrends::changeCells_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("few");
    // Worked out by hand: ln(898 / 1,366) / 8 = −0.05244, e^that − 1 = −5.11 %.
    QTest::newRow("Alexander, black, 2005–2009 to 2013–2017")
        << u"Alexander"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 2 << u"−0.0524\n(−5.1 % a year)"_qs
        << u"derived: survey figure"_qs << false;
    // ln(2,432 / 3,084) / 5 = −0.04750, −4.64 %.
    QTest::newRow("Alexander, all, 2008–2012 to 2013–2017")
        << u"Alexander"_qs << u"2008–2012"_qs << u"2013–2017"_qs << 0 << u"−0.0475\n(−4.6 % a year)"_qs
        << u"derived: survey figure"_qs << false;
    // An estimate whose bounds are its one figure, 2,187, against a reference figure, 1,524:
    // ln(1,524 / 2,187) / 8 = −0.04515, and no bounds beside it.
    QTest::newRow("Alexander, white, an estimate against a reference figure")
        << u"Alexander"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 1 << u"−0.0451\n(−4.4 % a year)"_qs
        << u"derived: estimate and reference figure"_qs << false;
    // 61,644 (60,330 to 61,837) to 58,268 (56,372 to 58,581): −0.0070, and
    // ln(56,372 / 61,837) / 8 = −0.0116 to ln(58,581 / 60,330) / 8 = −0.0037.
    QTest::newRow("Peoria, white, between its bounds")
        << u"Peoria"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 1 << u"−0.0070\n(−0.7 % a year)"_qs
        << u"derived: estimate\nbounds −0.0116 to −0.0037"_qs << false;
    // 91 (87 to 147) to 107 (105 to 159): ln(105 / 147) / 8 = −0.0421 to ln(159 / 87) / 8 = +0.0754.
    QTest::newRow("Hancock, other races: the direction not known, few households")
        << u"Hancock"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 3 << u"+0.0202\n(+2.0 % a year)"_qs
        << u"derived: estimate\nbounds −0.0421 to +0.0754\ndirection not known\n91 and 107 households: too few to mean much"_qs
        << true;
    // 4 and 24 black households: ln 6 / 8 = +0.2240.
    QTest::newRow("Hancock, black, on 4 and 24 households")
        << u"Hancock"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 2 << u"+0.2240\n(+25.1 % a year)"_qs
        << u"derived: survey figure\n4 and 24 households: too few to mean much"_qs << true;
    QTest::newRow("Calhoun, black: none in either")
        << u"Calhoun"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 2 << u"NA"_qs << u"NA: none in either"_qs << false;
    QTest::newRow("Clay, black: none at the end")
        << u"Clay"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 2 << u"NA"_qs << u"NA: none in 2013–2017"_qs << false;
    QTest::newRow("Carroll, black: none in 2008–2012")
        << u"Carroll"_qs << u"2008–2012"_qs << u"2013–2017"_qs << 2 << u"NA"_qs << u"NA: none in 2008–2012"_qs << false;
    QTest::newRow("Monroe, black: none at the start")
        << u"Monroe"_qs << u"2005–2009"_qs << u"2013–2017"_qs << 2 << u"NA"_qs << u"NA: none in 2005–2009"_qs << false;
}

void TestTrends::changeCells()
{
    QFETCH(QString, county);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, group);
    QFETCH(QString, rate);
    QFETCH(QString, origin);
    QFETCH(bool, few);
    const TrendsParts parts = open_on(county);
    parts.choose_change(from, to);
    const int column = TrendModel::figure_column(trend_groups.at(std::size_t(group)));
    const int row = TrendModel::change_row;
    QCOMPARE(parts.text(row, column), rate);
    QCOMPARE(parts.text(row, column + 1), origin);
    // A change on too few households is set apart, in italics.
    const QModelIndex cell = parts.table()->model()->index(row, column);
    QCOMPARE(cell.data(Qt::FontRole).value<QFont>().italic(), few);
    QCOMPARE(parts.text(row, TrendModel::release_column).section(u'\n', 0, 0), u"%1 → %2"_qs.arg(from, to));
    // The row is tall enough for every line of its origin.
    const int lines = int(origin.count(u'\n')) + 1;
    QVERIFY(parts.table()->rowHeight(row) >= lines * parts.table()->fontMetrics().lineSpacing());
}

// The change's start offers the four releases a later one shares no year
// with, and its end only those: the ten pairs, none that share a year.
void TestTrends::changeChoosersOfferOnlyPairs()
{
    const TrendsParts parts = open_on(u"Adams"_qs);
    QCOMPARE(parts.from()->currentText(), u"2005–2009"_qs);
    QCOMPARE(parts.to()->currentText(), u"2013–2017"_qs);
    QStringList starts;
    for (int row = 0; row < parts.from()->count(); ++row)
        starts << parts.from()->itemText(row);
    QCOMPARE(starts, (QStringList{u"2005–2009"_qs, u"2006–2010"_qs, u"2007–2011"_qs, u"2008–2012"_qs}));
    QStringList offered;
    for (int start = 0; start < parts.from()->count(); ++start) {
        parts.from()->setCurrentIndex(start);
        const int first_year = parts.from()->currentText().left(4).toInt();
        for (int end = 0; end < parts.to()->count(); ++end) {
            // A release's years run from its first to its first + 4: none shared.
            QVERIFY(parts.to()->itemText(end).left(4).toInt() > first_year + 4);
            offered << parts.from()->currentText() + u" → "_qs + parts.to()->itemText(end);
        }
    }
    QCOMPARE(offered,
             (QStringList{u"2005–2009 → 2010–2014"_qs, u"2005–2009 → 2011–2015"_qs, u"2005–2009 → 2012–2016"_qs,
                          u"2005–2009 → 2013–2017"_qs, u"2006–2010 → 2011–2015"_qs, u"2006–2010 → 2012–2016"_qs,
                          u"2006–2010 → 2013–2017"_qs, u"2007–2011 → 2012–2016"_qs, u"2007–2011 → 2013–2017"_qs,
                          u"2008–2012 → 2013–2017"_qs}));
    // A start that cannot keep the end chosen moves it to the latest it can.
    parts.choose_change(u"2005–2009"_qs, u"2010–2014"_qs);
    parts.from()->setCurrentIndex(parts.from()->findText(u"2008–2012"_qs));
    QCOMPARE(parts.to()->currentText(), u"2013–2017"_qs);
    QVERIFY(parts.text(TrendModel::change_row, TrendModel::release_column).startsWith(u"2008–2012 → 2013–2017"_qs));
    // The labels name the choosers, and their mnemonics reach them.
    QApplication::setActiveWindow(parts.window);
    QVERIFY(QTest::qWaitForWindowActive(parts.window));
    QTest::keyClick(parts.window, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), parts.from());
    QTest::keyClick(parts.window, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), parts.to());
}

// Every county's every rate between every pair, from its two releases' figures in the file.
void TestTrends::everyRateIsWorkedOutFromItsReleases()
{
    TrendModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    int rates = 0;
    for (std::size_t county = 0; county < county_count; ++county) {
        model.set_subject(county);
        const QString name = QString::fromLatin1(geo.at(county));
        for (std::size_t pair = 0; pair < release_pair_count; ++pair) {
            model.set_pair(pair);
            const auto earlier = int(release_pairs.at(pair).earlier);
            const auto later = int(release_pairs.at(pair).later);
            for (int group = 0; group < 4; ++group) {
                const double rate = ReleaseFile::rate(file.figure(name, earlier, group).count,
                                                      file.figure(name, later, group).count, later - earlier);
                const int column = TrendModel::figure_column(trend_groups.at(std::size_t(group)));
                // "−0.0524\n(−5.1 % a year)": the rate and the per cent in one text, read back as numbers.
                const QString shown = model.index(TrendModel::change_row, column).data().toString();
                const QStringList parts = QString(shown).replace(u'\n', u' ').split(u' ');
                const auto number = [](QString text) {
                    return text.replace(u'−', u'-').remove(u'+').remove(u'(').toDouble();
                };
                const bool agrees =
                    std::isnan(rate) ? shown == u"NA"_qs
                                     : parts.size() == 5 && std::abs(number(parts.at(0)) - rate) <= 0.00005 + 1e-12 &&
                                           std::abs(number(parts.at(1)) - 100 * std::expm1(rate)) <= 0.05 + 1e-9 &&
                                           parts.at(0).at(0) == (std::abs(rate) < 0.00005 ? u'0'
                                                                 : rate < 0               ? u'−'
                                                                                          : u'+') &&
                                           shown.endsWith(u" % a year)"_qs);
                QVERIFY2(
                    agrees,
                    qPrintable(
                        u"%1, pair %2, group %3: %4, worked out %5"_qs.arg(name).arg(pair).arg(group).arg(shown).arg(
                            rate)));
                rates += !std::isnan(rate);
            }
        }
    }
    QVERIFY(rates > 3000); // most groups have households in every release
}

void TestTrends::copyIsPlainNumbers()
{
    const TrendsParts parts = open_on(u"Alexander"_qs);
    parts.chart()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(parts.chart(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, parts.window->table_text());
    // Two blocks a blank line apart, each under its header: a column holds one unit.
    const QStringList blocks = copied.split(u"\n\n"_qs);
    QCOMPARE(blocks.size(), 2);
    const QStringList lines = blocks.at(0).split(u'\n');
    QCOMPARE(lines.size(), 1 + 9);
    QStringList header{u"Area"_qs, u"Release"_qs};
    const QStringList groups{u"All households"_qs, u"White households"_qs, u"Black households"_qs,
                             u"Other-races households"_qs};
    for (const QString &group : groups)
        header << group << group + u", origin"_qs << group + u", lowest"_qs << group + u", highest"_qs;
    QCOMPARE(lines.at(0).split(u'\t'), header);

    // A release: every figure a plain number, its origin and bounds in their own columns.
    QStringList last{u"Alexander County, Illinois"_qs, u"2013–2017"_qs};
    for (int group = 0; group < 4; ++group) {
        const ReleaseFigure &figure = file.figure(full_name(u"Alexander"_qs), 8, group);
        last << QString::number(figure.count) << figure.origin + u" figure"_qs << QString::number(figure.lowest)
             << QString::number(figure.highest);
    }
    QCOMPARE(lines.at(9).split(u'\t'), last);
    const ReleaseFigure white = file.figure(full_name(u"Alexander"_qs), 4, 1); // 2009–2013: an estimate
    QCOMPARE(white.origin, u"estimate"_qs);
    QCOMPARE(lines.at(5).split(u'\t').mid(2 + 4 * 1, 4),
             (QStringList{QString::number(white.count), u"estimate"_qs, QString::number(white.lowest),
                          QString::number(white.highest)}));

    // The changes between all ten pairs: rates as a spreadsheet reads them,
    // the per cent a year in a column of its own, the bounds, the households
    // at either end and a note.
    const QStringList changes = blocks.at(1).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(changes.size(), 1 + 10);
    QStringList change_header{u"Area"_qs, u"Change"_qs};
    for (const QString &group : groups) {
        change_header << group + u", rate a year"_qs << group + u", % a year"_qs << group + u", origin"_qs
                      << group + u", lowest"_qs << group + u", highest"_qs << group + u", households at the start"_qs
                      << group + u", households at the end"_qs << group + u", note"_qs;
    }
    QCOMPARE(changes.at(0).split(u'\t'), change_header);
    const auto change_line = [&](const QString &span) {
        const auto found =
            std::ranges::find_if(changes, [&](const QString &line) { return line.section(u'\t', 1, 1) == span; });
        return found == changes.end() ? QStringList() : found->split(u'\t');
    };
    // Black households 1,366 → 898, ln(898 / 1,366) / 8; no estimate at an end, so the bounds are the rate.
    const QStringList longest = change_line(u"2005–2009 to 2013–2017"_qs);
    QCOMPARE(longest.mid(2 + 8 * 2, 8), (QStringList{u"-0.0524"_qs, u"-5.1"_qs, u"survey figure"_qs, u"-0.0524"_qs,
                                                     u"-0.0524"_qs, u"1366"_qs, u"898"_qs, QString()}));
    // White households: an estimate, 2,187, against a reference figure, 1,524.
    QCOMPARE(longest.mid(2 + 8 * 1, 8),
             (QStringList{u"-0.0451"_qs, u"-4.4"_qs, u"estimate"_qs, u"-0.0451"_qs, u"-0.0451"_qs, u"2187"_qs,
                          u"1524"_qs, u"an estimate set against a reference figure"_qs}));
    // Other-races households, an estimate of 50 against a reference figure of 10: too few.
    QCOMPARE(longest.at(2 + 8 * 3 + 7), u"an estimate set against a reference figure; rests on 50 and 10 households: "
                                        u"too few for the change to mean much"_qs);
    QCOMPARE(change_line(u"2008–2012 to 2013–2017"_qs).mid(2, 2), (QStringList{u"-0.0475"_qs, u"-4.6"_qs}));
    // Said beside the button.
    QTRY_VERIFY(std::ranges::any_of(parts.window->findChildren<QLabel *>(), [](const QLabel *label) {
        return label->text() == u"Copied the table of Alexander County, Illinois: 9 releases and the changes between "
                                u"10 pairs of them, figures as plain numbers."_qs;
    }));
    // The button copies the same.
    QApplication::clipboard()->clear();
    QTest::mouseClick(parts.copy_button(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestTrends::cellsSayWhatTheyAre()
{
    const TrendsParts parts = open_on(u"Kane"_qs);
    const ReleaseFigure white = file.figure(full_name(u"Kane"_qs), 0, 1);
    const QStringList expected{u"Release 2005–2009"_qs,
                               ReleaseFile::grouped(file.figure(full_name(u"Kane"_qs), 0, 0).count) +
                                   u" all households, 2005–2009, survey figure"_qs,
                               u"survey figure"_qs,
                               ReleaseFile::grouped(white.count) + u" white households, 2005–2009, estimate, "_qs +
                                   ReleaseFile::grouped(white.lowest) + u" to "_qs +
                                   ReleaseFile::grouped(white.highest),
                               ReleaseFile::origin_words(white)};
    // A screen reader reads the cells as the table's accessible interface gives them.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(parts.table());
    QVERIFY(table && table->tableInterface());
    for (int column = 0; column < expected.size(); ++column) {
        QCOMPARE(parts.spoken(0, column), expected.at(column));
        QAccessibleInterface *cell = table->tableInterface()->cellAt(0, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), expected.at(column));
    }
    window->type(u"Alexander"_qs);
    window->press(5);
    const int black = TrendModel::figure_column(HouseholdGroup::black);
    const int change = TrendModel::change_row;
    // A reference row's black households, called survey figures as in every county.
    QCOMPARE(parts.spoken(8, black), u"898 black households, 2013–2017, survey figure"_qs);
    QCOMPARE(parts.spoken(change, black),
             u"Black households: continuous rate −0.0524 a year, −5.1 % a year, from 2005–2009 to 2013–2017"_qs);
    QCOMPARE(parts.spoken(change, TrendModel::release_column),
             u"Change from 2005–2009 to 2013–2017, continuous rate and per cent a year over 8 years"_qs);
    // Its origin in sentences, with both ends' households.
    QCOMPARE(parts.spoken(change, black + 1),
             u"From 1,366 households in 2005–2009 (survey figure) to 898 in 2013–2017 (survey figure)."_qs);
    QCOMPARE(parts.spoken(change, TrendModel::figure_column(HouseholdGroup::white) + 1),
             u"From 2,187 households in 2005–2009 (estimate, 2,187) to 1,524 in 2013–2017 (reference figure): an "
             u"estimate set against a reference figure."_qs);
    window->type(u"Hancock"_qs);
    window->press(5);
    QCOMPARE(parts.spoken(change, black),
             u"Black households: continuous rate +0.2240 a year, +25.1 % a year, from 2005–2009 to 2013–2017; rests "
             u"on 4 and 24 households: too few for the change to mean much"_qs);
    window->type(u"Calhoun"_qs);
    window->press(5);
    parts.choose_change(u"2008–2012"_qs, u"2013–2017"_qs);
    QCOMPARE(parts.spoken(change, black),
             u"Black households: no change from 2008–2012 to 2013–2017 can be worked out, NA"_qs);
}

void TestTrends::descriptionNamesFirstAndLastFigures_data()
{
    QTest::addColumn<QString>("county");
    QTest::newRow("Alexander") << u"Alexander"_qs;
    QTest::newRow("Kane") << u"Kane"_qs;
    QTest::newRow("Calhoun") << u"Calhoun"_qs;
    QTest::newRow("Illinois") << QString();
}

void TestTrends::descriptionNamesFirstAndLastFigures()
{
    QFETCH(QString, county);
    const TrendsParts parts = open_on(county);
    const QString description = parts.chart()->accessibleDescription();
    QVERIFY(description.startsWith(
        u"Households by race of the householder, %1, "_qs.arg(county.isEmpty() ? u"Illinois"_qs : full_name(county))));
    const QStringList groups{u"All households"_qs, u"White households"_qs, u"Black households"_qs,
                             u"Other-races households"_qs};
    for (int group = 0; group < 4; ++group) {
        const auto figure = [&](int release) {
            return county.isEmpty() ? file.illinois(release, group) : file.figure(full_name(county), release, group);
        };
        // The group's sentence names its first and last figure with their releases.
        const qsizetype at = description.indexOf(groups.at(group));
        QVERIFY2(at >= 0, qPrintable(groups.at(group)));
        const QString sentence = description.mid(at, description.indexOf(u'.', at) - at);
        const QString first = ReleaseFile::grouped(figure(0).count);
        const QString last = ReleaseFile::grouped(figure(8).count);
        QVERIFY2(sentence.contains(first + u" in 2005–2009"_qs) || sentence.contains(u"stayed at "_qs + first),
                 qPrintable(sentence));
        QVERIFY2(sentence.contains(last + u" in 2013–2017"_qs) || first == last, qPrintable(sentence));
    }
    if (county == u"Alexander")
        QVERIFY(description.contains(
            u"Black households fell from 1,366 in 2005–2009 to 898 in 2013–2017, −5.1 % a year."_qs));
    if (county == u"Kane") // its white and other households are estimated in seven releases
        QVERIFY(description.contains(u"Estimates between bounds: white and other-races households of 2005–2009, "
                                     "2006–2010, 2007–2011, 2009–2013, 2010–2014, 2011–2015 and 2012–2016;"_qs));
    if (county == u"Calhoun")
        QVERIFY(
            description.contains(u"Black households: 0 in 2005–2009 and 0 in 2013–2017, no change a year (NA)."_qs));
    QVERIFY(!description.contains(u"Illinois as a whole, dashed"_qs));
}

// The band of an estimate's bounds, read back from the drawn chart: its
// colour fills the column between the bounds and stops at them.
void TestTrends::estimatesAreDrawnAsABandBetweenTheirBounds()
{
    QWidget owner;
    TrendChart chart(&owner);
    chart.resize(1600, 1200);
    const std::size_t kane = county_named("Kane");
    chart.set_subject(kane);
    const QImage image = chart.grab().toImage();
    const double scale = image.devicePixelRatio();
    // White households in 2009–2013 are an estimate with bounds some 37,000 apart.
    constexpr std::size_t release = 4;
    const ReleaseHouseholds white = release_households(kane, release, HouseholdGroup::white);
    QCOMPARE(white.origin, Origin::estimate);
    const ReleaseHouseholds next = release_households(kane, release + 1, HouseholdGroup::white);
    // A little to the right of the mark, where the band's edges run towards the next release's bounds.
    const double x = chart.x_of(release) + 4 * chart.fontMetrics().height() / 4.0;
    const double t = (x - chart.x_of(release)) / (chart.x_of(release + 1) - chart.x_of(release));
    const double top = chart.y_of(white.highest + t * (double(next.highest) - white.highest));
    const double bottom = chart.y_of(white.lowest + t * (double(next.lowest) - white.lowest));
    QVERIFY2(bottom - top > 40, "the band is tall enough to read back");

    const QColor base = chart.palette().color(QPalette::Base);
    const QColor band = band_colour(HouseholdGroup::white, chart.palette());
    const auto blended = [&](float over, float under) { return band.alphaF() * over + (1 - band.alphaF()) * under; };
    const QColor expected = QColor::fromRgbF(blended(band.redF(), base.redF()), blended(band.greenF(), base.greenF()),
                                             blended(band.blueF(), base.blueF()));
    const auto is_band = [&](double y) {
        const QColor pixel = image.pixelColor(QPoint(int(x * scale), int(y * scale)));
        return std::abs(pixel.red() - expected.red()) <= 6 && std::abs(pixel.green() - expected.green()) <= 6 &&
               std::abs(pixel.blue() - expected.blue()) <= 6;
    };
    // Inside, away from the line through the figures and the grid: the band's colour.
    int inside = 0;
    int banded = 0;
    const double line_y = chart.y_of(white.count + t * (double(next.count) - white.count));
    for (double y = top + 3; y < bottom - 3; y += 1) {
        if (std::abs(y - line_y) < 6)
            continue;
        ++inside;
        banded += is_band(y);
    }
    QVERIFY2(banded >= inside * 9 / 10, qPrintable(u"%1 of %2 pixels inside the bounds"_qs.arg(banded).arg(inside)));
    // Beyond the bounds: not.
    for (const double y : {top - 4, top - 12, bottom + 4, bottom + 12})
        QVERIFY2(!is_band(y), qPrintable(u"y %1, outside %2..%3"_qs.arg(y).arg(top).arg(bottom)));

    // Black households are survey figures: no band of theirs.
    const QColor black_band = band_colour(HouseholdGroup::black, chart.palette());
    const double black_y = chart.y_of(release_households(kane, release, HouseholdGroup::black).count);
    const QColor pixel = image.pixelColor(QPoint(int(x * scale), int((black_y - 8) * scale)));
    QVERIFY(pixel != black_band);
}

void TestTrends::indexFormDrawsAgainstTheFirstRelease()
{
    const TrendsParts parts = open_on(u"Monroe"_qs);
    const QString table_before = parts.window->table_text();
    TrendChart *chart = parts.chart();
    QVERIFY(!chart->index_form());
    QVERIFY(chart->draws(HouseholdGroup::black));
    parts.index_switch()->click();
    QVERIFY(chart->index_form());
    // Monroe had no black households in 2005–2009: no index of theirs.
    QVERIFY(!chart->draws(HouseholdGroup::black));
    QVERIFY(chart->draws(HouseholdGroup::white));
    // The axis holds 100, each group's first release.
    QVERIFY(chart->plot_rect().contains(QPointF(chart->x_of(0), chart->y_of(100))));
    const QString description = chart->accessibleDescription();
    QVERIFY(description.contains(u"Drawn as an index, each group's households in 2005–2009 = 100."_qs));
    QVERIFY(description.contains(u"Illinois as a whole, dashed: All households rose from "_qs +
                                 ReleaseFile::grouped(file.illinois(0, 0).count)));
    parts.index_switch()->click();
    QVERIFY(!chart->index_form());
    QVERIFY(chart->draws(HouseholdGroup::black));
    QCOMPARE(parts.window->table_text(), table_before);
}

void TestTrends::indexNumbersInTheTable_data()
{
    QTest::addColumn<int>("release");
    QTest::addColumn<QString>("households");
    QTest::addColumn<QString>("index");
    // Monroe's all households: 11,968 in 2005–2009, the base, and 12,391 in
    // 2006–2010: 100 × 12,391 / 11,968 = 103.53.
    QTest::newRow("2005–2009, the base") << 0 << u"11,968"_qs << u"100.00"_qs;
    QTest::newRow("2006–2010") << 1 << u"12,391"_qs << u"103.53"_qs;
    // 13,227 in 2013–2017: 110.52.
    QTest::newRow("2013–2017") << 8 << u"13,227"_qs << u"110.52"_qs;
}

// In index form the table shows each group's index of its first release, as
// the chart draws it, and the copy carries it beside the households.
void TestTrends::indexNumbersInTheTable()
{
    QFETCH(int, release);
    QFETCH(QString, households);
    QFETCH(QString, index);
    const TrendsParts parts = open_on(u"Monroe"_qs);
    const int all = TrendModel::figure_column(HouseholdGroup::all);
    const int row = TrendModel::release_row(std::size_t(release));
    QCOMPARE(parts.text(row, all), households);
    parts.index_switch()->click();
    QCOMPARE(parts.text(row, all), index);
    QCOMPARE(parts.table()->model()->headerData(all, Qt::Horizontal).toString(), u"All households:\nindex"_qs);
    QVERIFY(parts.spoken(row, all).startsWith(u"index %1 of all households, "_qs.arg(index)));
    QVERIFY(parts.spoken(row, all).contains(u"(%1 households, 2005–2009 = 100)"_qs.arg(households)));
    // None before: Monroe's black households in 2005–2009 were none.
    QCOMPARE(parts.text(row, TrendModel::figure_column(HouseholdGroup::black)), u"NA"_qs);
    const QStringList lines = parts.window->table_text().split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const qsizetype column = header.indexOf(u"All households, index (2005–2009 = 100)"_qs);
    QVERIFY(column > 0);
    const QStringList cells = lines.at(1 + release).split(u'\t');
    QCOMPARE(cells.at(column), index);
    QCOMPARE(cells.at(header.indexOf(u"All households"_qs)), QString(households).remove(u','));
}

void TestTrends::keyboardOrderAndReleaseKeys()
{
    const TrendsParts parts = open_on(u"Adams"_qs);
    QApplication::setActiveWindow(parts.window);
    QVERIFY(QTest::qWaitForWindowActive(parts.window));
    QCOMPARE(QApplication::focusWidget(), parts.entry());
    QPushButton *image_button = nullptr;
    for (QPushButton *button : parts.window->findChildren<QPushButton *>()) {
        if (button->text() == u"Copy Image"_qs)
            image_button = button;
    }
    const QList<QWidget *> order{parts.index_switch(), parts.chart(), parts.from(),       parts.to(),
                                 parts.table(),        image_button,  parts.copy_button()};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The chart's keys move its highlighted release, and the table follows.
    TrendChart *chart = parts.chart();
    chart->setFocus();
    const auto current_row = [&] { return parts.table()->selectionModel()->currentIndex().row(); };
    // The table, on taking the focus, made its first row current: the chart highlights its release.
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(0));
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(1));
    QCOMPARE(current_row(), 1);
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(7));
    QCOMPARE(current_row(), 7);
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right); // no further than the last
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(8));
    // ... and the other way: a row picked in the table highlights its release; a change's row none.
    parts.table()->setFocus();
    parts.table()->selectRow(2);
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(2));
    parts.table()->selectRow(TrendModel::change_row);
    QCOMPARE(chart->highlighted(), std::nullopt);
    // A click on the chart picks the nearest release.
    QTest::mouseClick(chart, Qt::LeftButton, {},
                      QPointF(chart->x_of(5) + 3, chart->plot_rect().center().y()).toPoint());
    QCOMPARE(chart->highlighted(), std::optional<std::size_t>(5));
    QCOMPARE(current_row(), 5);
    // Space on the switch: index form.
    parts.index_switch()->setFocus();
    QTest::keyClick(parts.index_switch(), Qt::Key_Space);
    QVERIFY(chart->index_form());
}

void TestTrends::groupColoursReadOnLightAndDark_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("light, Fusion's") << QColor(0xff, 0xff, 0xff) << QColor(0x25, 0x25, 0x25);
    QTest::newRow("dark, qt6ct's darker") << QColor(0x3d, 0x3d, 0x3d) << QColor(Qt::white);
    QTest::newRow("dark, near black") << QColor(0x1e, 0x1e, 0x1e) << QColor(0xe0, 0xe0, 0xe0);
}

// Lines and marks at 3:1 against the plot's background at least, as WCAG asks of graphics.
void TestTrends::groupColoursReadOnLightAndDark()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    for (const HouseholdGroup group : trend_groups) {
        const QColor colour = group_colour(group, palette);
        QVERIFY2(contrast_ratio(colour, base) >= 3,
                 qPrintable(u"group %1: %2 on %3"_qs.arg(int(group)).arg(colour.name(), base.name())));
    }
    // ... and the race groups apart from one another.
    QCOMPARE(QSet<QRgb>({group_colour(HouseholdGroup::white, palette).rgb(),
                         group_colour(HouseholdGroup::black, palette).rgb(),
                         group_colour(HouseholdGroup::other, palette).rgb(),
                         group_colour(HouseholdGroup::all, palette).rgb()})
                 .size(),
             4);
}

// The help names the command as the menu has it, and the very changes the table shows.
void TestTrends::helpSaysWhichReleasesAreCompared()
{
    const QString help = QTextDocumentFragment::fromHtml(figures_help_html()).toPlainText();
    const QAction *command = window->root.findChild<QMenuBar *>()->actions().front()->menu()->actions().at(2);
    QVERIFY(help.contains(u"View ▸ %1 (%2)"_qs.arg(command->text().remove(u'&'),
                                                   command->shortcut().toString(QKeySequence::NativeText))));
    const TrendsParts parts = open_on(u"Adams"_qs);
    // Every pair the choosers offer is one the help names; the change the table opens on, with its years.
    const QStringList label = parts.text(TrendModel::change_row, TrendModel::release_column).split(u'\n');
    const QStringList spans = label.front().split(u" → "_qs);
    const QString years = label.back().section(u"over "_qs, 1).section(u' ', 0, 0);
    const QString said = u"%1 with %2, %3 years between their middles"_qs.arg(spans.front(), spans.back(), years);
    QVERIFY2(help.contains(said), qPrintable(said));
    for (int start = 0; start < parts.from()->count(); ++start) {
        parts.from()->setCurrentIndex(start);
        for (int end = 0; end < parts.to()->count(); ++end)
            QVERIFY(help.contains(parts.to()->itemText(end)));
    }
    QVERIFY(help.contains(u"no change is shown as significant"_qs));
    QVERIFY(help.contains(u"rests on 4 and 24 households: too few for the change to mean much"_qs));
}

QTEST_MAIN(TestTrends)
#include "test_trends.moc"
