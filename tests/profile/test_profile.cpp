// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The county profile: its figures against literal figures worked out by hand
// from data/release_households.tsv, data/release_tenure.tsv and
// data/social_capital.tsv (households, shares, ranks with their ties,
// Illinois's figures, the neighbours' rows, changes with their bounds and
// few households, homeowners, the county indices, the modelled figures taken
// apart); its sentences; what each cell says on its own; its copies as
// HTML read back and as plain numbers, and its picture; the window opened
// from the View menu, its key and the context menus, following look-ups and
// finding with its own entry; headings and the keyboard.
#include "county_named.h"
#include "help_texts.h"
#include "part_model.h"
#include "profile_parts.h"
#include "report_writing.h"
#include "reuse_words.h"
#include "window_fixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

namespace {

// Turns a test's county name into what the profile functions take. An empty name gives a default
// subject, which stands for Illinois as a whole, so one data table can hold counties and the state
// side by side. Other names go through county_named and are expected to name a county.
ProfileSubject subject_of(const QString &county)
{
    // Both branches are spelled out as ProfileSubject because the conditional operator needs one
    // common type for its two results.
    return county.isEmpty() ? ProfileSubject() : ProfileSubject(county_named(county.toStdString()));
}

// The tables of an HTML copy as a word processor reads them: each a list of
// rows of cell texts, the header row first.
std::vector<std::vector<QStringList>> html_tables(const QString &html)
{
    // The document owns the frames and tables found in it and is gone when this function returns,
    // so the cell texts are copied out and no pointer to a table leaves.
    QTextDocument document;
    document.setHtml(html);
    std::vector<std::vector<QStringList>> tables;
    // Just the direct children of the root frame are looked at. A table set inside another table's
    // cell would not be listed as one of its own, and the tests rely on that when they count
    // tables and pick them by position.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        // A child frame need not be a table. The cast gives null for other frames, which are
        // passed over rather than listed as empty tables.
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (table == nullptr)
            continue;
        std::vector<QStringList> rows;
        // Row 0 is the header row, since header cells are ordinary cells to QTextTable. Body rows
        // therefore start at 1, and a part with thirteen rows reads back as fourteen.
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                QTextCursor cursor = cell.firstCursorPosition();
                // Stretching the cursor from the cell's first position to its last, with the
                // anchor kept, selects the whole content of the cell. Should a cell hold several
                // paragraphs, selectedText joins them with Qt's paragraph separator character, not
                // with a newline.
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows.push_back(cells);
        }
        tables.push_back(rows);
    }
    return tables;
}

} // namespace

// The tests come in two kinds. Those of figures, sentences and cells call profile_part,
// profile_parts or profile_summary directly and open no window. Those of copies, keys and layout
// go through fixture(), which builds the first window when it is first asked for, and mostly
// through open_on(), which looks a county up there and opens the profile on it. A slot ending in
// _data fills the table for the slot of the same name, which Qt Test then runs once per row.
class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, and after every row of one with data. Dropping
    // the window here lets each run start without a profile, which the check that the profile is
    // made on first use depends on.
    void cleanup() { window.reset(); }

    // The figures.
    void households_data();
    void households();
    void illinoisHasNoRanksNeighboursIndicesOrModelledFigures();
    void neighbours_data();
    void neighbours();
    void sharesOfFewHouseholdsAreSaid_data();
    void sharesOfFewHouseholdsAreSaid();
    void neighboursInTableOrderThenIllinois_data();
    void neighboursInTableOrderThenIllinois();
    void changes_data();
    void changes();
    void tenure_data();
    void tenure();
    void indices_data();
    void indices();
    void modelledFiguresApart_data();
    void modelledFiguresApart();
    void sentences_data();
    void sentences();
    // What each cell says.
    void cellsNameTheirFigures_data();
    void cellsNameTheirFigures();
    void modelPassesTheTester();
    // The copies.
    void htmlCopyReadsBackAsTables();
    void plainCopyHoldsPlainNumbers();
    void imageCopyIsSharpAndNotBlank();
    void reuseIsSaidInHelpAboutAndCopies();
    // The window.
    void opensFromTheViewMenuAndItsKey();
    void showProfileOpensOnThePanelsCounty_data();
    void showProfileOpensOnThePanelsCounty();
    void followsLookUpsAndFindsWithItsOwnEntry();
    void headingsAndKeyboard();
    void pageFitsTheWindow();

private:
    // Searches below the first window anew at each call, so the result is current at that moment:
    // a null window before the profile has been opened, the open one afterwards. It finds the
    // profile because that window, though a window of its own, is a child object of the first one.
    // A result kept from before the opening stays null.
    ProfileWindowParts parts() const { return {fixture().root.findChild<ProfileWindow *>()}; }
    WindowFixture &fixture() const
    {
        // The window is made on first use, so tests that just compare figures do not pay for one.
        if (!window)
            window = std::make_unique<WindowFixture>();
        return *window;
    }
    // The profile opened as a person opens it, on a county the window looked up.
    ProfileWindowParts open_on(const QString &county) const
    {
        fixture().type(county);
        fixture().press(5);
        QTest::keyClick(&fixture().root, Qt::Key_I, Qt::ControlModifier);
        const ProfileWindowParts opened = parts();
        // The null check has to come first, as waiting needs a window to wait for. QVERIFY cannot
        // be used here because it leaves a function with a bare return, and this one returns a
        // value. qFatal ends the whole test program instead of failing one test.
        if (opened.window == nullptr || !QTest::qWaitForWindowExposed(opened.window))
            qFatal("the profile did not open");
        return opened;
    }

    // Mutable because fixture(), parts() and open_on() are const and yet may be the first to need
    // the window. cleanup() empties it again, so no reference taken from fixture() may be kept
    // from one test to the next.
    mutable std::unique_ptr<WindowFixture> window;
};

