// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a person sees and uses it: layout, queries and grid rules.
#include "app_icon.h"
#include "readable_colours.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QTemporaryDir>

#include <memory>

namespace {

// Grid rows of the four query buttons. Each value is what press() is given and also the base for
// finding results: a panel's first result row is its button's row plus one, so 5 leads to rows 6
// to 8 and 17 to rows 18 to 20.
constexpr int household_button = 5;
constexpr int hours_button = 9;
constexpr int growth_button = 13;
constexpr int money_button = 17;

} // namespace

// Qt Test runs the private slots one by one. A slot with a matching _data slot runs once for each
// row added there and reads that row by column name with QFETCH. The tests act on the shared
// fixture window, but the icon and colour tests also build a Projapp on a widget of their own.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so text typed or cells filled by one case
    // can't reach the next.
    void init() { window = std::make_unique<WindowFixture>(); }
    // Destroys the window before init() makes the next. Assignment alone would build the new
    // window while the old one still existed.
    void cleanup() { window.reset(); }

    void staticLayout_data();
    void staticLayout();
    void startState();
    void queries_data();
    void queries();
    void unknownCountyChangesNothing();
    void panelsAreIndependent();
    void shorterTextLeavesNoTrace();
    void columnsFollowTheirWidestText();
    void enlargingMovesNothing();
    void returnStartsNoQuery();
    void windowIcon();
    void redReadsWell_data();
    void redReadsWell();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestMainWindow::staticLayout_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");

    // Position goes into the row name because the text alone isn't unique: "White Households: " is
    // added three times. The position also tells a failure's place in the grid.
    const auto add = [](int row, int column, const char *kind, const char *text, bool red = false) {
        QTest::addRow("%d,%d %s", row, column, text)
            << row << column << QString::fromLatin1(kind) << QString::fromLatin1(text) << red;
    };
    // Leading and trailing spaces are part of the expected text, as staticLayout() compares it
    // exactly.
    add(0, 0, "QLabel", "  ");
    add(1, 0, "QLabel", "   Veltrane", true);
    add(2, 0, "QLabel", "  Version 1.2019 Developed by Drummelow", true);
    add(4, 0, "QLabel", "Input County Name, for example, \"Adams County\":", true);
    add(4, 1, "QLineEdit", "County");
    add(5, 0, "QPushButton", "Population by Race");
    add(6, 0, "QLabel", "Whites Households");
    add(7, 0, "QLabel", " Black Households");
    add(8, 0, "QLabel", " Other-Races Households");
    add(9, 0, "QPushButton", "Time-Use Choices");
    add(9, 1, "QLabel", "Socializing Hours");
    add(9, 2, "QLabel", "Volunteering Hours");
    add(9, 3, "QLabel", "Civic Obligations Hours");
    add(13, 0, "QPushButton", "Dynamics of Social Capital (ACGR)");
    add(17, 0, "QPushButton", "Monetary Values of Soc. Cap: ");
    // The hours, growth and money panels share these row labels. With first = 10 they land in rows
    // 10, 11 and 12, just under the button in row 9.
    for (const int first : {10, 14, 18}) {
        add(first, 0, "QLabel", "White Households: ");
        add(first + 1, 0, "QLabel", "Black Households:");
        add(first + 2, 0, "QLabel", "Other-Races Households:");
    }
}

