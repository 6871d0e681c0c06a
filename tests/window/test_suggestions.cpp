// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Suggestions while typing: which counties a typed text offers, and how the
// list behaves in the window without changing what a query finds.
#include "county_suggestions.h"
#include "county_table.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>

#include <memory>
#include <optional>

namespace {

// Runs loose_matches on the raw bytes and turns the indices it returns into short names, in the
// order they come. looseMatching compares whole lists, so it checks the order and the count as
// well as the names.
QStringList offered(const QByteArray &typed)
{
    QStringList names;
    for (const std::size_t i : loose_matches(std::string_view(typed.constData(), std::size_t(typed.size()))))
        names << QString::fromLatin1(geo.at(i).data(), qsizetype(geo.at(i).size())).chopped(17); // " County, Illinois"
    return names;
}

// The county a misspelt text is taken for, by its name without " County, Illinois"; empty for none.
QString meant(const QByteArray &typed)
{
    const std::optional<std::size_t> county =
        near_spelling(std::string_view(typed.constData(), std::size_t(typed.size())));
    return county ? QString::fromLatin1(geo.at(*county).data(), qsizetype(geo.at(*county).size())).chopped(17)
                  : QString();
}

} // namespace

// The first two tests call the matching functions directly, with the _data slots supplying their
// rows; the others send keys and clicks to a real window and look at the entry, its list and the
// result cells.
class TestSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void looseMatching_data();
    void looseMatching();
    void nearSpelling_data();
    void nearSpelling();

    // Qt Test runs init before a test's every data row and cleanup after it, so no text, open list
    // or query result carries over from one row to the next.
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }
    void typingOffersAndPickingFillsIn();
    void listNeverChangesWhatAButtonFinds_data();
    void listNeverChangesWhatAButtonFinds();
    void returnAndTabWithTheListOpen();
    void initialTextIsReplacedByTyping();
    void pickedNameShowsWholeAndFindsItsCounty_data();
    void pickedNameShowsWholeAndFindsItsCounty();
    void listClosesWhenNothingMatches();

private:
    // The popup belongs to the completer found under the entry and outlasts its own closing, so a
    // test can still ask it whether it is visible. The entry must have a completer, since the
    // pointer is used unchecked.
    QAbstractItemView *list() const { return window->entry()->findChild<QCompleter *>()->popup(); }
    // Sends the keys to the entry without clearing it first: they replace a selection, or else go
    // in at the cursor, as when "x" after "Cook" gives "Cookx".
    void type_keys(const QString &text) const { QTest::keyClicks(window->entry(), text); }

    std::unique_ptr<WindowFixture> window;
};