void TestProfile::households_data()
{
    QTest::addColumn<QString>("county"); // "" for Illinois as a whole
    // The expected cell texts in column order. The first one also picks the row to compare. The
    // row of all households is the whole that shares are taken of, so its share, its rank by share
    // and the state's share are empty.
    QTest::addColumn<QStringList>("row");
    // Group, households, origin, share, rank by number, rank by share, Illinois's share.
    QTest::newRow("Alexander: all") << u"Alexander"_qs << QStringList{u"All households"_qs,
                                                                      u"2,432"_qs,
                                                                      u"survey figure"_qs,
                                                                      QString(),
                                                                      u"94 of 102"_qs,
                                                                      QString(),
                                                                      QString()};
    // 1,524 of 2,432 households is 62.66 %, shown as 62.7 %. The three groups add up to the whole:
    // 1,524 + 898 + 10 = 2,432.
    QTest::newRow("Alexander: white")
        << u"Alexander"_qs
        << QStringList{u"White households"_qs, u"1,524"_qs, u"reference figure"_qs, u"62.7 %"_qs, u"100 of 102"_qs,
                       u"101 of 102"_qs,       u"76.0 %"_qs};
    // Ranks count from the highest down, so the highest share is 1 of 102. The two ranks are
    // independent: 898 households are rank 25 by number, but 898 of 2,432, 36.9 %, is rank 1 by
    // share.
    QTest::newRow("Alexander: black, the highest share")
        << u"Alexander"_qs << QStringList{u"Black households"_qs, u"898"_qs,      u"survey figure"_qs, u"36.9 %"_qs,
                                          u"25 of 102"_qs,        u"1 of 102"_qs, u"13.8 %"_qs};
    // 10 of 2,432 is 0.411 %. A share below 1 % is shown with two decimals, 0.41 %, where one
    // decimal would leave 0.4 %.
    QTest::newRow("Alexander: other races, below 1 %") << u"Alexander"_qs
                                                       << QStringList{u"Other-races households"_qs,
                                                                      u"10"_qs,
                                                                      u"reference figure"_qs,
                                                                      u"0.41 %"_qs,
                                                                      u"100 of 102"_qs,
                                                                      u"99 of 102"_qs,
                                                                      u"10.2 %"_qs};
    QTest::newRow("Cook: all, the most") << u"Cook"_qs << QStringList{u"All households"_qs,
                                                                      u"1,956,561"_qs,
                                                                      u"survey figure"_qs,
                                                                      QString(),
                                                                      u"1 of 102"_qs,
                                                                      QString(),
                                                                      QString()};
    // The county with the most white households has the lowest white share: 1,192,408 of 1,956,561
    // is 60.9 %. The row would catch the two rank columns being swapped.
    QTest::newRow("Cook: white, the lowest share")
        << u"Cook"_qs
        << QStringList{u"White households"_qs, u"1,192,408"_qs, u"reference figure"_qs, u"60.9 %"_qs, u"1 of 102"_qs,
                       u"102 of 102"_qs,       u"76.0 %"_qs};
    QTest::newRow("Cook: black") << u"Cook"_qs
                                 << QStringList{
                                        u"Black households"_qs, u"465,032"_qs,  u"survey figure"_qs, u"23.8 %"_qs,
                                        u"1 of 102"_qs,         u"4 of 102"_qs, u"13.8 %"_qs};
    // 299,121 is what remains of 1,956,561 after 1,192,408 white and 465,032 black households, and
    // makes 15.3 % of them.
    QTest::newRow("Cook: other races") << u"Cook"_qs
                                       << QStringList{u"Other-races households"_qs,
                                                      u"299,121"_qs,
                                                      u"reference figure"_qs,
                                                      u"15.3 %"_qs,
                                                      u"1 of 102"_qs,
                                                      u"2 of 102"_qs,
                                                      u"10.2 %"_qs};
    // Union's 27 black households share a rank with one other county's; its white households are an estimate.
    QTest::newRow("Union: black, a tie") << u"Union"_qs << QStringList{u"Black households"_qs,
                                                                       u"27"_qs,
                                                                       u"survey figure"_qs,
                                                                       u"0.40 %"_qs,
                                                                       u"66 of 102, tied with 1 other county"_qs,
                                                                       u"61 of 102"_qs,
                                                                       u"13.8 %"_qs};
    // An estimate carries its bounds in the origin cell. The figure lies between them but need not
    // be in the middle: 6,566 is 190 above the lower bound and 34 below the upper one.
    QTest::newRow("Union: white, an estimate")
        << u"Union"_qs
        << QStringList{
               u"White households"_qs, u"6,566"_qs, u"estimate, 6,376 to 6,600"_qs, u"98.2 %"_qs, u"64 of 102"_qs,
               u"39 of 102"_qs,        u"76.0 %"_qs};
    // Calhoun has no black households, as eleven other counties: all twelve share the last place.
    QTest::newRow("Calhoun: none, tied last") << u"Calhoun"_qs
                                              << QStringList{u"Black households"_qs,
                                                             u"0"_qs,
                                                             u"survey figure"_qs,
                                                             u"0.00 %"_qs,
                                                             u"91 of 102, tied with 11 other counties"_qs,
                                                             u"91 of 102, tied with 11 other counties"_qs,
                                                             u"13.8 %"_qs};
    // Illinois as a whole: the counties summed, an estimate within the sums of their bounds, no ranks.
    QTest::newRow("Illinois: all") << QString()
                                   << QStringList{u"All households"_qs, u"4,818,452"_qs, u"survey figure"_qs,
                                                  QString()};
    // Illinois's rows have four cells, not seven: the two ranks and the comparison with the state
    // have no meaning for the state itself, so those columns are left out rather than shown empty.
    QTest::newRow("Illinois: white") << QString()
                                     << QStringList{u"White households"_qs, u"3,662,605"_qs,
                                                    u"estimate, 3,634,842 to 3,668,016"_qs, u"76.0 %"_qs};
    // No bounds here, unlike the white row: the counts of black households are survey figures, and
    // so is their sum.
    QTest::newRow("Illinois: black") << QString()
                                     << QStringList{u"Black households"_qs, u"664,742"_qs, u"survey figure"_qs,
                                                    u"13.8 %"_qs};
}

// Builds the part straight from the data, without a window, and compares the row that starts with
// the expected first cell. Comparing whole lists also checks the number of cells, so Illinois's
// short rows prove that its rank columns are gone. Ties follow one rule: those who share places
// get the first of them, so twelve counties in the last places of 102 are all 91, as 102 − 12 + 1
// = 91.
void TestProfile::households()
{
    QFETCH(QString, county);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::households);
    QCOMPARE(shown_row(table, row.front()), row);
}

// Checks which parts a subject gets and in what order. The state gets three; a county gets each
// section listed in profile_sections, in that order. The comparison is of whole lists, so a part
// added, dropped or moved for either kind of subject has to be changed here as well.
void TestProfile::illinoisHasNoRanksNeighboursIndicesOrModelledFigures()
{
    std::vector<ProfileSection> sections;
    for (const ProfilePart &part : profile_parts(std::nullopt))
        sections.push_back(part.section);
    QCOMPARE(sections,
             (std::vector<ProfileSection>{ProfileSection::households, ProfileSection::change, ProfileSection::tenure}));
    // The same list is used again for the county, so the state's three sections have to be cleared
    // out first.
    sections.clear();
    for (const ProfilePart &part : profile_parts(county_named("Alexander")))
        sections.push_back(part.section);
    QCOMPARE(sections, (std::vector<ProfileSection>{profile_sections.begin(), profile_sections.end()}));
    QCOMPARE(profile_report(std::nullopt).title, u"County profile: Illinois as a whole"_qs);
}

// One row per area: the county itself, its neighbours, and the state last. The three counts of a
// row add up to its total, and each share is taken of that same total.
void TestProfile::neighbours_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("row");
    // Area, all, white, its share, black, its share, other races, its share, the origin of the white and other split.
    QTest::newRow("Alexander itself")
        << u"Alexander"_qs
        << QStringList{u"Alexander County"_qs, u"2,432"_qs, u"1,524"_qs,  u"62.7 %"_qs,          u"898"_qs,
                       u"36.9 %"_qs,           u"10"_qs,    u"0.41 %"_qs, u"reference figure"_qs};
    // White and other races are two parts of what is left once black households are taken off, so
    // their bounds mirror each other. Here 2,246 − 736 = 1,510, and 1,510 − 1,469 = 41 while 1,510
    // − 1,443 = 67. A change to one pair of bounds has to show in the other.
    QTest::newRow("Alexander: Pulaski") << u"Alexander"_qs
                                        << QStringList{u"Pulaski County"_qs,
                                                       u"2,246"_qs,
                                                       u"1,467"_qs,
                                                       u"65.3 %"_qs,
                                                       u"736"_qs,
                                                       u"32.8 %"_qs,
                                                       u"43"_qs,
                                                       u"1.9 %"_qs,
                                                       u"estimate: white 1,443 to 1,469; other races 41 to 67"_qs};
    // The mirrored bounds again, much wider: 6,686 − 27 = 6,659, and 6,659 − 6,600 = 59 while
    // 6,659 − 6,376 = 283. The 27 and the 93 are both below 100, and both shares get a note in the
    // test of few households below.
    QTest::newRow("Alexander: Union")
        << u"Alexander"_qs
        << QStringList{u"Union County"_qs, u"6,686"_qs, u"6,566"_qs,
                       u"98.2 %"_qs,       u"27"_qs,    u"0.40 %"_qs,
                       u"93"_qs,           u"1.4 %"_qs, u"estimate: white 6,376 to 6,600; other races 59 to 283"_qs};
    // The state's row obeys the same arithmetic: 4,818,452 − 664,742 = 4,153,710, and less the
    // white bounds 3,668,016 and 3,634,842 this gives 485,694 and 518,868 for other races.
    QTest::newRow("Alexander: Illinois")
        << u"Alexander"_qs
        << QStringList{u"Illinois as a whole"_qs,
                       u"4,818,452"_qs,
                       u"3,662,605"_qs,
                       u"76.0 %"_qs,
                       u"664,742"_qs,
                       u"13.8 %"_qs,
                       u"491,105"_qs,
                       u"10.2 %"_qs,
                       u"estimate: white 3,634,842 to 3,668,016; other races 485,694 to 518,868"_qs};
    // Where the split itself is a survey figure the last cell has no bounds. The parts still make
    // the whole: 278,774 + 16,718 + 45,177 = 340,669.
    QTest::newRow("Cook: DuPage") << u"Cook"_qs << QStringList{u"DuPage County"_qs, u"340,669"_qs, u"278,774"_qs,
                                                               u"81.8 %"_qs,        u"16,718"_qs,  u"4.9 %"_qs,
                                                               u"45,177"_qs,        u"13.3 %"_qs,  u"survey figure"_qs};
    QTest::newRow("Cook: Kane") << u"Cook"_qs << QStringList{u"Kane County"_qs, u"175,930"_qs, u"139,220"_qs,
                                                             u"79.1 %"_qs,      u"9,319"_qs,   u"5.3 %"_qs,
                                                             u"27,391"_qs,      u"15.6 %"_qs,  u"survey figure"_qs};
    QTest::newRow("Cook: Lake") << u"Cook"_qs << QStringList{u"Lake County"_qs, u"244,523"_qs, u"200,227"_qs,
                                                             u"81.9 %"_qs,      u"16,941"_qs,  u"6.9 %"_qs,
                                                             u"27,355"_qs,      u"11.2 %"_qs,  u"survey figure"_qs};
    // 1,054 of 110,860 is 0.951 %, so the two decimals used below 1 % apply although the count is
    // far from small. Which shares get a note is decided by the count, not by the percentage.
    QTest::newRow("Cook: McHenry, a reference row")
        << u"Cook"_qs
        << QStringList{u"McHenry County"_qs, u"110,860"_qs, u"105,050"_qs, u"94.8 %"_qs,          u"1,054"_qs,
                       u"0.95 %"_qs,         u"4,756"_qs,   u"4.3 %"_qs,   u"reference figure"_qs};
    QTest::newRow("Cook: Will") << u"Cook"_qs << QStringList{u"Will County"_qs, u"226,668"_qs, u"176,510"_qs,
                                                             u"77.9 %"_qs,      u"25,619"_qs,  u"11.3 %"_qs,
                                                             u"24,539"_qs,      u"10.8 %"_qs,  u"survey figure"_qs};
}