void TestMainWindow::staticLayout()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, red);

    // A failed QVERIFY returns from the function, so a missing widget ends the case here and is
    // not dereferenced below.
    QWidget *widget = window->at(row, column);
    QVERIFY(widget);
    QVERIFY(widget->inherits(kind.toLatin1()));
    // Read as a Qt property, so that one line serves labels, buttons and the line edit, which have
    // no common base class with a text() method.
    QCOMPARE(widget->property("text").toString(), text);
    const QColor colour = widget->palette().color(QPalette::WindowText);
    // Red means hue 0 at full saturation, with lightness left free so that the shade can suit the
    // background. Greys have hue -1 and give false, so the comparison also fails if a widget not
    // listed as red turns red.
    QCOMPARE(colour.hslHue() == 0 && colour.hslSaturation() == 255, red);
    if (red)
        QVERIFY(contrast_ratio(colour, widget->palette().color(QPalette::Window)) >= 4.5);

    int r = 0, c = 0, rows = 0, columns = 0;
    window->grid()->getItemPosition(window->grid()->indexOf(widget), &r, &c, &rows, &columns);
    QCOMPARE(rows, 1);
    QCOMPARE(columns, 1);
    // Centre alignment lets a widget keep its own size inside a wider cell instead of being
    // stretched to fill it, which the size check below confirms.
    QCOMPARE(window->grid()->itemAtPosition(row, column)->alignment(), Qt::AlignCenter);
    QCOMPARE(widget->size(), widget->sizeHint());
}

void TestMainWindow::startState()
{
    QCOMPARE(window->root.windowTitle(), QStringLiteral("Veltrane"));
    QCOMPARE(window->root.size(), window->root.sizeHint());

    const QFont heading = window->at(1, 0)->font();
    QCOMPARE(heading.family(), QStringLiteral("Helvetica"));
    QCOMPARE(heading.pointSize(), 16);
    QCOMPARE(window->at(2, 0)->font(), QApplication::font());

    // The entry opens with its text and is 20 average characters wide.
    QLineEdit *entry = window->entry();
    QCOMPARE(entry->text(), QStringLiteral("County"));
    QVERIFY(entry->width() >= 20 * entry->fontMetrics().averageCharWidth());
    // The upper bound leaves some room for the entry's frame and margins. With an average
    // character of 8 pixels, the width must be at least 160 and under 200.
    QVERIFY(entry->width() < 22 * entry->fontMetrics().averageCharWidth() + 24);

    // The 30 result cells are 3 for households and 9 for each of the other three panels.
    QCOMPARE(window->result_texts(), QStringList(30, QString()));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(window->grid()->itemAtPosition(3, column), nullptr);
    // Only the hours button has column headers beside it, in row 9. The growth and money buttons
    // stand alone in their rows.
    for (int column = 1; column < 4; ++column) {
        QCOMPARE(window->grid()->itemAtPosition(13, column), nullptr);
        QCOMPARE(window->grid()->itemAtPosition(17, column), nullptr);
    }
    // Heading, version, prompt, buttons, labels, headers, entry and the 30 cells,
    // and beside the entry the status, with the child that lays out its text and its offer.
    QCOMPARE(window->frame()->findChildren<QWidget *>().size(), 1 + 2 + 1 + 1 + 4 + 3 + 9 + 3 + 30 + 4);
}

