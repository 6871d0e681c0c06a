// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Help around the figures: whose figure each cell shows, what the buttons,
// headers and entry mean, and copying a figure or a whole panel.
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>

#include <memory>

// Drives the real window through a fixture and checks the words and copied text that go with the
// figures. Most tests are table driven: a slot ending in _data fills rows, and the slot of the
// same name fetches them, types a county, presses a panel's button and reads a cell, a tooltip or
// the clipboard. Grid positions tie the tests together: the panels' buttons sit in rows 5, 9, 13
// and 17 of column 0, with white, black and other-races households in the three rows below. An
// accessible description holds whose figure it is on its first line and what it means after that,
// and separate tests check the two parts.
class TestFigureHelp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so no typed
    // county or filled panel carries over. copyFromTheContextMenu depends on that when it expects
    // a panel that was not queried yet.
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }
    void cellsSayWhoseFigureTheyShow_data();
    void cellsSayWhoseFigureTheyShow();
    void estimatesNameTheirRange_data();
    void estimatesNameTheirRange();
    void cellsSayWhatTheirFigureMeans_data();
    void cellsSayWhatTheirFigureMeans();
    void definitionsOnHover_data();
    void definitionsOnHover();
    void copyFromTheContextMenu();
    void copiedPanelsReadAsNumbers_data();
    void copiedPanelsReadAsNumbers();
    void copyPanelFromTheKeyboard_data();
    void copyPanelFromTheKeyboard();
    void doubleClickSelectsTheWholeFigure_data();
    void doubleClickSelectsTheWholeFigure();

private:
    // Owned for the length of one test run: made in init() and destroyed in cleanup(), so two
    // windows do not exist at once.
    std::unique_ptr<WindowFixture> window;
};

// The rows carry no county, because the test itself fixes which county fills which panel: rows 7
// and 11 belong to Lake, rows 15 and 20 to Brown. A new row has to follow that split.
void TestFigureHelp::cellsSayWhoseFigureTheyShow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("description");
    QTest::newRow("survey figure, households")
        << 7 << 1
        << QStringLiteral("Lake County, Illinois: black households, 2013–2017 (survey figure, ACS 5-year "
                          "2013–2017, table B25003B)");
    QTest::newRow("survey figure, hours")
        << 11 << 2
        << QStringLiteral("Lake County, Illinois: black households, volunteering hours, 2013–2017 (derived from "
                          "black households: survey figure, ACS 5-year 2013–2017, table B25003B)");
    // Brown's black households of 2013-2017 are given with the program too, and equal the survey's.
    QTest::newRow("survey figures of both periods, growth")
        << 15 << 2
        << QStringLiteral(
               "Brown County, Illinois: black households, growth rate of volunteering hours, 2008–2012 to 2013–2017 "
               "(derived from black households: survey figure, ACS 5-year 2008–2012, table B25003B; survey "
               "figure, ACS 5-year 2013–2017, table B25003B)");
    // Row 20 is 17 + 3, the other-races row of the money panel, and column 3 is civic obligations.
    // The source named is that of the households the money is derived from.
    QTest::newRow("reference figure, money")
        << 20 << 3
        << QStringLiteral("Brown County, Illinois: other-races households, money value of civic obligations hours, "
                          "2013–2017 (derived from other-races households: reference figure, kept as given)");
}

void TestFigureHelp::cellsSayWhoseFigureTheyShow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, description);
    // Two counties in two panels each; then a failed lookup, which changes nothing.
    window->type(QStringLiteral("Lake County"));
    // Panels 5 and 9 are filled for Lake before Brown is typed, so a description that took its
    // county from the entry's current text, and not from the query that filled the cell, would
    // fail on rows 7 and 11.
    window->press(5);
    window->press(9);
    window->type(QStringLiteral("Brown"));
    window->press(13);
    window->press(17);
    // The lookup is case-sensitive, so the lower-case name finds no county.
    window->type(QStringLiteral("brown"));
    // Pressing the four buttons again gives each panel the chance to be wiped or relabelled by the
    // failed lookup; the comparisons below then show that the earlier descriptions still stand.
    for (const int button : {5, 9, 13, 17})
        window->press(button);
    // Whose figure it is, then what it means.
    QCOMPARE(window->cell(row, column)->accessibleDescription().section(u'\n', 0, 0), description);
    // The tooltip must equal the whole description, meaning included, so hovering and a screen
    // reader give the same words.
    QCOMPARE(WindowFixture::tooltip_text(window->cell(row, column)),
             window->cell(row, column)->accessibleDescription());
}