// Picks the row by the area's name, its first cell. The order of the rows is not looked at here;
// neighboursInTableOrderThenIllinois checks it.
void TestProfile::neighbours()
{
    QFETCH(QString, county);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::neighbours);
    QCOMPARE(shown_row(table, row.front()), row);
}

void TestProfile::sharesOfFewHouseholdsAreSaid_data()
{
    QTest::addColumn<QString>("county");
    // The section travels as an int, which the data table takes as it stands, and the test casts
    // it back to ProfileSection.
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("notes");
    // Fewer than 100 households of a group: its share rests on a handful of interviews.
    QTest::newRow("Alexander's own") << u"Alexander"_qs << int(ProfileSection::households)
                                     << QStringList{u"Other-races households: the share rests on 10 households, too "
                                                    "few for it to mean much."_qs};
    // Notes follow the rows of the table and, within a row, black before other races. The county's
    // own row is noted here as well, now with the county's name, since this table holds several
    // areas.
    QTest::newRow("Alexander's neighbours")
        << u"Alexander"_qs << int(ProfileSection::neighbours)
        << QStringList{u"Alexander County's other-races households: the share rests on 10 households, too few for "
                       "it to mean much."_qs,
                       u"Pulaski County's other-races households: the share rests on 43 households, too few for it "
                       "to mean much."_qs,
                       u"Union County's black households: the share rests on 27 households, too few for it to mean "
                       "much."_qs,
                       u"Union County's other-races households: the share rests on 93 households, too few for it to "
                       "mean much."_qs};
    // An empty list is an expectation too: the part must have no notes. Cook's smallest group is
    // 299,121 households.
    QTest::newRow("Cook's own") << u"Cook"_qs << int(ProfileSection::households) << QStringList();
    // The smallest count in this table is McHenry's 1,054 black households, well above the limit,
    // though its share is below 1 %.
    QTest::newRow("Cook's neighbours") << u"Cook"_qs << int(ProfileSection::neighbours) << QStringList();
}

// Compares the complete list of notes. A note of another kind added to either of these two parts
// would make the rows here fail, not just a changed wording.
void TestProfile::sharesOfFewHouseholdsAreSaid()
{
    QFETCH(QString, county);
    QFETCH(int, section);
    QFETCH(QStringList, notes);
    QCOMPARE(profile_part(subject_of(county), ProfileSection(section)).notes, notes);
}

void TestProfile::neighboursInTableOrderThenIllinois_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("areas");
    // The county comes first and the state last, around the neighbours. That makes four rows for
    // Alexander and seven for Cook, the counts modelPassesTheTester expects of the same tables.
    QTest::newRow("Alexander") << u"Alexander"_qs
                               << QStringList{u"Alexander County"_qs, u"Pulaski County"_qs, u"Union County"_qs,
                                              u"Illinois as a whole"_qs};
    QTest::newRow("Cook") << u"Cook"_qs
                          << QStringList{u"Cook County"_qs,        u"DuPage County"_qs,  u"Kane County"_qs,
                                         u"Lake County"_qs,        u"McHenry County"_qs, u"Will County"_qs,
                                         u"Illinois as a whole"_qs};
}

// Reads the first cell of every row, so an area missing, doubled or out of place shows up as a
// different list.
void TestProfile::neighboursInTableOrderThenIllinois()
{
    QFETCH(QString, county);
    QFETCH(QStringList, areas);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::neighbours);
    QStringList shown;
    for (const std::vector<ReportCell> &row : table.rows)
        shown << row.front().shown;
    // This comparison also guards the fixed positions used next: row 1 is the first neighbour,
    // DuPage or Pulaski, and column 5 is the share of black households.
    QCOMPARE(shown, areas);
    // A share's rank is in what it says.
    QCOMPARE(table.rows.at(1).at(5).said(), county == u"Cook"
                                                ? u"4.9 % of DuPage County's households are black households, rank 25 "
                                                  "of 102 by share"_qs
                                                : u"32.8 % of Pulaski County's households are black households, rank "
                                                  "2 of 102 by share"_qs);
}

// The change a year is compounded over the eight years between the two releases, not divided
// evenly. For Alexander, 2,432 ÷ 3,603 = 0.675, whose eighth root is 0.952, so −4.8 % a year; an
// even division would give −4.1 %. Survey figures have no bounds, so the lowest and highest cells
// stay empty.
void TestProfile::changes_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("row");
    // Group, 2005–2009, 2013–2017, change a year, lowest, highest, origin, Illinois's change, note.
    QTest::newRow("Alexander: all")
        << u"Alexander"_qs
        << QStringList{u"All households"_qs,         u"3,603"_qs,  u"2,432"_qs, u"−4.8 %"_qs, QString(), QString(),
                       u"derived: survey figure"_qs, u"+0.2 %"_qs, QString()};
    // 10 ÷ 50 = 0.2, and its eighth root is 0.818, so −18.2 %. The bounds coincide with the
    // change, and the row is still called an estimate. They do not take in zero, so the one note
    // is about the few households.
    QTest::newRow("Alexander: other races, few households")
        << u"Alexander"_qs
        << QStringList{u"Other-races households"_qs,
                       u"50"_qs,
                       u"10"_qs,
                       u"−18.2 %"_qs,
                       u"−18.2 %"_qs,
                       u"−18.2 %"_qs,
                       u"derived: estimate"_qs,
                       u"+2.7 %"_qs,
                       u"rests on 50 and 10 households: too few for the change to mean much"_qs};
    // The note depends on the bounds and not on the change: −1.5 % to +1.7 % has zero inside, so
    // −0.3 % does not tell a fall from a rise.
    QTest::newRow("Cook: white, bounds either side of none")
        << u"Cook"_qs
        << QStringList{u"White households"_qs,
                       u"1,220,030"_qs,
                       u"1,192,408"_qs,
                       u"−0.3 %"_qs,
                       u"−1.5 %"_qs,
                       u"+1.7 %"_qs,
                       u"derived: estimate"_qs,
                       u"−0.1 %"_qs,
                       u"its bounds take in no change: these figures do not say which way it went"_qs};
    QTest::newRow("Cook: other races") << u"Cook"_qs
                                       << QStringList{u"Other-races households"_qs,
                                                      u"244,587"_qs,
                                                      u"299,121"_qs,
                                                      u"+2.5 %"_qs,
                                                      u"−4.2 %"_qs,
                                                      u"+12.3 %"_qs,
                                                      u"derived: estimate"_qs,
                                                      u"+2.7 %"_qs,
                                                      u"its bounds take in no change: these figures do not say which "
                                                      "way it went"_qs};
    // The same −0.3 % a year as for white households, but without a note: survey figures have no
    // bounds here that could take in zero.
    QTest::newRow("Cook: black, no bounds")
        << u"Cook"_qs
        << QStringList{u"Black households"_qs,       u"476,800"_qs, u"465,032"_qs, u"−0.3 %"_qs, QString(), QString(),
                       u"derived: survey figure"_qs, u"+0.2 %"_qs,  QString()};
    // With 0 households to begin with there is no ratio to take, so the change is NA rather than
    // +0.0 %, which would read as a measured standstill. The bounds stay empty, and the note gives
    // the reason.
    QTest::newRow("Calhoun: black, none to change") << u"Calhoun"_qs
                                                    << QStringList{u"Black households"_qs,
                                                                   u"0"_qs,
                                                                   u"0"_qs,
                                                                   u"NA"_qs,
                                                                   QString(),
                                                                   QString(),
                                                                   u"derived: survey figure"_qs,
                                                                   u"+0.2 %"_qs,
                                                                   u"no households in either release"_qs};
    // Both notes can hold at once and are then joined by a semicolon, few households first. One of
    // the two counts below 100 is enough for the first note: 93 is, 132 is not.
    QTest::newRow("Union: other races, few and either way")
        << u"Union"_qs
        << QStringList{u"Other-races households"_qs,
                       u"132"_qs,
                       u"93"_qs,
                       u"−4.3 %"_qs,
                       u"−16.6 %"_qs,
                       u"+11.9 %"_qs,
                       u"derived: estimate"_qs,
                       u"+2.7 %"_qs,
                       u"rests on 132 and 93 households: too few for the change to mean much; its bounds take in no "
                       "change: these figures do not say which way it went"_qs};
    // Eight cells instead of nine, as the column that compares with Illinois's change is left out
    // for the state itself. The last, empty cell is the note.
    QTest::newRow("Illinois: all") << QString() << QStringList{u"All households"_qs,
                                                               u"4,749,388"_qs,
                                                               u"4,818,452"_qs,
                                                               u"+0.2 %"_qs,
                                                               QString(),
                                                               QString(),
                                                               u"derived: survey figure"_qs,
                                                               QString()};
}