// Expected figures are compared as text, so separators, decimals, signs, "NA" and "$" must appear
// exactly as given. A household query lists 3 cells, the others 9: three columns for each of three
// rows.
void TestMainWindow::queries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("expected"); // the query's cells, row by row

    QTest::newRow("Adams households") << QStringLiteral("Adams County") << household_button
                                      << QStringList{u"26035"_qs, u"917"_qs, u"509"_qs};
    QTest::newRow("Cook households, no separators")
        << QStringLiteral("Cook County") << household_button << QStringList{u"1192408"_qs, u"465032"_qs, u"299121"_qs};
    QTest::newRow("initial text finds Adams")
        << QStringLiteral("County") << household_button << QStringList{u"26035"_qs, u"917"_qs, u"509"_qs};
    // "Henry County" is also the end of "McHenry County", so this row fails if the longer name's
    // figures are shown.
    QTest::newRow("Henry, not McHenry") << QStringLiteral("Henry County") << household_button
                                        << QStringList{u"19277"_qs, u"202"_qs, u"512"_qs};
    QTest::newRow("Adams hours") << QStringLiteral("Adams County") << hours_button
                                 << QStringList{u"42524"_qs, u"95462"_qs, u"16489"_qs, u"1651"_qs, u"2063"_qs,
                                                u"3469"_qs,  u"967"_qs,   u"1001"_qs,  u"0"_qs};
    QTest::newRow("Bond hours, separator as stored")
        << QStringLiteral("Bond County") << hours_button
        << QStringList{u"9,563"_qs, u"21468"_qs, u"3708"_qs, u"351"_qs, u"439"_qs,
                       u"738"_qs,   u"156"_qs,   u"161"_qs,  u"0"_qs};
    QTest::newRow("Alexander hours, decimal as stored")
        << QStringLiteral("Alexander County") << hours_button
        << QStringList{u"2489.2"_qs, u"5588"_qs, u"965"_qs, u"1616"_qs, u"2021"_qs,
                       u"3397"_qs,   u"19"_qs,   u"20"_qs,  u"0"_qs};
    QTest::newRow("Adams growth") << QStringLiteral("Adams County") << growth_button
                                  << QStringList{u"-0.02"_qs, u"0.07"_qs, u"-0.1"_qs, u"0.03"_qs, u"0.08"_qs,
                                                 u"0.58"_qs,  u"0.06"_qs, u"0.16"_qs, u"-0.93"_qs};
    QTest::newRow("Calhoun growth, NA") << QStringLiteral("Calhoun County") << growth_button
                                        << QStringList{u"-0.05"_qs, u"0.04"_qs, u"-0.13"_qs, u"NA"_qs,   u"NA"_qs,
                                                       u"NA"_qs,    u"0.32"_qs, u"0.41"_qs,  u"-0.14"_qs};
    QTest::newRow("Cook money") << QStringLiteral("Cook County") << money_button
                                << QStringList{u"$16,067,700"_qs, u"$36,070,342"_qs, u"$6,230,332"_qs,
                                               u"$6,905,729"_qs,  u"$8,632,157"_qs,  u"$14,514,811"_qs,
                                               u"$4,688,723"_qs,  u"$4,853,236"_qs,  u"$0"_qs};
    QTest::newRow("Calhoun money, zeros") << QStringLiteral("Calhoun County") << money_button
                                          << QStringList{u"$24,824"_qs, u"$55,721"_qs, u"$9,624"_qs, u"$0"_qs, u"$0"_qs,
                                                         u"$0"_qs,      u"$611"_qs,    u"$635"_qs,   u"$0"_qs};
    QTest::newRow("Henry money, not McHenry")
        << QStringLiteral("Henry County") << money_button
        << QStringList{u"$259,760"_qs, u"$583,129"_qs, u"$100,722"_qs, u"$3,003"_qs, u"$3,754"_qs,
                       u"$6,303"_qs,   u"$8,027"_qs,   u"$8,308"_qs,   u"$0"_qs};
}

void TestMainWindow::queries()
{
    QFETCH(QString, typed);
    QFETCH(int, button);
    QFETCH(QStringList, expected);

    window->type(typed);
    QCOMPARE(window->entry()->text(), typed);
    window->press(button);

    // Households fill one column, the other panels three. For the hours button in row 9 the cells
    // are read as (10,1), (10,2), (10,3), (11,1) and so on to (12,3), the order used in
    // queries_data().
    const bool household = button == household_button;
    QStringList shown;
    for (int r = 0; r < 3; ++r) {
        for (int column = 1; column <= (household ? 1 : 3); ++column)
            shown << window->cell(button + 1 + r, column)->text();
    }
    QCOMPARE(shown, expected);

    // Only the query's own cells changed.
    int filled = 0;
    // Each non-empty text adds one. The count works because init() gave this case a new window
    // whose cells all start empty.
    for (const QString &text : window->result_texts())
        filled += !text.isEmpty();
    QCOMPARE(filled, expected.size());
}

