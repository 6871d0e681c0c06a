// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview beside the window: opened from its menu, its key and its
// context menus; a county chosen there looked up in the window as if typed;
// the county last looked up outlined there; and closing the window still ends
// the program.
#include "compare_window.h"
#include "county_figures_model.h"
#include "measure_words.h"
#include "measures.h"
#include "overview_fixture.h"
#include "release_words.h"
#include "scatter_plot.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

class TestOverviewLink : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void opensFromTheViewMenuAndItsKey();
    void showOnMapOpensOnTheFigure_data();
    void showOnMapOpensOnTheFigure();
    void mapClickLooksUpAsTyped_data();
    void mapClickLooksUpAsTyped();
    void enterInTheTableLooksUp();
    void lookUpUnderEveryMeasure_data();
    void lookUpUnderEveryMeasure();
    void lookUpBeforeAnyQueryShowsHouseholds();
    void theLastCountyFoundIsOutlined();
    void compareOpensFromTheViewMenuAndLooksUp();
    void closingTheWindowEndsTheProgram(); // last: it leaves the event loop

private:
    OverviewWindow *overview() const { return window->root.findChild<OverviewWindow *>(); }
    CountyMap *map() const { return overview()->findChild<CountyMap *>(); }
    QString chosen_measure() const { return overview()->findChild<QComboBox *>()->currentText(); }

    void click_county(std::string_view name) const
    {
        const std::size_t county = county_named(name);
        QTest::mouseClick(map(), Qt::LeftButton, {}, map()->widget_point(county_shapes.at(county).label).toPoint());
    }

    std::unique_ptr<WindowFixture> window;
};

void TestOverviewLink::opensFromTheViewMenuAndItsKey()
{
    // Made on first use only.
    QCOMPARE(overview(), nullptr);
    const auto *bar = window->root.findChild<QMenuBar *>();
    QStringList menus;
    for (const QAction *menu : bar->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{u"&View"_qs, u"&Help"_qs}));
    const QAction *command = bar->actions().front()->menu()->actions().front();
    QCOMPARE(command->text(), u"&Overview of All Counties"_qs);
    QCOMPARE(command->shortcut(), QKeySequence(u"Ctrl+M"_qs));

    QTest::keyClick(&window->root, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(overview());
    QTRY_VERIFY(overview()->isVisible());
    QVERIFY(overview()->isWindow());
    QCOMPARE(overview()->parentWidget(), &window->root);
    // Asked again, the same window.
    QApplication::setActiveWindow(&window->root);
    QTest::keyClick(&window->root, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(window->root.findChildren<OverviewWindow *>().size(), 1);
    // The window's grid is as it was.
    QCOMPARE(window->root.size(), window->root.sizeHint());
}

void TestOverviewLink::showOnMapOpensOnTheFigure_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("table_column");
    QTest::newRow("households button: white") << 5 << 0 << 1;
    QTest::newRow("hours button: white socializing") << 9 << 0 << 5;
    QTest::newRow("growth button") << 13 << 0 << 29;
    QTest::newRow("money button") << 17 << 0 << 41;
    QTest::newRow("cell: black households") << 7 << 1 << 2;
    QTest::newRow("cell: black volunteering hours") << 11 << 2 << 10;
    QTest::newRow("cell: other-races civic obligations growth") << 16 << 3 << 39;
    QTest::newRow("cell: white socializing money") << 18 << 1 << 41;
    QTest::newRow("cell: other-races volunteering money") << 20 << 2 << 50;
}

void TestOverviewLink::showOnMapOpensOnTheFigure()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, table_column);
    WindowFixture::open_menu_by_key(window->at(row, column));
    QVERIFY(WindowFixture::take_from_open_menu(u"Show on Map"_qs));
    QVERIFY(overview());
    QTRY_VERIFY(overview()->isVisible());
    QCOMPARE(chosen_measure(), measure_title(measures.at(*measure_of_column(std::size_t(table_column)))));
}