// The heading is compared on every row of data, the state's included: both releases are named for
// a county and for Illinois alike.
void TestProfile::changes()
{
    QFETCH(QString, county);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::change);
    QCOMPARE(table.heading, u"Change of households, 2005–2009 to 2013–2017"_qs);
    QCOMPARE(shown_row(table, row.front()), row);
}

// The share is taken of the third cell, which changes with the figure: all households for Hispanic
// householders and for owners in general, black households for black owners. Thus 13 of 2,432 is
// 0.53 %, and 469 of 898 is 52.2 %.
void TestProfile::tenure_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("row");
    // Figure, households, out of, share, rank by share, Illinois's share, note.
    QTest::newRow("Alexander: Hispanic") << u"Alexander"_qs
                                         << QStringList{u"Hispanic or Latino householders (any race)"_qs,
                                                        u"13"_qs,
                                                        u"2,432"_qs,
                                                        u"0.53 %"_qs,
                                                        u"86 of 102"_qs,
                                                        u"11.5 %"_qs,
                                                        QString()};
    QTest::newRow("Alexander: owners") << u"Alexander"_qs
                                       << QStringList{u"Owning their home: all households"_qs,
                                                      u"1,714"_qs,
                                                      u"2,432"_qs,
                                                      u"70.5 %"_qs,
                                                      u"84 of 102"_qs,
                                                      u"66.1 %"_qs,
                                                      QString()};
    // Ranked among the 90 counties with black households.
    QTest::newRow("Alexander: black owners")
        << u"Alexander"_qs << QStringList{u"Owning their home: black households"_qs,
                                          u"469"_qs,
                                          u"898"_qs,
                                          u"52.2 %"_qs,
                                          u"28 of 90"_qs,
                                          u"38.8 %"_qs,
                                          QString()};
    QTest::newRow("Cook: Hispanic") << u"Cook"_qs
                                    << QStringList{u"Hispanic or Latino householders (any race)"_qs,
                                                   u"348,061"_qs,
                                                   u"1,956,561"_qs,
                                                   u"17.8 %"_qs,
                                                   u"2 of 102"_qs,
                                                   u"11.5 %"_qs,
                                                   QString()};
    // Rank 99 of 102 goes by share, highest first: Cook's 1,112,383 owning households are a large
    // number but just 56.9 % of its households.
    QTest::newRow("Cook: owners") << u"Cook"_qs
                                  << QStringList{u"Owning their home: all households"_qs,
                                                 u"1,112,383"_qs,
                                                 u"1,956,561"_qs,
                                                 u"56.9 %"_qs,
                                                 u"99 of 102"_qs,
                                                 u"66.1 %"_qs,
                                                 QString()};
    // 13 of 27 is 48.1 %. Few households add a note but take nothing away: the share and its rank
    // are still shown.
    QTest::newRow("Union: black owners, few") << u"Union"_qs
                                              << QStringList{u"Owning their home: black households"_qs,
                                                             u"13"_qs,
                                                             u"27"_qs,
                                                             u"48.1 %"_qs,
                                                             u"35 of 90"_qs,
                                                             u"38.8 %"_qs,
                                                             u"rests on 27 black households: too few for the share "
                                                             "to mean much"_qs};
    // 0 of 0 has no share, so the cell is empty and not 0.00 %, and the county has no rank. This
    // is why these ranks run to 90: the twelve counties without black households are left out of
    // 102. The state's share is shown all the same.
    QTest::newRow("Calhoun: no black households")
        << u"Calhoun"_qs << QStringList{u"Owning their home: black households"_qs,
                                        u"0"_qs,
                                        u"0"_qs,
                                        QString(),
                                        QString(),
                                        u"38.8 %"_qs,
                                        QString()};
    // Five cells instead of seven: the rank and the comparison with the state are dropped, the
    // share and the empty note stay.
    QTest::newRow("Illinois: owners") << QString()
                                      << QStringList{u"Owning their home: all households"_qs, u"3,185,142"_qs,
                                                     u"4,818,452"_qs, u"66.1 %"_qs, QString()};
}

// The notes are joined into one text before the search, so the wording may stand in whichever note
// carries it. It is asked for on the state's row too, not just for counties.
void TestProfile::tenure()
{
    QFETCH(QString, county);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::tenure);
    QCOMPARE(shown_row(table, row.front()), row);
    // What owning a home is taken for, and what it is not.
    QVERIFY(table.notes.join(u' ').contains(u"a measured correlate of civic involvement, not a measure of it"_qs));
}

void TestProfile::indices_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("row");
    // Index or indicator, source, figure, unit, rank highest first, which way.
    QTest::newRow("Alexander: county index, the lowest")
        << u"Alexander"_qs << QStringList{u"County social capital index"_qs,
                                          u"JEC, published 2018"_qs,
                                          u"−4.139466"_qs,
                                          u"index"_qs,
                                          u"102 of 102"_qs,
                                          u"higher means more social capital"_qs};
    // Rank 1 here means the most violent crime, so the least favourable place. The direction is
    // put into words and the order of the ranks is not turned round.
    QTest::newRow("Alexander: violent crime, the highest")
        << u"Alexander"_qs
        << QStringList{u"Violent crime"_qs, u"JEC, published 2018"_qs,
                       u"1,613.3"_qs,       u"per 100,000"_qs,
                       u"1 of 102"_qs,      u"higher means more violent crime, so less social capital"_qs};
    QTest::newRow("Cook: non-profits, a tie") << u"Cook"_qs
                                              << QStringList{u"Non-religious non-profits"_qs,
                                                             u"JEC, published 2018"_qs,
                                                             u"4.2"_qs,
                                                             u"per 1,000"_qs,
                                                             u"75 of 102, tied with 1 other county"_qs,
                                                             u"higher means more social capital"_qs};
    // Four counties share places 96 to 99 and each is given 96. The count in the text leaves out
    // the county itself, hence 3 others.
    QTest::newRow("Cook: congregations, a tie of four") << u"Cook"_qs
                                                        << QStringList{u"Religious congregations"_qs,
                                                                       u"JEC, published 2018"_qs,
                                                                       u"0.6"_qs,
                                                                       u"per 1,000"_qs,
                                                                       u"96 of 102, tied with 3 other counties"_qs,
                                                                       u"higher means more social capital"_qs};
    // An index keeps the decimals it is given with, seven here and six for the county index above,
    // whereas the rates are shown with one.
    QTest::newRow("Cook: Penn State's index")
        << u"Cook"_qs
        << QStringList{
               u"Penn State social capital index"_qs, u"NERCRD 2014"_qs, u"−0.5250117"_qs, u"index"_qs, u"93 of 102"_qs,
               u"higher means more social capital"_qs};
}

// The thirteen rows are counted for each county tested, so an index cannot drop out unnoticed. The
// wording in the introduction, that these are not measurements of time use, is asked for each time
// as well.
void TestProfile::indices()
{
    QFETCH(QString, county);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::indices);
    // QCOMPARE wants both sides of the same type, and size() gives a std::size_t, so the literal
    // is converted.
    QCOMPARE(table.rows.size(), std::size_t(13));
    QCOMPARE(shown_row(table, row.front()), row);
    QVERIFY(table.intro.contains(u"not measurements of time use"_qs));
}