void TestSuggestions::looseMatching_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QStringList>("counties");
    const auto one = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
    QTest::newRow("case") << QByteArray("champaign") << one("Champaign");
    QTest::newRow("surrounding blanks") << QByteArray("  Champaign  ") << one("Champaign");
    QTest::newRow("pasted with a tab") << QByteArray("cook\t") << one("Cook");
    QTest::newRow("pasted with a newline") << QByteArray("Cook\n") << one("Cook");
    QTest::newRow("space inside") << QByteArray("la salle") << one("LaSalle");
    QTest::newRow("De Kalb") << QByteArray("De Kalb") << one("DeKalb");
    QTest::newRow("du page") << QByteArray("du page") << one("DuPage");
    QTest::newRow("dewitt") << QByteArray("dewitt") << one("De Witt");
    QTest::newRow("Saint for St.") << QByteArray("saint clair") << one("St. Clair");
    QTest::newRow("St without its stop") << QByteArray("St Clair") << one("St. Clair");
    QTest::newRow("Mclean") << QByteArray("Mclean") << one("McLean");
    QTest::newRow("Mac for Mc") << QByteArray("maclean") << one("McLean");
    QTest::newRow("Mac and Mc alike") << QByteArray("mac")
                                      << QStringList{QStringLiteral("McDonough"), QStringLiteral("McHenry"),
                                                     QStringLiteral("McLean"), QStringLiteral("Macon"),
                                                     QStringLiteral("Macoupin")};
    QTest::newRow("Mc for Mac") << QByteArray("mc")
                                << QStringList{QStringLiteral("McDonough"), QStringLiteral("McHenry"),
                                               QStringLiteral("McLean"), QStringLiteral("Macon"),
                                               QStringLiteral("Macoupin")};
    // One letter more than "mac" drops the three Mc names: after the Mac or Mc, the text goes on
    // with "o", where they have D, H and L.
    QTest::newRow("on the way to Macon") << QByteArray("maco")
                                         << QStringList{QStringLiteral("Macon"), QStringLiteral("Macoupin")};
    QTest::newRow("inside names, table order")
        << QByteArray("henry") << QStringList{QStringLiteral("Henry"), QStringLiteral("McHenry")};
    QTest::newRow("with county and state") << QByteArray("lake county, illinois") << one("Lake");
    // A slip gets no offer here, though nearSpelling takes the same kind of text for a county: the
    // list holds loose matches only.
    QTest::newRow("misspelt") << QByteArray("Champaing") << QStringList{};
    QTest::newRow("nothing like a county") << QByteArray("zzz") << QStringList{};
    QTest::newRow("empty") << QByteArray("") << QStringList{};
    // With its blanks and stops ignored this text is as good as empty, and must offer nothing. An
    // empty text is contained in every name, so a plain search would offer the whole table.
    QTest::newRow("blanks and stops only") << QByteArray(" .\t. ") << QStringList{};
    QTest::newRow("beyond ASCII") << QByteArray("Cöok") << QStringList{};
}

void TestSuggestions::looseMatching()
{
    QFETCH(QByteArray, typed);
    QFETCH(QStringList, counties);
    QCOMPARE(offered(typed), counties);
}

void TestSuggestions::nearSpelling_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QString>("county"); // empty: none
    QTest::newRow("a letter left out") << QByteArray("Cok") << u"Cook"_qs;
    QTest::newRow("a letter changed, with County") << QByteArray("Cokk County") << u"Cook"_qs;
    QTest::newRow("two added") << QByteArray("Cooook") << u"Cook"_qs;
    // "Cokkk" becomes "Cook" by changing one k to o and dropping another, two slips, which a text
    // of five letters may have. "Ckkk" in the next row also needs two, but has only four letters
    // and gets no guess.
    QTest::newRow("two slips in five letters") << QByteArray("Cokkk") << u"Cook"_qs;
    QTest::newRow("but only one in four") << QByteArray("Ckkk") << QString();
    QTest::newRow("Champain") << QByteArray("Champain") << u"Champaign"_qs;
    QTest::newRow("two letters swapped") << QByteArray("Champaing") << u"Champaign"_qs;
    // Four letters allow one slip, so this row passes only if swapping n and o counts as one;
    // counted as two changed letters it would be refused.
    QTest::newRow("a swap is one slip") << QByteArray("Bnod") << u"Bond"_qs;
    QTest::newRow("Winebago") << QByteArray("Winebago") << u"Winnebago"_qs;
    QTest::newRow("Peorai") << QByteArray("Peorai") << u"Peoria"_qs;
    QTest::newRow("Madisn County") << QByteArray("Madisn County") << u"Madison"_qs;
    QTest::newRow("with the state") << QByteArray("madisn county, illinois") << u"Madison"_qs;
    QTest::newRow("Saint for St., and a slip") << QByteArray("Sant Clair") << u"St. Clair"_qs;
    QTest::newRow("Mc and a swap") << QByteArray("Mclaen") << u"McLean"_qs;
    // The text is held against the beginning of a name too: "Rck Isl" is one letter short of "Rock
    // Isl", while the whole of "Rock Island" is four letters longer.
    QTest::newRow("the beginning, with slips") << QByteArray("Rck Isl") << u"Rock Island"_qs;
    QTest::newRow("nothing like a county") << QByteArray("xyz") << QString();
    QTest::newRow("nothing like one, with County") << QByteArray("Qwerty County") << QString();
    QTest::newRow("Atlantis") << QByteArray("Atlantis") << QString();
    QTest::newRow("too short to tell") << QByteArray("zz") << QString();
    // Adding one e would give Lee, but two letters are too few for a guess; three, as in "Cok",
    // are enough.
    QTest::newRow("too short, though a slip from Lee") << QByteArray("Le") << QString();
    QTest::newRow("County alone") << QByteArray("County") << QString();
    QTest::newRow("empty") << QByteArray("") << QString();
    // One slip from two counties alike: no guess.
    QTest::newRow("Clak: Clark or Clay") << QByteArray("Clak") << QString();
    // Changing the last b to n gives the start of Bond, and changing it to o gives the start of
    // Boone.
    QTest::newRow("Bob: the beginning of Bond or Boone") << QByteArray("Bob") << QString();
}