void TestOverviewLink::mapClickLooksUpAsTyped_data()
{
    QTest::addColumn<int>("table_column");
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::newRow("households") << 3 << u"Brown"_qs << 8 << 1 << u"18"_qs;
    QTest::newRow("hours: Henry, not McHenry") << 10 << u"Henry"_qs << 11 << 2 << u"455"_qs;
    QTest::newRow("earlier hours: the hours panel") << 22 << u"Bond"_qs << 10 << 1 << u"9,563"_qs;
    QTest::newRow("growth") << 34 << u"Calhoun"_qs << 15 << 2 << u"NA"_qs;
    QTest::newRow("money") << 45 << u"Cook"_qs << 19 << 1 << u"$6,905,729"_qs;
}

void TestOverviewLink::mapClickLooksUpAsTyped()
{
    QFETCH(int, table_column);
    QFETCH(QString, county);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    window->app.show_overview(std::size_t(table_column));
    click_county(county.toStdString());
    const std::size_t index = county_named(county.toStdString());
    QCOMPARE(window->entry()->text(), county + u" County"_qs); // as much of its name as shows whole
    QCOMPARE(window->cell(row, column)->text(), shown);
    QVERIFY(window->cell(row, column)->accessibleDescription().startsWith(window->entry()->text()));
    // Only that panel: the others are as they were.
    int filled = 0;
    for (const QString &text : window->result_texts())
        filled += !text.isEmpty();
    QCOMPARE(filled, table_column < 5 ? 3 : 9);
    // The map outlines it as the county looked up.
    QCOMPARE(map()->looked_up(), index);
}

void TestOverviewLink::enterInTheTableLooksUp()
{
    window->app.show_overview(std::size_t(2));
    auto *table = overview()->findChild<CountyTableView *>();
    table->setFocus();
    table->select_county(county_named("DeKalb"));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(window->entry()->text(), u"DeKalb County"_qs);
    QCOMPARE(window->cell(7, 1)->text(), QString::fromLatin1(dat.at(first_county_row + county_named("DeKalb")).at(2)));
}

void TestOverviewLink::lookUpUnderEveryMeasure_data()
{
    QTest::addColumn<int>("measure"); // an index into measures
    QTest::addColumn<int>("button");  // the grid row of the panel's button that shows Henry
    QTest::addColumn<bool>("elsewhere");
    // The window shows the hours panel when the county is chosen: a measure
    // that no panel holds keeps it.
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        const bool figure = measure.kind() == MeasureKind::figure;
        const std::size_t column = measure.table_column().value_or(0);
        const int button = !figure ? 9 : column <= 3 ? 5 : column <= 27 ? 9 : column <= 39 ? 13 : 17;
        QTest::addRow("%s", qPrintable(measure_title(measure))) << int(index) << button << !figure;
    }
}

// A county chosen on the map under any measure is looked up, on the panel of
// the measure's figure or, for a measure no panel holds, on the panel shown,
// and the status says where that measure is.
void TestOverviewLink::lookUpUnderEveryMeasure()
{
    QFETCH(int, measure);
    QFETCH(int, button);
    QFETCH(bool, elsewhere);
    window->type(u"Adams"_qs);
    window->press(9);
    window->app.show_overview({});
    const QString title = measure_title(measures.at(std::size_t(measure)));
    // A measure of one release is listed once its release is chosen beside the
    // measure, a change once its two releases are.
    const OverviewParts parts{overview()};
    if (const std::optional<std::size_t> release = measures.at(std::size_t(measure)).release())
        parts.release_chooser()->setCurrentIndex(int(*release));
    if (const std::optional<std::size_t> pair = measures.at(std::size_t(measure)).pair()) {
        parts.from_chooser()->setCurrentIndex(
            parts.from_chooser()->findText(release_span(release_pairs.at(*pair).earlier)));
        parts.to_chooser()->setCurrentIndex(parts.to_chooser()->findText(release_span(release_pairs.at(*pair).later)));
    }
    QComboBox *chooser = parts.chooser();
    chooser->setCurrentIndex(chooser->findText(title));
    QCOMPARE(chosen_measure(), title);
    click_county("Henry");
    QCOMPARE(window->entry()->text(), u"Henry County"_qs);
    const CountyRow &henry = county_row(county_named("Henry"));
    const int first_column = button == 5 ? 1 : button == 9 ? 5 : button == 13 ? 29 : 41;
    const QString prefix = button == 17 ? u"$"_qs : QString();
    QCOMPARE(window->cell(button + 1, 1)->text(), prefix + QString::fromLatin1(henry.at(std::size_t(first_column))));
    QVERIFY(window->status()->message().startsWith(u"Showing Henry County, Illinois"));
    QCOMPARE(window->status()->message().contains(title), elsewhere);
    // The panels not asked for keep what they showed: Adams's hours, unless asked for.
    if (button != 9)
        QCOMPARE(window->cell(10, 1)->text(), QString::fromLatin1(county_row(county_named("Adams")).at(5)));
}