void TestProfile::modelledFiguresApart_data()
{
    // A row of this table is found by two cells, since the same households come back with each
    // activity. Both are therefore given apart from the expected row, which starts with the
    // minutes.
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("households");
    QTest::addColumn<QString>("activity");
    // The money values in the first two rows are the shown hours times 8.25: 2,489.2 × 8.25 =
    // 20,535.9, shown as $20,536, and 1,616 × 8.25 = 13,332. The growth rate is the sum of its two
    // parts, here −0.0492 − 0.0231 = −0.0723.
    QTest::addColumn<QStringList>("row");
    // Minutes, hours, money, growth, the households' part, the fixed minutes' part, origin.
    // Alexander's white socializing: 1,524 × 98 min = 2489.2 h (as given); growth from 1,949 × 110 min:
    // ln(1524/1949)/5 = −0.0492 and ln(98/110)/5 = −0.0231, together −0.0723.
    QTest::newRow("Alexander: white socializing") << u"Alexander"_qs << u"White households"_qs << u"Socializing"_qs
                                                  << QStringList{u"98"_qs,
                                                                 u"2489.2"_qs,
                                                                 u"$20,536"_qs,
                                                                 u"−0.0723"_qs,
                                                                 u"−0.0492"_qs,
                                                                 u"−0.0231"_qs,
                                                                 u"derived: reference figure"_qs};
    // 898 black households × 108 min, from 1,085 × 119 min: ln(898/1085)/5 = −0.0378, ln(108/119)/5 = −0.0194.
    QTest::newRow("Alexander: black socializing")
        << u"Alexander"_qs << u"Black households"_qs << u"Socializing"_qs << QStringList{u"108"_qs,
                                                                                         u"1616"_qs,
                                                                                         u"$13,332"_qs,
                                                                                         u"−0.0572"_qs,
                                                                                         u"−0.0378"_qs,
                                                                                         u"−0.0194"_qs,
                                                                                         u"derived: survey figure"_qs};
    // No minutes now: the table's own figure of the fall to none, not taken apart.
    QTest::newRow("Alexander: other-races civic obligations")
        << u"Alexander"_qs << u"Other-races households"_qs << u"Civic obligations"_qs
        << QStringList{u"0"_qs, u"0"_qs, u"$0"_qs, u"−0.51"_qs, QString(), QString(), u"derived: reference figure"_qs};
    // 135 fixed minutes times 0 households make 0 hours and $0. Without households in either
    // release the growth has no value, so it is NA, and the two parts it would be made of are
    // empty.
    QTest::newRow("Calhoun: black, NA")
        << u"Calhoun"_qs << u"Black households"_qs << u"Volunteering"_qs
        << QStringList{u"135"_qs, u"0"_qs, u"$0"_qs, u"NA"_qs, QString(), QString(), u"derived: survey figure"_qs};
}

// Checks that the part says in its heading, its introduction and its caption that it is modelled,
// so that none of the three can lose it unseen, and then compares one row.
void TestProfile::modelledFiguresApart()
{
    QFETCH(QString, county);
    QFETCH(QString, households);
    QFETCH(QString, activity);
    QFETCH(QStringList, row);
    const ReportTable table = profile_part(subject_of(county), ProfileSection::modelled);
    QVERIFY(table.heading.startsWith(u"Modelled"_qs));
    QVERIFY(table.intro.startsWith(u"Not survey figures"_qs));
    QVERIFY(table.caption.contains(u"households × fixed minutes per household"_qs));
    // Both the households and the activity have to match. Looking for the first cell alone would
    // stop at the first activity of that group.
    const auto found = std::ranges::find_if(table.rows, [&](const std::vector<ReportCell> &cells) {
        return cells.at(0).shown == households && cells.at(1).shown == activity;
    });
    // A failed QVERIFY leaves the test at once, so the lines below do not read through an end
    // iterator when no row matches.
    QVERIFY(found != table.rows.end());
    QStringList shown;
    // Starts after the two cells the row was found by, so the seven expected texts begin with the
    // minutes.
    for (std::size_t column = 2; column < found->size(); ++column)
        shown << found->at(column).shown;
    QCOMPARE(shown, row);
    // The modelled part comes last, after every survey figure.
    QCOMPARE(profile_parts(subject_of(county)).back().section, ProfileSection::modelled);
}

// The first sentence gives the total and its rank, the next the county's most striking share, then
// come the change, the homeowners and the neighbours. A minus is turned into a verb: −4.8 %
// becomes "fell by 4.8 %".
void TestProfile::sentences_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("Alexander")
        << u"Alexander"_qs
        << QStringList{
               u"Alexander County has 2,432 households (ACS 5-year 2013–2017): rank 94 of 102 by number."_qs,
               u"Alexander County has the highest share of black households in Illinois: 36.9 %, against 13.8 % for "
               "the state."_qs,
               u"From 2005–2009 to 2013–2017 its households fell by 4.8 % a year, from 3,603 to 2,432; Illinois's "
               "rose by 0.2 % a year."_qs,
               u"70.5 % of its households own their home, against 66.1 % for the state."_qs,
               u"It borders Pulaski County and Union County."_qs};
    // Cook stands out by its white share, so its black share gets a sentence of its own. Alexander
    // and Calhoun have no such sentence, because the striking share is already that of black
    // households. The change is (1,956,561 ÷ 1,941,417) to the power of 1/8, less 1, which is 0.1
    // %.
    QTest::newRow("Cook")
        << u"Cook"_qs
        << QStringList{
               u"Cook County has 1,956,561 households (ACS 5-year 2013–2017): rank 1 of 102 by number."_qs,
               u"Cook County has the lowest share of white households in Illinois: 60.9 %, against 76.0 % for the "
               "state."_qs,
               u"Black households are 23.8 % of its households (rank 4 of 102 by share), against 13.8 % for the "
               "state."_qs,
               u"From 2005–2009 to 2013–2017 its households rose by 0.1 % a year, from 1,941,417 to 1,956,561; "
               "Illinois's rose by 0.2 % a year."_qs,
               u"56.9 % of its households own their home, against 66.1 % for the state."_qs,
               u"It borders DuPage County, Kane County, Lake County, McHenry County and Will County."_qs};
    // The last place shared by the twelve counties without black households; an estimated share said so.
    QTest::newRow("Calhoun") << u"Calhoun"_qs
                             << QStringList{
                                    u"Calhoun County has 1,881 households (ACS 5-year 2013–2017): rank 100 of 102 by "
                                    "number."_qs,
                                    u"Calhoun County is one of 12 counties with the lowest share of black households "
                                    "in Illinois: 0.00 %, against 13.8 % for the state."_qs,
                                    u"From 2005–2009 to 2013–2017 its households fell by 1.0 % a year, from 2,043 to "
                                    "1,881; Illinois's rose by 0.2 % a year."_qs,
                                    u"82.2 % of its households own their home, against 66.1 % for the state."_qs,
                                    u"It borders Greene County, Jersey County and Pike County."_qs};
    // The state has no rank and no neighbours to tell of. Its three shares stand in one sentence,
    // with the two that rest on estimated counts marked so, and the last sentence says what
    // looking up a county would add.
    QTest::newRow("Illinois") << QString()
                              << QStringList{
                                     u"Illinois has 4,818,452 households (ACS 5-year 2013–2017): 76.0 % (an "
                                     "estimate) white, 13.8 % black and 10.2 % (an estimate) other races."_qs,
                                     u"From 2005–2009 to 2013–2017 its households rose by 0.2 % a year, from "
                                     "4,749,388 to 4,818,452."_qs,
                                     u"66.1 % of its households own their home, and 38.8 % of its black "
                                     "households."_qs,
                                     u"Look a county up for its ranks, its neighbours, its county indices of social "
                                     "capital and its modelled figures."_qs};
}

// The sentences are compared as a whole list, so one too many or a changed order fails as well as
// a changed figure.
void TestProfile::sentences()
{
    QFETCH(QString, county);
    QFETCH(QStringList, sentences);
    QCOMPARE(profile_summary(subject_of(county)), sentences);
}

// Four subjects that differ in shape: Alexander with few households in a group, Cook with the
// largest figures, Calhoun with zeros, NA and empty cells, and Illinois with fewer parts and
// columns.
void TestProfile::cellsNameTheirFigures_data()
{
    QTest::addColumn<QString>("county");
    QTest::newRow("Alexander") << u"Alexander"_qs;
    QTest::newRow("Cook") << u"Cook"_qs;
    QTest::newRow("Calhoun") << u"Calhoun"_qs;
    QTest::newRow("Illinois") << QString();
}