// Each meaning is looked for as a part of the explanation, so a row may quote a fragment. The
// numbers in the texts are literal, and a change to a rate or to a county's households has to be
// carried over here by hand.
void TestFigureHelp::cellsSayWhatTheirFigureMeans_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("households") << u"Cook"_qs << 5 << 6 << 1
                                << u"Households whose householder is white alone, Hispanic or not."_qs;
    QTest::newRow("households, a survey")
        << u"Cook"_qs << 5 << 7 << 1 << u"survey estimates from a sample, with a margin of error"_qs;
    // The three forms of the rate are one value: 135 ÷ 60 = 2.25 = 9/4 hours.
    QTest::newRow("hours, its rate")
        << u"Cook"_qs << 9 << 11 << 2
        << u"Derived, not counted: hours = households × 135 minutes (2.25 hours, 9/4) per household, the fixed "
           "rate for black households and volunteering (American Time Use Survey activity t150402, \"Serving at "
           "volunteer events & cultural activities\"), rounded to whole hours. Per household, for a period the "
           "source does not state."_qs;
    QTest::newRow("hours, no rate") << u"Cook"_qs << 9 << 12 << 3 << u"hours = households × 0 per household, "_qs;
    // 98 ÷ 60 = 49/30 = 1.633…, shown as 1.63; the fraction is the exact form and the decimal a
    // rounded one.
    QTest::newRow("hours, socializing")
        << u"Adams"_qs << 9 << 10 << 1
        << u"98 minutes (1.63 hours, 49/30) per household, the fixed rate for white households and socializing "
           "(American Time Use Survey activity T120101, \"Socializing and communicating with others\")"_qs;
    // The rate is continuous, so the yearly change is e^rate − 1: e^−0.02 − 1 = −0.0198, which
    // rounds to −2.0 %.
    QTest::newRow("growth, in per cent")
        << u"Adams"_qs << 13 << 14 << 1
        << u"Derived: the annual compound growth rate (ACGR) of the socializing hours, ln(hours 2013–2017 ÷ hours "
           "2008–2012) ÷ 5, a continuous rate: -0.02 is about −2.0 % a year."_qs;
    // Here the continuous rate and the yearly change lie far apart: e^0.58 − 1 = 0.786, hence
    // +78.6 % and not 58 %.
    QTest::newRow("growth, a rise") << u"Adams"_qs << 13 << 15 << 3 << u"0.58 is about +78.6 % a year."_qs;
    QTest::newRow("growth, none") << u"Calhoun"_qs << 13 << 15 << 1
                                  << u"NA: no rate, as there were no black households in 2008–2012 or in "
                                     "2013–2017."_qs;
    // 69,742 hours of 2008-2012 (278,969 households × 15 minutes), none now.
    QTest::newRow("growth, to no hours")
        << u"Cook"_qs << 13 << 16 << 3
        << u"Not a growth rate, so not taken apart: other-races households have no minutes of civic obligations in "
           "2013–2017 (15 → 0 minutes a household), so their hours now are none, counted as 1 hour, and the figure "
           "is −ln(hours 2008–2012) ⁄ 5 = −ln(69742) ⁄ 5: it only shows the fall to none"_qs;
    // 12,116 black households in 2008-2012 and 11,835 in 2013-2017, at 16 and 227 minutes:
    // ln(11,835 ⁄ 12,116) ⁄ 5 = −0.0047 and ln(227 ⁄ 16) ⁄ 5 = 0.5305, together 0.5258.
    QTest::newRow("growth, taken apart")
        << u"Peoria"_qs << 13 << 15 << 3
        << u"About +0.5258 a year (stored as 0.53) = −0.0047 from its black households (12,116 → 11,835, "
           "ln(11,835 ⁄ 12,116) ⁄ 5) + 0.5305 from the fixed minutes (16 → 227 minutes a household, ln(227 ⁄ 16) "
           "⁄ 5), the same in every county: nothing in it is time use measured in the county."_qs;
    // "Unrounded" matters to the dollar. Cook's $36,070,342 of volunteering, checked in
    // copyFromTheContextMenu, lies between 4,372,162 × 8.25 = 36,070,336.50 and 4,372,163 × 8.25 =
    // 36,070,344.75, so no whole number of hours gives it.
    QTest::newRow("money") << u"Bond"_qs << 17 << 19 << 2
                           << u"Derived: money value = the unrounded volunteering hours × $8.25 an hour, in whole "
                              "dollars."_qs;
}

void TestFigureHelp::cellsSayWhatTheirFigureMeans()
{
    QFETCH(QString, county);
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, meaning);
    window->type(county);
    window->press(button);
    // Takes everything after the first line break, which leaves out the provenance line. A
    // description without a second part yields an empty string here and fails the check below.
    const QString explained = window->cell(row, column)->accessibleDescription().section(u'\n', 1);
    QVERIFY2(explained.contains(meaning), qPrintable(explained));
}