void TestOverviewLink::lookUpBeforeAnyQueryShowsHouseholds()
{
    window->app.show_overview({});
    auto *chooser = overview()->findChild<QComboBox *>();
    const QString title = measure_title(measures.back());
    chooser->setCurrentIndex(chooser->findText(title));
    click_county("Cook");
    QCOMPARE(window->entry()->text(), u"Cook County"_qs);
    QCOMPARE(window->cell(6, 1)->text(), QString::fromLatin1(county_row(county_named("Cook")).at(1)));
    QCOMPARE(window->cell(10, 1)->text(), QString());
    QVERIFY(window->status()->message().contains(title));
}

// Compare Measures: in the View menu with its key, made on first use; a
// county chosen in its table is looked up in the window as its households,
// the window brought to the front, and marked there as the county shown.
void TestOverviewLink::compareOpensFromTheViewMenuAndLooksUp()
{
    const auto compare = [this] { return window->root.findChild<CompareWindow *>(); };
    QCOMPARE(compare(), nullptr);
    const auto *bar = window->root.findChild<QMenuBar *>();
    const QList<QAction *> commands = bar->actions().front()->menu()->actions();
    QCOMPARE(commands.size(), 4); // and County Trends and County Profile, see test_trends and test_profile
    QCOMPARE(commands.at(1)->text(), u"&Compare Measures"_qs);
    QCOMPARE(commands.at(1)->shortcut(), QKeySequence(u"Ctrl+K"_qs));

    window->type(u"Adams"_qs);
    window->press(5);
    QTest::keyClick(&window->root, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(compare());
    QTRY_VERIFY(compare()->isVisible());
    QVERIFY(compare()->isWindow());
    QCOMPARE(compare()->findChild<ScatterPlot *>()->looked_up(), std::optional(county_named("Adams")));

    auto *table = compare()->findChild<CountyTableView *>();
    table->setFocus();
    table->select_county(county_named("Pope"));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(window->entry()->text(), u"Pope County"_qs);
    QCOMPARE(window->cell(6, 1)->text(), QString::fromLatin1(county_row(county_named("Pope")).at(1)));
    QCOMPARE(compare()->findChild<ScatterPlot *>()->looked_up(), std::optional(county_named("Pope")));
}

void TestOverviewLink::theLastCountyFoundIsOutlined()
{
    // A county found before the overview is made is outlined once it opens.
    window->type(u"Adams"_qs);
    window->press(9);
    window->app.show_overview({});
    QCOMPARE(map()->looked_up(), county_named("Adams"));
    // Each query that finds a county moves the outline; one that finds none leaves it.
    window->type(u"Henry County"_qs);
    window->press(17);
    QCOMPARE(map()->looked_up(), county_named("Henry"));
    window->type(u"henry"_qs);
    window->press(5);
    QCOMPARE(map()->looked_up(), county_named("Henry"));
    window->type(u"St. Clair"_qs);
    window->press(13);
    QCOMPARE(map()->looked_up(), county_named("St. Clair"));
    // The overview's own measure is untouched by a query.
    QCOMPARE(chosen_measure(), measure_title(measures.front()));
}

void TestOverviewLink::closingTheWindowEndsTheProgram()
{
    window->app.show_overview({});
    QTRY_VERIFY(overview()->isVisible());
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, &window->root, [this] { window->root.close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // if it never ends
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestOverviewLink)
#include "test_overview_link.moc"