// Goes through each cell of each part. What a cell shows depends on its column and row for its
// meaning, so said() has to carry that meaning alone, as a screen reader may read the cell by
// itself. For Alexander some of these texts are then compared word for word.
void TestProfile::cellsNameTheirFigures()
{
    QFETCH(QString, county);
    // Every cell says what it is on its own: a figure with its name, an empty cell why it is empty.
    for (const ProfilePart &part : profile_parts(subject_of(county))) {
        for (const std::vector<ReportCell> &row : part.table.rows) {
            // Each row has to be as long as the list of columns, also where the state's tables
            // leave columns out; a short row would put figures under the wrong heading.
            QCOMPARE(row.size(), part.table.columns.size());
            for (const ReportCell &cell : row) {
                QVERIFY2(!cell.said().isEmpty(), qPrintable(part.table.heading));
                // The text must be more than 8 characters longer than what is shown, so repeating
                // the figure is not enough: "898" needs at least 12 characters. An empty cell
                // needs at least 9, room for a reason and not just a dash.
                if (cell.number || cell.shown.isEmpty())
                    QVERIFY2(cell.said().size() > cell.shown.size() + 8,
                             qPrintable(part.table.heading + u": "_qs + cell.said()));
                // Copies write plain numbers: no true minus, no separator in a figure.
                QVERIFY(!cell.copied.contains(QChar(0x2212)));
                // Just figures are held to this. Cells of words keep their commas, such as "JEC,
                // published 2018" or a rank with its ties.
                if (cell.number)
                    QVERIFY2(!cell.copied.contains(u','), qPrintable(cell.copied));
            }
        }
    }
    // The exact wordings below are Alexander's; the other rows of data end here, with the general
    // checks done.
    if (county != u"Alexander")
        return;
    const ReportTable table = profile_part(subject_of(county), ProfileSection::households);
    // Rows run all, white, black, other races, so index 2 is black households. Index 3 is the
    // share, 4 and 5 the two ranks, and 6 the state's share.
    const std::vector<ReportCell> &black = table.rows.at(2);
    QCOMPARE(black.at(1).said(), u"898 black households, Alexander County, 2013–2017, survey figure"_qs);
    QCOMPARE(black.at(3).said(), u"36.9 % of Alexander County's households are black households"_qs);
    QCOMPARE(black.at(4).said(), u"rank 25 of 102 by number of black households"_qs);
    QCOMPARE(black.at(5).said(), u"rank 1 of 102 by share of black households"_qs);
    QCOMPARE(black.at(6).said(), u"13.8 % of Illinois's households are black households"_qs);
    // Whether a share is an estimate is said for the area it belongs to: Alexander's white count
    // is a reference figure, the state's an estimate, and this cell speaks of the state.
    QCOMPARE(table.rows.at(1).at(6).said(), u"76.0 % of Illinois's households are white households, an estimate"_qs);
}

// Runs one model through several tables under Qt's own checker, which watches the signals and the
// indexes at each change. The tables differ in size on purpose, so that the model has to announce
// rows and columns going away.
void TestProfile::modelPassesTheTester()
{
    // The model belongs to the test object and outlives this function, while the tester is a
    // local, so watching ends before the model does.
    auto *model = new PartModel(this);
    const QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->set_table(profile_part(county_named("Cook"), ProfileSection::neighbours));
    // Seven rows: Cook, its five neighbours and the state.
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(model->columnCount(), 9);
    // From seven rows down to four in the same model, where views holding indexes of the earlier
    // rows would be left with stale ones if the change were not announced.
    model->set_table(profile_part(county_named("Alexander"), ProfileSection::neighbours));
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(1, 5).data().toString(), u"32.8 %"_qs);
    QCOMPARE(model->index(1, 5).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    // On screen the heading is broken over two lines to keep its column narrow. The accessible
    // text is in one piece and adds the unit.
    QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), u"Black\nshare"_qs);
    QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::AccessibleTextRole).toString(), u"Black share (%)"_qs);
    // Now the columns shrink too, from nine to the four that the state's households have.
    model->set_table(profile_part(std::nullopt, ProfileSection::households));
    QCOMPARE(model->columnCount(), 4);
    // An empty table is valid input and leaves the model without rows.
    model->set_table({});
    QCOMPARE(model->rowCount(), 0);
}

// Copies the profile with its button and checks the HTML in two ways: counted as text, for the
// headings, captions and header cells, and read back through QTextDocument, for what a word
// processor would find in the cells.
void TestProfile::htmlCopyReadsBackAsTables()
{
    const ProfileWindowParts profile = open_on(u"Alexander"_qs);
    QTest::mouseClick(profile.view()->copy_profile_button(), Qt::LeftButton);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml());
    const QString html = copied->html();
    // A heading, a caption and a header cell for each column of each of the six tables.
    QCOMPARE(html.count(u"<h2>"_qs), 6);
    QCOMPARE(html.count(u"<caption>"_qs), 6);
    QVERIFY(html.contains(u"<h1>County profile: Alexander County, Illinois</h1>"_qs));
    QVERIFY(html.contains(u"<caption>Households by race of the householder, Alexander County, Illinois, ACS 5-year "
                          "2013–2017</caption>"_qs));
    // The columns of the six parts in order: households 7, neighbours 9, change 9, tenure 7,
    // indices 6 and modelled 9, 47 in all. A column added to a part has to be added here.
    QCOMPARE(html.count(u"<th scope=\"col\">"_qs), 7 + 9 + 9 + 7 + 6 + 9);
    QVERIFY(html.contains(u"Source: U.S. Census Bureau, American Community Survey 5-year estimates 2013–2017"_qs));
    QVERIFY(html.contains(u"Reuse: "_qs));

    const std::vector<std::vector<QStringList>> tables = html_tables(html);
    QCOMPARE(tables.size(), std::size_t(6));
    const std::vector<QStringList> &households = tables.front();
    // The unit stands in the header, as in "Share of households (%)", so that the cells below can
    // hold bare numbers.
    QCOMPARE(households.at(0), (QStringList{u"Group"_qs, u"Households"_qs, u"Origin"_qs, u"Share of households (%)"_qs,
                                            u"Rank by number"_qs, u"Rank by share"_qs, u"Illinois: share (%)"_qs}));
    QCOMPARE(households.at(3), (QStringList{u"Black households"_qs, u"898"_qs, u"survey figure"_qs, u"36.9"_qs,
                                            u"25 of 102"_qs, u"1 of 102"_qs, u"13.8"_qs}));
    const std::vector<QStringList> &neighbours = tables.at(1);
    // Index 3 because the header is 0, Alexander 1 and Pulaski 2. The thousands separators are
    // gone from the counts, and also from the bounds inside the last cell's text.
    QCOMPARE(neighbours.at(3),
             (QStringList{u"Union County"_qs, u"6686"_qs, u"6566"_qs, u"98.2"_qs, u"27"_qs, u"0.40"_qs, u"93"_qs,
                          u"1.4"_qs, u"estimate: white 6376 to 6600; other races 59 to 283"_qs}));
    const std::vector<QStringList> &change = tables.at(2);
    QCOMPARE(change.at(0).at(3), u"Change a year (%)"_qs);
    // Index 4 is the fourth group under the header. Just the first six cells are compared, up to
    // the upper bound. The minus is the plain hyphen here, so that a spreadsheet can read the cell
    // as a number.
    QCOMPARE(change.at(4).mid(0, 6),
             (QStringList{u"Other-races households"_qs, u"50"_qs, u"10"_qs, u"-18.2"_qs, u"-18.2"_qs, u"-18.2"_qs}));
    QCOMPARE(tables.at(4).size(), std::size_t(14)); // the thirteen indices under their header
    // The first modelled row is Alexander's white socializing. The first two cells name it, so
    // minutes, hours, money and growth start at 2, and $20,536 is copied as 20536.
    QCOMPARE(tables.at(5).at(1).mid(2, 4), (QStringList{u"98"_qs, u"2489.2"_qs, u"20536"_qs, u"-0.0723"_qs}));
}

// Checks the text copy line by line: one line per row, with tabs between the cells. Whole lines
// are looked for, so a missing or additional cell in a row makes its line fail.
void TestProfile::plainCopyHoldsPlainNumbers()
{
    const ProfileWindowParts profile = open_on(u"Cook"_qs);
    QTest::keyClick(profile.window, Qt::Key_C, Qt::ControlModifier); // Ctrl+C copies the profile too
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.front(), u"County profile: Cook County, Illinois"_qs);
    QVERIFY(lines.contains(u"Group\tHouseholds\tOrigin\tShare of households (%)\tRank by number\tRank by "
                           "share\tIllinois: share (%)"_qs));
    QVERIFY(lines.contains(u"Black households\t465032\tsurvey figure\t23.8\t1 of 102\t4 of 102\t13.8"_qs));
    QVERIFY(lines.contains(u"McHenry County\t110860\t105050\t94.8\t1054\t0.95\t4756\t4.3\treference figure"_qs));
    // A fall keeps its sign as a plain hyphen, and a rise loses the plus it has on screen: +1.7 %
    // becomes 1.7.
    QVERIFY(lines.contains(u"White households\t1220030\t1192408\t-0.3\t-1.5\t1.7\tderived: estimate\t-0.1\tits bounds "
                           "take in no change: these figures do not say which way it went"_qs));
    // The line ends in a tab because the note is empty. The empty cell is still written, so each
    // line of the table has the same number of columns.
    QVERIFY(lines.contains(u"Owning their home: all households\t1112383\t1956561\t56.9\t99 of 102\t66.1\t"_qs));
    // Commas within words are kept. They do no harm, since the cells are divided by tabs.
    QVERIFY(lines.contains(u"Non-religious non-profits\tJEC, published 2018\t4.2\tper 1,000\t75 of 102, tied with 1 "
                           "other county\thigher means more social capital"_qs));
    QVERIFY(!text.contains(QChar(0x2212)));
    // The text ends with a newline, so the split leaves an empty last piece, and the reuse line is
    // the one before it.
    QVERIFY(lines.back().isEmpty() && lines.at(lines.size() - 2).startsWith(u"Reuse: "_qs));
    // Beside the buttons, what was copied.
    QVERIFY(std::ranges::any_of(profile.view()->findChildren<QLabel *>(), [](const QLabel *label) {
        return label->text() == u"Copied the profile of Cook County, Illinois: 6 tables with their sources, as a "
                                "document and as plain numbers."_qs;
    }));
}