void TestMainWindow::unknownCountyChangesNothing()
{
    // Fills every panel first, so that a failed lookup which cleared or overwrote any cell would
    // show as a difference.
    window->type(QStringLiteral("Cook County"));
    for (const int button : {household_button, hours_button, growth_button, money_button})
        window->press(button);
    const QStringList before = window->result_texts();

    // Near misses: wrong case, a leading space, a missing full stop and an accented last letter.
    // None may be matched loosely.
    for (const QString &typed : {u"adams county"_qs, u" Adams County"_qs, u"St Clair"_qs, u"Adams Count\u00fd"_qs}) {
        window->type(typed);
        for (const int button : {household_button, hours_button, growth_button, money_button})
            window->press(button);
        QCOMPARE(window->result_texts(), before);
        QCOMPARE(window->entry()->text(), typed);
    }
}

void TestMainWindow::panelsAreIndependent()
{
    // The second query is for another county on another panel, so Adams's households must survive
    // it, and the two panels never asked for must stay empty.
    window->type(QStringLiteral("Adams County"));
    window->press(household_button);
    window->type(QStringLiteral("Cook County"));
    window->press(money_button);

    QCOMPARE(window->cell(6, 1)->text(), u"26035"_qs);
    QCOMPARE(window->cell(18, 1)->text(), u"$16,067,700"_qs);
    QCOMPARE(window->cell(10, 1)->text(), QString());
    QCOMPARE(window->cell(14, 1)->text(), QString());
}

void TestMainWindow::shorterTextLeavesNoTrace()
{
    window->type(QStringLiteral("Adams County"));
    window->press(household_button);
    window->type(QStringLiteral("Brown County"));
    window->press(household_button);
    QCOMPARE(window->result_texts().mid(0, 3), (QStringList{u"2041"_qs, u"7"_qs, u"18"_qs}));

    // Writes to the cell directly, with no query, to get a text far longer than the data would
    // give.
    window->app.put_cell(20, 3, u"a much longer text than any figure"_qs);
    window->app.put_cell(20, 3, u"$0"_qs);
    QCOMPARE(window->cell(20, 3)->text(), u"$0"_qs);
    // A new label with the same text gives the size to expect, so any width kept from the long
    // text would show here.
    QCOMPARE(window->cell(20, 3)->sizeHint(), QLabel(u"$0"_qs).sizeHint());
}

void TestMainWindow::columnsFollowTheirWidestText()
{
    QGridLayout *grid = window->grid();
    // Width and window size are taken before the cell is filled, as the values to grow from and
    // return to.
    const int natural = grid->cellRect(20, 3).width();
    const QSize window_size = window->root.size();

    const QString wide(80, u'8');
    window->app.put_cell(20, 3, wide);
    // Layouts are recalculated through the event loop, not at once, so the check is retried while
    // events are processed.
    QTRY_VERIFY(grid->cellRect(20, 3).width() >= window->cell(20, 3)->fontMetrics().horizontalAdvance(wide));
    QVERIFY(window->root.width() > window_size.width()); // the window grows to show it

    window->app.put_cell(20, 3, u"$0"_qs);
    QTRY_COMPARE(grid->cellRect(20, 3).width(), natural);
    QCOMPARE(window->frame()->size(), window->frame()->sizeHint());
}

void TestMainWindow::enlargingMovesNothing()
{
    // Geometries are relative to each widget's parent, so the frame's own place is recorded
    // separately below.
    QList<QRect> before;
    for (QWidget *widget : window->frame()->findChildren<QWidget *>())
        before << widget->geometry();
    const QRect frame = window->frame()->geometry();

    window->root.resize(window->root.size() + QSize(300, 200));
    QTRY_COMPARE(window->root.size(), window->root.sizeHint() + QSize(300, 200));

    QCOMPARE(window->frame()->geometry(), frame);
    // The grid's corner is the top-left corner under the menu bar.
    const auto *menu_bar = window->root.findChild<QMenuBar *>();
    QVERIFY(menu_bar);
    QCOMPARE(frame.topLeft(), QPoint(0, menu_bar->height()));
    QList<QRect> after;
    for (QWidget *widget : window->frame()->findChildren<QWidget *>())
        after << widget->geometry();
    QCOMPARE(after, before);
}