// The provenance column leaves out the "… County, Illinois: " prefix, which the test puts in
// front, so the county must be given here without the word "County".
void TestFigureHelp::estimatesNameTheirRange_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("provenance");
    // Champaign: black households counted, white and other estimated in both periods.
    QTest::newRow("counted black households")
        << QStringLiteral("Champaign") << 5 << 7 << 1
        << QStringLiteral("black households, 2013–2017 (survey figure, ACS 5-year 2013–2017, table B25003B)");
    QTest::newRow("estimated white households")
        << QStringLiteral("Champaign") << 5 << 6 << 1
        << QStringLiteral("white households, 2013–2017 (estimate within bounds: the survey figures put it "
                          "between 59,275 and 62,559)");
    // The bounds mirror those of the white households: 59,275 + 12,358 and 62,559 + 9,074 both
    // make 71,633. What one group gains within the range the other loses, so the two rows have to
    // be changed together.
    QTest::newRow("estimated other households")
        << QStringLiteral("Champaign") << 5 << 8 << 1
        << QStringLiteral("other-races households, 2013–2017 (estimate within bounds: the survey figures put "
                          "it between 9,074 and 12,358)");
    QTest::newRow("hours of estimated households")
        << QStringLiteral("Champaign") << 9 << 12 << 2
        << QStringLiteral("other-races households, volunteering hours, 2013–2017 (derived from other-races "
                          "households: estimate within bounds: the survey figures put it between 9,074 and "
                          "12,358)");
    // Growth rests on two household figures, so both ranges are named, the earlier period first,
    // and each carries its own period because the two ranges differ.
    QTest::newRow("growth, both periods estimated")
        << QStringLiteral("Champaign") << 13 << 14 << 1
        << QStringLiteral("white households, growth rate of socializing hours, 2008–2012 to 2013–2017 (derived "
                          "from white households: estimate within bounds: the survey figures put it between "
                          "59,594 and 62,632 in 2008–2012; estimate within bounds: the survey figures put it "
                          "between 59,275 and 62,559 in 2013–2017)");
    // The two periods can have different kinds of source: here the earlier is an estimate with
    // bounds and the later a reference figure with none. The civic obligations column also swaps
    // "growth rate" for the wording of a fall to none.
    QTest::newRow("growth, one period estimated")
        << QStringLiteral("Brown") << 13 << 16 << 3
        << QStringLiteral("other-races households, fall to no civic obligations hours (not a growth rate), 2008–2012 "
                          "to 2013–2017 "
                          "(derived from other-races households: estimate within bounds: the survey figures put "
                          "it between 91 and 155 in 2008–2012; reference figure for 2013–2017, kept as given)");
    QTest::newRow("money of estimated households")
        << QStringLiteral("Woodford") << 17 << 18 << 1
        << QStringLiteral("white households, money value of socializing hours, 2013–2017 (derived from white "
                          "households: estimate within bounds: the survey figures put it between 14,230 and "
                          "14,382)");
    // The same county and panel as the row before, but a counted figure: whether a figure is an
    // estimate is settled by household group, not by county.
    QTest::newRow("money of counted households")
        << QStringLiteral("Woodford") << 17 << 19 << 3
        << QStringLiteral("black households, money value of civic obligations hours, 2013–2017 (derived from "
                          "black households: survey figure, ACS 5-year 2013–2017, table B25003B)");
}

void TestFigureHelp::estimatesNameTheirRange()
{
    QFETCH(QString, county);
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, provenance);
    window->type(county);
    window->press(button);
    const QString description = county + QStringLiteral(" County, Illinois: ") + provenance;
    QCOMPARE(window->cell(row, column)->accessibleDescription().section(u'\n', 0, 0), description);
    QCOMPARE(WindowFixture::tooltip_text(window->cell(row, column)),
             window->cell(row, column)->accessibleDescription());
}