// Copies the picture with its button and looks at the pixels: large enough to stay sharp, enough
// different colours not to be blank, and dark writing where the title should be.
void TestProfile::imageCopyIsSharpAndNotBlank()
{
    const ProfileWindowParts profile = open_on(u"Alexander"_qs);
    QTest::mouseClick(profile.view()->copy_image_button(), Qt::LeftButton);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->formats().contains(u"image/png"_qs));
    const QByteArray png = copied->data(u"image/png"_qs);
    // The start of each PNG file. The escape ends after 89, because the P that follows is not a
    // hexadecimal digit.
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(png, "PNG");
    const QSize page = profile.view()->page()->size();
    // Twice the page's own size at least, with a title above and a legend below.
    QVERIFY2(image.width() >= 2 * page.width() && image.height() >= 2 * page.height(),
             qPrintable(u"%1 × %2 for a page of %3 × %4"_qs.arg(image.width())
                            .arg(image.height())
                            .arg(page.width())
                            .arg(page.height())));
    QSet<QRgb> colours;
    // Every seventh pixel both ways, about one in 49, is enough to tell a drawn page from an empty
    // one and keeps the test quick.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    // A blank picture would give a single colour. Smoothed letters alone bring several shades, so
    // more than 10 is a low bar for a drawn page.
    QVERIFY(colours.size() > 10);
    // The title's row, a margin down: dark text on the light page.
    int dark = 0;
    // The picture has at least twice the page's size, so twice the font's height is about one line
    // of text in its pixels. For a height of 16 the strip looked at runs from row 32 to row 63.
    const int margin = 2 * profile.view()->fontMetrics().height();
    for (int y = margin; y < margin + profile.view()->fontMetrics().height() * 2; ++y) {
        for (int x = 0; x < image.width() / 2; ++x)
            dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    // More than 100 dark pixels in the left half of that strip count as writing. The number found
    // is printed when the check fails.
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
}

// The same reuse line has to appear word for word in the About text, the figures help and both
// kinds of copy. Comparing them with the one reuse_line() returns keeps a change of terms from
// reaching just some of these places.
void TestProfile::reuseIsSaidInHelpAboutAndCopies()
{
    const QString reuse = reuse_line();
    // Each source's terms and the citation it asks for.
    for (const QString &words :
         {u"works of the US government in the public domain"_qs,
          u"“U.S. Census Bureau, American Community Survey 5-year estimates, tables B25003, B25003B, B25003H and "
          "B25003I, via Veltrane”"_qs,
          u"with ACS 5-year 2013–2017, table B25006"_qs,
          u"“U.S. Congress, Joint Economic Committee, Social Capital Project, The Geography of Social Capital in "
          "America, April 2018”"_qs,
          u"“Rupasingha, A., Goetz, S. J., & Freshwater, D. (2006, with updates). The production of social capital "
          "in US counties. Journal of Socio-Economics, 35, 83-101”"_qs,
          u"modelled by Veltrane from the households, not published by any of these"_qs})
        QVERIFY2(reuse.contains(words), qPrintable(words));
    // Reads HTML as plain text before the comparison. The line holds an ampersand, which HTML
    // writes as an entity, so a search in the raw HTML could miss a line that a reader sees
    // correctly.
    const auto plain = [](const QString &html) {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    };
    QVERIFY(plain(about_html()).contains(reuse));
    QVERIFY(plain(figures_help_html()).contains(reuse));
    const Report report = profile_report(county_named("Cook"));
    QCOMPARE(report.reuse, reuse);
    // Once through the report's own field above, then through each of the two writers, as the line
    // could be right in the report and still be left out of a copy.
    QVERIFY(report_text(report).contains(reuse));
    QVERIFY(plain(report_html(report)).contains(reuse));
}

// Follows the profile from not existing, through its menu command, to a second request by key. The
// second request must not make another window or disturb the first one.
void TestProfile::opensFromTheViewMenuAndItsKey()
{
    // Calling parts() builds the first window, so this shows that opening that one does not bring
    // a profile with it.
    QCOMPARE(parts().window, nullptr); // made on first use only
    const auto *bar = fixture().root.findChild<QMenuBar *>();
    const QList<QAction *> commands = bar->actions().front()->menu()->actions();
    // The count is checked before the command is taken by position, so a command added to this
    // menu fails here with a clear number.
    QCOMPARE(commands.size(), 4);
    QCOMPARE(commands.at(3)->text(), u"County &Profile"_qs);
    QCOMPARE(commands.at(3)->shortcut(), QKeySequence(u"Ctrl+I"_qs));

    commands.at(3)->trigger();
    // Looked up after the command has run; a ProfileWindowParts taken earlier would still hold the
    // null window.
    ProfileWindowParts profile = parts();
    QVERIFY(profile.window);
    // Waits for the window, as showing it may take a turn of the event loop.
    QTRY_VERIFY(profile.window->isVisible());
    // It is a window of its own and yet a child of the first one, so it is destroyed together with
    // it, and parts() can find it by searching below the first window.
    QVERIFY(profile.window->isWindow());
    QCOMPARE(profile.window->parentWidget(), &fixture().root);
    QCOMPARE(profile.window->windowTitle(), u"County Profile – Veltrane"_qs);
    // Before any look-up: Illinois as a whole.
    QCOMPARE(profile.window->subject(), ProfileSubject());
    QCOMPARE(profile.status()->text(), u"Showing Illinois as a whole"_qs);
    QCOMPARE(profile.view()->report().title, u"County profile: Illinois as a whole"_qs);
    // Its key, asked again: the same window, and the first window's grid as it was.
    QApplication::setActiveWindow(&fixture().root);
    // An action's shortcut answers, by default, when its own window is the active one. The profile
    // has just been opened, so the first window is made active before the key is sent.
    QTest::keyClick(&fixture().root, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(fixture().root.findChildren<ProfileWindow *>().size(), 1);
    // Still at its preferred size: the profile has not been put into the first window's layout and
    // has not stretched it.
    QCOMPARE(fixture().root.size(), fixture().root.sizeHint());
}

void TestProfile::showProfileOpensOnThePanelsCounty_data()
{
    // Row and column give the place of a widget in the first window's grid, as fixture().at()
    // takes them.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("county");
    // Cook's households and then Adams's hours are shown: a panel's menu shows its own county.
    QTest::newRow("households button") << 5 << 0 << u"Cook"_qs;
    QTest::newRow("cell: black households") << 7 << 1 << u"Cook"_qs;
    QTest::newRow("cell: other-races civic obligations hours") << 12 << 3 << u"Adams"_qs;
    // A panel never queried: the county last found.
    QTest::newRow("money button, no query yet") << 17 << 0 << u"Adams"_qs;
}

// Two look-ups leave different counties in different panels, which separates "the county this
// panel shows" from "the county last found". Each row then opens the context menu of one widget
// and expects the profile to open on that panel's county.
void TestProfile::showProfileOpensOnThePanelsCounty()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, county);
    // Cook has to be looked up first and Adams second: the panel never queried falls back to the
    // county last found, and the third row of data expects that to be Adams.
    fixture().type(u"Cook"_qs);
    fixture().press(5);
    fixture().type(u"Adams"_qs);
    fixture().press(9);
    QWidget *widget = fixture().at(row, column);
    // Show Profile beside Show Trend, last.
    WindowFixture::open_menu_by_key(widget);
    QMenu *menu = WindowFixture::open_menu_shown();
    QVERIFY(menu);
    // The position is checked as well as the text: Show Profile last, Show Trend just before it.
    QCOMPARE(menu->actions().back()->text(), u"Show Profile"_qs);
    QCOMPARE(menu->actions().at(menu->actions().size() - 2)->text(), u"Show Trend"_qs);
    // Closed without choosing anything, so that choose_from_menu below can open the menu itself.
    menu->close();

    QVERIFY(WindowFixture::choose_from_menu(widget, u"Show Profile"_qs));
    QVERIFY(parts().window);
    QTRY_VERIFY(parts().window->isVisible());
    QCOMPARE(parts().window->subject(), subject_of(county));
    // The profile's own entry is filled with the county's full name, so a person can see what a
    // new search would start from.
    QCOMPARE(parts().entry()->text(), county + u" County"_qs);
}