void TestMainWindow::returnStartsNoQuery()
{
    window->type(QStringLiteral("Cook County"));
    // Key_Return is the main key and Key_Enter the keypad's. Qt reports them separately, so both
    // are tried.
    QTest::keyClick(window->entry(), Qt::Key_Return);
    QTest::keyClick(window->entry(), Qt::Key_Enter);
    QCOMPARE(window->result_texts(), QStringList(30, QString()));
    for (const int row : {household_button, hours_button, growth_button, money_button}) {
        // Default and auto-default buttons are the ones Qt can press on Enter in a dialog, so
        // neither property may be set.
        QVERIFY(!window->button(row)->isDefault());
        QVERIFY(!window->button(row)->autoDefault());
    }
}

void TestMainWindow::windowIcon()
{
    // Not before the window's first paint...
    set_up_application();
    QWidget unshown;
    const Projapp unshown_app(unshown);
    // Pending events are processed, but the widget was never shown and so can't have painted. An
    // icon set here would come from something other than painting.
    QCoreApplication::processEvents();
    QVERIFY(unshown.windowIcon().isNull());

    // ... but right after it: the built-in copy.
    QTRY_VERIFY(!window->root.windowIcon().isNull());
    const QIcon built_in = window->root.windowIcon();
    // An icon taken from a theme carries its theme name, so an empty name marks one that was not.
    QVERIFY(built_in.name().isEmpty());
    QCOMPARE(built_in.availableSizes(), QList<QSize>{QSize(48, 48)});

    // Not the theme's, even where a theme holds it: no theme is looked into.
    QTemporaryDir themes;
    // Builds a minimal theme holding the icon only at 64 pixels. The size then tells the source:
    // 48 is the built-in copy, 64 would be the theme's.
    const QString theme = themes.filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/64x64/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=64x64/apps\n[64x64/apps]\nSize=64\n");
    // Closing flushes the index to disk before Qt reads it.
    index.close();
    QVERIFY(QFile::copy(QStringLiteral(VELTRANE_DATA_DIR "/../desktop/org.veltrane.Veltrane-64.png"),
                        theme + QStringLiteral("/64x64/apps/org.veltrane.Veltrane.png")));
    const QStringList search_paths = QIcon::themeSearchPaths();
    const QString theme_name = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // Proves that the theme really offers the icon. Without this, the size check would pass even
    // if the theme had been set up wrongly.
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("org.veltrane.Veltrane")));
    const QList<QSize> sizes = app_icon().availableSizes();
    // Theme settings are global to the process. They are put back before the sizes are compared,
    // because a failing QCOMPARE returns at once and would leave them changed for later tests.
    QIcon::setThemeSearchPaths(search_paths);
    QIcon::setThemeName(theme_name);
    QCOMPARE(sizes, QList<QSize>{QSize(48, 48)});
}

void TestMainWindow::redReadsWell_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("light, as Fusion") << QColor(0xef, 0xef, 0xef);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark, as Fusion") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
    // The hardest case: pure red and this grey have almost the same HSL lightness, so the red has
    // to move well away from its pure shade.
    QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80);
}

void TestMainWindow::redReadsWell()
{
    QFETCH(QColor, background);
    set_up_application();
    QWidget root;
    QPalette palette = root.palette();
    // The background is set before Projapp is built on the widget, so the colours are chosen with
    // it already in place.
    palette.setColor(QPalette::Window, background);
    root.setPalette(palette);
    const Projapp dark_or_light(root);
    const auto *frame = root.layout()->itemAt(0)->widget();
    const auto *grid = qobject_cast<QGridLayout *>(frame->layout());
    // Heading, version line and prompt, the three labels listed as red in staticLayout_data().
    for (const int row : {1, 2, 4}) {
        const QColor red = grid->itemAtPosition(row, 0)->widget()->palette().color(QPalette::WindowText);
        QCOMPARE(red.hslHue(), 0);
        QCOMPARE(red.hslSaturation(), 255);
        const double ratio = contrast_ratio(red, background);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(red.name(), background.name()).arg(ratio)));
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