// No county is typed and no button pressed for these rows, so the definitions must be there as
// soon as the window is made. Column 0 holds a panel's button, the other columns of that row its
// headers, and row 4, column 1 the entry.
void TestFigureHelp::definitionsOnHover_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("says");
    QTest::newRow("households") << 5 << 0 << QStringLiteral("race of the householder");
    QTest::newRow("hours") << 9 << 0 << QStringLiteral("minutes per household");
    // The comparison is case-sensitive, so the codes must keep their mixed "T" and "t".
    QTest::newRow("hours: the survey's activities") << 9 << 0 << QStringLiteral("T120101, t150402 and t100201");
    QTest::newRow("growth: ACGR spelled out") << 13 << 0 << QStringLiteral("Annual compound growth rate (ACGR)");
    QTest::newRow("growth: how") << 13 << 0 << QStringLiteral("ln(hours 2013–2017 ÷ hours 2008–2012) ÷ 5");
    QTest::newRow("growth: a fraction") << 13 << 0 << QStringLiteral("A fraction, not a percentage");
    QTest::newRow("growth: NA") << 13 << 0 << QStringLiteral("\"NA\": no such households in one of the two periods");
    QTest::newRow("money") << 17 << 0 << QStringLiteral("hours × $8.25");
    QTest::newRow("header") << 9 << 2 << QStringLiteral("volunteering");
    QTest::newRow("entry: exact") << 4 << 1 << QStringLiteral("case and spaces count");
    QTest::newRow("entry: examples") << 4 << 1 << QStringLiteral("\"St. Clair\"");
    QTest::newRow("entry: estimates") << 4 << 1 << QStringLiteral("estimates");
}

void TestFigureHelp::definitionsOnHover()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, says);
    // Fetched as a plain QWidget, since the rows point at buttons, a header and the entry as well.
    QWidget *widget = window->at(row, column);
    const QString tooltip = WindowFixture::tooltip_text(widget);
    QVERIFY2(tooltip.contains(says), qPrintable(tooltip));
    // A screen reader is given the same words, without the tooltip's markup.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description), tooltip);
}

void TestFigureHelp::copyFromTheContextMenu()
{
    window->type(QStringLiteral("Cook County"));
    window->press(17);
    // A single figure is copied as shown.
    QVERIFY(WindowFixture::choose_from_menu(window->cell(18, 2), QStringLiteral("Copy")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("$36,070,342"));
    // The menu is opened on one cell of the panel, yet the copy holds the three household rows:
    // the cell under the pointer picks the panel, not the part copied.
    QVERIFY(WindowFixture::choose_from_menu(window->cell(20, 3), QStringLiteral("Copy panel")));
    // The form is a title line, a heading line that starts with a tab because the race column has
    // no heading, three rows, and a closing line break. Amounts lose the "$" and commas they have
    // in the cells.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Monetary Values of Soc. Cap:\tCook County, Illinois\t2013–2017\n"
                            "\tSocializing, dollars\tVolunteering, dollars\tCivic obligations, dollars\n"
                            "White households\t16067700\t36070342\t6230332\n"
                            "Black households\t6905729\t8632157\t14514811\n"
                            "Other-races households\t4688723\t4853236\t0\n"));
    // Before its first query a panel has nothing to copy.
    WindowFixture::open_menu(window->cell(6, 1));
    QMenu *menu = WindowFixture::open_menu_shown();
    QVERIFY(menu);
    // One comparison covers both directions: entries whose text starts with "Copy" must be
    // disabled and any others enabled.
    for (const QAction *action : menu->actions())
        QCOMPARE(action->isEnabled(), !action->text().startsWith(u"Copy"));
    // Closed here so that the popup is not still open when cleanup() destroys the window.
    menu->close();
}

void TestFigureHelp::copiedPanelsReadAsNumbers_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("headings");
    // The headings do double duty: the test compares them as text and also counts their tabs to
    // learn how many cells a row must have.
    const QString hours = QStringLiteral("\tSocializing, hours\tVolunteering, hours\tCivic obligations, hours");
    const QString growth =
        QStringLiteral("\tSocializing, rate a year\tVolunteering, rate a year\tCivic obligations, rate a year");
    const QString money = QStringLiteral("\tSocializing, dollars\tVolunteering, dollars\tCivic obligations, dollars");
    QTest::newRow("Boone hours, a separator stored") << QStringLiteral("Boone") << 9 << hours;
    QTest::newRow("Alexander hours, a decimal stored") << QStringLiteral("Alexander") << 9 << hours;
    QTest::newRow("Calhoun growth, NA") << QStringLiteral("Calhoun") << 13 << growth;
    QTest::newRow("Adams growth, negative") << QStringLiteral("Adams") << 13 << growth;
    QTest::newRow("Champaign money, estimated") << QStringLiteral("Champaign") << 17 << money;
    QTest::newRow("Champaign households, estimated")
        << QStringLiteral("Champaign") << 5 << QStringLiteral("\tHouseholds");
}