// Two ways to move an open profile: look-ups in the first window carry it along, and its own entry
// moves it without touching the first window. A look-up that finds nothing must leave it where it
// is.
void TestProfile::followsLookUpsAndFindsWithItsOwnEntry()
{
    const ProfileWindowParts profile = open_on(u"Adams"_qs);
    QCOMPARE(profile.window->subject(), subject_of(u"Adams"_qs));
    QCOMPARE(profile.status()->text(), u"Showing Adams County, Illinois"_qs);
    // A query that finds a county moves it; one that finds none leaves it.
    fixture().type(u"ford"_qs);
    // Part of a name is enough for the first window's look-up: "ford" leads to Crawford, and the
    // profile goes along without being opened again.
    fixture().press(9);
    QCOMPARE(profile.window->subject(), subject_of(u"Crawford"_qs));
    QCOMPARE(profile.view()->report().title, u"County profile: Crawford County, Illinois"_qs);
    fixture().type(u"saint clair"_qs);
    fixture().press(5);
    // Still Crawford, so a failed look-up neither empties the profile nor sends it back to the
    // state.
    QCOMPARE(profile.window->subject(), subject_of(u"Crawford"_qs));

    // Its own entry finds as the first window does: Henry, not McHenry; an empty entry, Illinois.
    const QStringList before = fixture().result_texts();
    // Henry comes before the empty entry on purpose: the second step then has to move from a
    // county to the state, which would prove nothing if the state were already shown.
    for (const auto &[typed, county] : {std::pair{u"Henry County"_qs, u"Henry"_qs}, std::pair{QString(), QString()}}) {
        profile.entry()->setFocus();
        // The old text is selected and deleted by keys, as a person would do it. For the second
        // pair this is what empties the entry, since typing an empty text adds nothing.
        QTest::keyClick(profile.entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(profile.entry(), Qt::Key_Delete);
        QTest::keyClicks(profile.entry(), typed);
        // An open list of suggestions could take the Return key for itself and fill in its own
        // choice. It is closed so that the typed text is what gets searched. With no list open
        // there is nothing to close.
        if (QWidget *suggestions = QApplication::activePopupWidget())
            suggestions->close();
        QTest::keyClick(profile.entry(), Qt::Key_Return);
        QTRY_COMPARE(profile.window->subject(), subject_of(county));
    }
    QCOMPARE(profile.status()->text(), u"Showing Illinois as a whole"_qs);
    QCOMPARE(fixture().result_texts(), before); // the first window is left as it was
}

// Covers what a person without a mouse or a screen needs: headings that are announced as headings,
// a description of the whole, a Tab order that passes each part once, and arrow keys within a
// table.
void TestProfile::headingsAndKeyboard()
{
    const ProfileWindowParts profile = open_on(u"Alexander"_qs);
    // Headings are told to screen readers as headings: the title and one per part.
    QStringList headings;
    // The labels are searched by their accessible role and not by their look. Hidden ones are left
    // out, as a part that is not shown must not be announced.
    for (QLabel *label : profile.view()->findChildren<QLabel *>()) {
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(label);
        // The interface may be null for a label, so that is tested before its role is asked for.
        if (said != nullptr && said->role() == QAccessible::Heading && label->isVisibleTo(profile.window))
            headings << said->text(QAccessible::Name);
    }
    QCOMPARE(
        headings,
        (QStringList{u"County profile: Alexander County, Illinois"_qs,
                     u"Households by race of the householder, 2013–2017"_qs, u"Beside its neighbours, 2013–2017"_qs,
                     u"Change of households, 2005–2009 to 2013–2017"_qs,
                     u"Hispanic or Latino householders and homeowners, 2013–2017"_qs,
                     u"County indices of social capital"_qs, u"Modelled: hours, growth rates and money values"_qs}));
    // The whole described in words.
    QVERIFY(profile.view()->accessibleDescription().startsWith(u"Alexander County has 2,432 households"_qs));

    // Tab from the entry: the sentences, each table in turn, the two copy buttons.
    QCOMPARE(QApplication::focusWidget(), profile.entry());
    // The names are gathered in the order in which Tab reaches them, starting from the entry, so
    // the order is tested along with the names.
    QStringList reached;
    // Nine steps: the sentences, six tables and two buttons. A part added to the page needs one
    // more step and one more expected name.
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The sentences and the tables are known by their accessible names. A widget without one
        // is taken to be a push button and known by its text, in which the & that marks the access
        // key is still present.
        reached << (focus->accessibleName().isEmpty() ? qobject_cast<QPushButton *>(focus)->text()
                                                      : focus->accessibleName());
    }
    QCOMPARE(reached,
             (QStringList{u"In brief"_qs, u"Households by race of the householder, 2013–2017"_qs,
                          u"Beside its neighbours, 2013–2017"_qs, u"Change of households, 2005–2009 to 2013–2017"_qs,
                          u"Hispanic or Latino householders and homeowners, 2013–2017"_qs,
                          u"County indices of social capital"_qs, u"Modelled: hours, growth rates and money values"_qs,
                          u"Copy &Profile"_qs, u"Copy &Image"_qs}));
    // The last table, far down the page, was scrolled into view when Tab reached it.
    const auto *scroll = profile.view()->findChild<QScrollArea *>();
    // A value above 0 means the page has moved down from its top, where it stood while the entry
    // had the focus.
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    // Within a table the arrow keys move, from row to row.
    PartTable *table = profile.table(u"Beside its neighbours"_qs);
    // The focus is set directly, without counting Tab steps. On arrival the first row is the
    // current one, so there is a place to move from.
    table->setFocus();
    QCOMPARE(table->currentIndex().row(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    // Row 1 is the first neighbour. Its first cell is read through the accessible text, the one a
    // screen reader gets.
    QCOMPARE(table->currentIndex().siblingAtColumn(0).data(Qt::AccessibleTextRole).toString(), u"Pulaski County"_qs);
}

void TestProfile::pageFitsTheWindow()
{
    // Every table whole in the window, no scroll bar sideways, the window no larger than the screen.
    // Opened on a county, then on others.
    const ProfileWindowParts profile = open_on(u"Kane"_qs);
    // The scroll area holds the page. Its viewport is the part that can be seen, so the page must
    // be no wider than that.
    const auto *scroll = profile.view()->findChild<QScrollArea *>();
    // The tables change size from county to county, with Cook's long figures and seven rows beside
    // Alexander's four. Going back to Kane and on again shows that the fit does not depend on
    // which county the window opened with.
    for (const QString &county : {u"Cook"_qs, u"Kane"_qs, u"Alexander"_qs, u"LaSalle"_qs}) {
        profile.window->show_county(county_named(county.toStdString()));
        // Changing the county leaves layout work waiting in the event loop. It has to run before
        // the sizes below are read, or they could still be those of the previous county.
        QCoreApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll to sideways, whether or not a bar is
        // drawn.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(profile.view()->page()->width() <= scroll->viewport()->width());
        // frameGeometry counts the window's border and availableSize leaves out the space the
        // desktop keeps for itself, so this is the real room on the screen.
        QVERIFY(profile.window->frameGeometry().width() <= profile.window->screen()->availableSize().width());
        // Each cell's text fits its cell, on as many lines as it wraps to.
        for (PartTable *table : profile.window->findChildren<PartTable *>()) {
            // Tables that are not shown for this county are passed over, since their cells need
            // not have been laid out.
            if (!table->isVisibleTo(profile.window))
                continue;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                for (int column = 0; column < table->model()->columnCount(); ++column) {
                    const QString text = table->model()->index(row, column).data().toString();
                    const QRect room = table->visualRect(table->model()->index(row, column));
                    // Measures the text as it would wrap in the cell's width less 6 pixels for the
                    // space at its sides. The height of 10,000 is merely more than a text here
                    // should need, so the result is the height the wrapped text asks for.
                    const QRect needed = table->fontMetrics().boundingRect(QRect(0, 0, room.width() - 6, 10'000),
                                                                           Qt::TextWordWrap, text);
                    // The cell's text is the failure message, which points to the column that is
                    // too narrow or the row that is too low.
                    QVERIFY2(needed.height() <= room.height(), qPrintable(text));
                }
            }
        }
    }
}

// Supplies the main function, which sets up the application the windows need and runs the tests of
// this class. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestProfile)
#include "test_profile.moc"