void TestSuggestions::nearSpelling()
{
    QFETCH(QByteArray, typed);
    QFETCH(QString, county);
    QCOMPARE(meant(typed), county);
}

void TestSuggestions::typingOffersAndPickingFillsIn()
{
    type_keys(QStringLiteral("saint clair"));
    // The list may open only after the event loop has run, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(list()->isVisible());
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(list()->model()->index(0, 0).data().toString(), QStringLiteral("St. Clair County, Illinois"));
    QCOMPARE(window->entry()->text(), QStringLiteral("saint clair")); // offering changes nothing

    // While the list is open, the keys go to it and not to the entry, as a popup takes the
    // keyboard.
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(window->entry()->text(), QStringLiteral("saint clair")); // nor does moving through the list
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(window->entry()->text(), QStringLiteral("St. Clair County")); // as much of its name as shows whole
    QVERIFY(!list()->isVisible());
    // Thirty empty strings are the grid before any query, so one filled cell would fail this.
    QCOMPARE(window->result_texts(), QStringList(30)); // Return picked; it ran no query

    window->press(5);
    // The entry now reads "St. Clair County", which is neither what was typed nor the full stored
    // name, yet the button must find the same row as a direct look-up.
    QCOMPARE(window->cell(6, 1)->text(), QString::fromLatin1(cty_find("St. Clair")->at(1)));

    // By mouse, too.
    window->type(QStringLiteral("mclean"));
    QTRY_VERIFY(list()->isVisible());
    // The rows are drawn in the viewport and visualRect gives its coordinates, so the click has to
    // go there and not to the list itself.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualRect(list()->model()->index(0, 0)).center());
    QCOMPARE(window->entry()->text(), QStringLiteral("McLean County"));
}

void TestSuggestions::listNeverChangesWhatAButtonFinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // the white households shown; empty: none found
    QTest::newRow("exact text, list open") << QStringLiteral("Adams") << QStringLiteral("26035");
    // The list offers Cook for this text, but the button looks up what was typed, and that look-up
    // is stricter than the list.
    QTest::newRow("loose text finds nothing") << QStringLiteral("cook") << QString();
    QTest::newRow("inside a name") << QStringLiteral("Henry") << QStringLiteral("19277");
}

void TestSuggestions::listNeverChangesWhatAButtonFinds()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    window->type(typed);
    QTRY_VERIFY(list()->isVisible());
    // A click on the button while the list is open closes the list and presses it.
    const QPoint centre = window->button(5)->rect().center();
    // The click goes to the top-level window, in its coordinates, so that Qt deals with the open
    // popup as it does for a real mouse. Sent straight to the button, it would bypass the popup
    // and prove nothing about it.
    QTest::mouseClick(window->root.windowHandle(), Qt::LeftButton, {}, window->button(5)->mapTo(&window->root, centre));
    QTRY_VERIFY(!list()->isVisible());
    QCOMPARE(window->entry()->text(), typed);
    QCOMPARE(window->cell(6, 1)->text(), found);
}