// Whatever the stored texts look like, a copied panel holds numbers a
// spreadsheet reads in any locale, each the figure the cell shows, under
// headings that say what they count.
void TestFigureHelp::copiedPanelsReadAsNumbers()
{
    QFETCH(QString, county);
    QFETCH(int, button);
    QFETCH(QString, headings);
    window->type(county + QStringLiteral(" County"));
    window->press(button);
    QVERIFY(WindowFixture::choose_from_menu(window->button(button), QStringLiteral("Copy panel")));
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Two head lines, three races, and the empty string that split() leaves after the final line
    // break; without that break the size would be 5.
    QCOMPARE(lines.size(), 2 + 3 + 1);
    // Skips the panel's title and compares county and period. Growth spans both periods, so button
    // 13 has a label of its own.
    QCOMPARE(lines.at(0).section(u'\t', 1),
             county + QStringLiteral(" County, Illinois\t") +
                 (button == 13 ? QStringLiteral("2008–2012 to 2013–2017") : QStringLiteral("2013–2017")));
    QCOMPARE(lines.at(1), headings);
    // Accepts NA or ASCII digits with an optional hyphen-minus and decimal point. A typographic
    // minus, a grouping space or an empty cell fails here, even where the cell shows the same
    // character and the comparison further down would pass.
    const QRegularExpression number(QStringLiteral("^(NA|-?[0-9]+(\\.[0-9]+)?)$"));
    const QStringList races{u"White households"_qs, u"Black households"_qs, u"Other-races households"_qs};
    for (int race = 0; race < 3; ++race) {
        const QStringList cells = lines.at(2 + race).split(u'\t');
        QCOMPARE(cells.front(), races.at(race));
        QCOMPARE(cells.size(), headings.count(u'\t') + 1);
        // Starts at 1 because cell 0 is the race's name; from there the copied column numbers
        // match the grid's, and row button + 1 + race is the matching row of the window.
        for (int column = 1; column < cells.size(); ++column) {
            const QString copied = cells.at(column);
            QVERIFY2(number.match(copied).hasMatch(), qPrintable(copied));
            // The same figure as the cell shows, without its "$" and separators.
            QString shown = window->cell(button + 1 + race, column)->text();
            // "$36,070,342" becomes "36070342", while "-0.02", "2489.2" and "NA" stay as they are.
            shown.remove(u'$').remove(u',');
            QCOMPARE(copied, shown);
        }
    }
}

// Key and modifiers travel as plain ints, a type the test table can hold without registration, and
// are cast back to Qt's types when the key is sent.
void TestFigureHelp::copyPanelFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestFigureHelp::copyPanelFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    window->type(QStringLiteral("Brown"));
    window->press(5);
    // A menu asked for by key has no pointer position to go by, so the button is given the focus
    // first.
    window->button(5)->setFocus();
    WindowFixture::open_menu_by_key(window->button(5), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Opened from the keyboard, the menu has its first entry highlighted: Return takes it.
    QMenu *menu = WindowFixture::open_menu_shown();
    QVERIFY(menu);
    // Must come before the next line, which dereferences the action: QVERIFY leaves the test when
    // nothing is highlighted.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Copy panel"));
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Population by Race\tBrown County, Illinois\t2013–2017\n"
                            "\tHouseholds\n"
                            "White households\t2041\n"
                            "Black households\t7\n"
                            "Other-races households\t18\n"));
}

// The figures cover the characters that part words: "$" and commas, a decimal point, and a leading
// minus.
void TestFigureHelp::doubleClickSelectsTheWholeFigure_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("figure");
    QTest::newRow("money") << QStringLiteral("Cook") << 17 << 18 << 3 << QStringLiteral("$6,230,332");
    QTest::newRow("unrounded hours") << QStringLiteral("Alexander") << 9 << 10 << 1 << QStringLiteral("2489.2");
    QTest::newRow("negative rate") << QStringLiteral("Adams") << 13 << 14 << 1 << QStringLiteral("-0.02");
}

void TestFigureHelp::doubleClickSelectsTheWholeFigure()
{
    QFETCH(QString, county);
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, figure);
    window->type(county);
    window->press(button);
    QLabel *cell = window->cell(row, column);
    // Checks the text before the click, so that a changed figure is reported as such and not as a
    // wrong selection.
    QCOMPARE(cell->text(), figure);
    // On a digit in the middle, where a word would be "230" or "0".
    const QPoint middle = cell->rect().center();
    QTest::mouseDClick(cell, Qt::LeftButton, {}, middle);
    QCOMPARE(cell->selectedText(), figure);
}

// Supplies main() with the application object widgets need. The include after it brings in the
// generated meta-object code, which must be compiled here because the Q_OBJECT class is declared
// in this source and not in a header.
QTEST_MAIN(TestFigureHelp)
#include "test_figure_help.moc"