void TestSuggestions::returnAndTabWithTheListOpen()
{
    window->type(QStringLiteral("Cook"));
    QTRY_VERIFY(list()->isVisible());
    QTest::keyClick(list(), Qt::Key_Return); // picks the highlighted, first suggestion
    QVERIFY(!list()->isVisible());
    QCOMPARE(window->entry()->text(), QStringLiteral("Cook County"));
    QCOMPARE(window->result_texts(), QStringList(30)); // and runs no query

    window->type(QStringLiteral("Cook"));
    QTRY_VERIFY(list()->isVisible());
    // Tab, unlike Return, picks nothing: the list closes, the typed "Cook" stays, and the focus
    // moves on to the button, where Space then runs the query.
    QTest::keyClick(list(), Qt::Key_Tab);
    QTRY_VERIFY(window->button(5)->hasFocus());
    QVERIFY(!list()->isVisible());
    QCOMPARE(window->entry()->text(), QStringLiteral("Cook"));
    QTest::keyClick(window->button(5), Qt::Key_Space);
    QCOMPARE(window->cell(6, 1)->text(), QStringLiteral("1192408"));
}

void TestSuggestions::initialTextIsReplacedByTyping()
{
    // The starting text is selected as a whole, which is why the first key typed replaces it;
    // without the selection the result would hold both texts.
    QCOMPARE(window->entry()->selectedText(), QStringLiteral("County"));
    QTest::keyClicks(window->entry(), QStringLiteral("Lake"));
    QCOMPARE(window->entry()->text(), QStringLiteral("Lake"));
}

void TestSuggestions::pickedNameShowsWholeAndFindsItsCounty_data()
{
    QTest::addColumn<int>("county");
    // newRow reads the name up to its terminating null, so the stored names must have one. The
    // index is passed as an int to match the column's type.
    for (std::size_t i = 0; i < county_count; ++i)
        QTest::newRow(geo.at(i).data()) << int(i);
}

void TestSuggestions::pickedNameShowsWholeAndFindsItsCounty()
{
    QFETCH(int, county);
    const QString stored = QString::fromLatin1(geo.at(std::size_t(county)).data());
    // Offered by its own short name, and picked from the list.
    window->type(stored.chopped(17)); // " County, Illinois"
    QTRY_VERIFY(list()->isVisible());
    // A short name can offer several counties, as "Henry" offers McHenry too, so the wanted row is
    // found by its full stored name and made current before Return picks it.
    const QModelIndexList rows =
        list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, stored, 1, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    list()->setCurrentIndex(rows.front());
    QTest::keyClick(list(), Qt::Key_Return);

    QLineEdit *entry = window->entry();
    const QString picked = entry->text();
    QVERIFY2(stored.startsWith(picked), qPrintable(picked));
    const QByteArray typed = picked.toLatin1();
    // Compares addresses, not figures: the shortened name must lead to this very row of dat.
    // County rows start at first_county_row and follow the order of geo.
    QCOMPARE(cty_find(std::string_view(typed.constData(), std::size_t(typed.size()))),
             &dat.at(first_county_row + std::size_t(county)));
    // Whole: the line edit did not scroll to show its end (the cursor's
    // distance from the start is the whole text's width).
    const auto cursor_x = [entry] {
        entry->repaint(); // the line edit scrolls its text as it paints
        return entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    // The end is measured first, while the cursor still stands where the pick left it. A text too
    // wide for the entry would be scrolled here and back again at position 0, making the distance
    // shorter than the text's width.
    const int end = cursor_x();
    entry->setCursorPosition(0);
    const int start = cursor_x();
    QCOMPARE(end - start, entry->fontMetrics().horizontalAdvance(picked));
}

void TestSuggestions::listClosesWhenNothingMatches()
{
    window->type(QStringLiteral("Cook"));
    QTRY_VERIFY(list()->isVisible());
    type_keys(QStringLiteral("x"));
    QTRY_VERIFY(!list()->isVisible());
    QCOMPARE(window->entry()->text(), QStringLiteral("Cookx"));
    // And offers again once the text matches.
    QTest::keyClick(window->entry(), Qt::Key_Backspace);
    QTRY_VERIFY(list()->isVisible());
    QCOMPARE(list()->model()->rowCount(), 1);
}

QTEST_MAIN(TestSuggestions)
#include "test_suggestions.moc"
