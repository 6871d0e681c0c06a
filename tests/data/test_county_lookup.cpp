// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// cty_find: typed text to the first county row whose name contains it.
#include "county_table.h"
#include "string_view_printing.h"

#include <QTest>

using namespace std::string_view_literals;

// Feeds typed text to cty_find and checks the row that comes back. The data slot pairs a text with
// the full name of the county expected, and an empty name stands for no match. The expected names
// show the rules: matching is by substring, case and spaces count, the earliest row in table order
// wins, and the code and unit rows at the top of the table are not searched.
class TestCountyLookup : public QObject
{
    Q_OBJECT

private slots:
    void finds_data();
    void finds();
};

void TestCountyLookup::finds_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("county"); // empty: no county
    const QByteArray adams = "Adams County, Illinois";
    QTest::newRow("full county") << QByteArray("Adams County") << adams;
    QTest::newRow("name alone") << QByteArray("Adams") << adams;
    QTest::newRow("whole stored name") << QByteArray("Adams County, Illinois") << adams;
    QTest::newRow("inside a name") << QByteArray("ams Coun") << adams;
    // Empty text is contained in any name, so the first county row wins.
    QTest::newRow("empty text") << QByteArray("") << adams;
    QTest::newRow("initial entry text") << QByteArray("County") << adams;
    QTest::newRow("state") << QByteArray("Illinois") << adams;
    // "McHenry County" contains "Henry County" too; Henry is returned because its row comes first.
    QTest::newRow("Henry before McHenry") << QByteArray("Henry County") << QByteArray("Henry County, Illinois");
    QTest::newRow("McHenry") << QByteArray("McHenry") << QByteArray("McHenry County, Illinois");
    QTest::newRow("Mc filed as Mac") << QByteArray("Mc") << QByteArray("McDonough County, Illinois");
    QTest::newRow("Will, not Williamson") << QByteArray("Will") << QByteArray("Will County, Illinois");
    QTest::newRow("Williamson") << QByteArray("Williamson") << QByteArray("Williamson County, Illinois");
    QTest::newRow("White, not Whiteside") << QByteArray("White") << QByteArray("White County, Illinois");
    QTest::newRow("St. Clair") << QByteArray("St. Clair") << QByteArray("St. Clair County, Illinois");
    QTest::newRow("last county") << QByteArray("Woodford County") << QByteArray("Woodford County, Illinois");
    QTest::newRow("case differs") << QByteArray("adams county") << QByteArray();
    QTest::newRow("leading space") << QByteArray(" Adams County") << QByteArray();
    QTest::newRow("trailing space") << QByteArray("Adams County, Illinois ") << QByteArray();
    QTest::newRow("De Kalb") << QByteArray("De Kalb") << QByteArray();
    QTest::newRow("Dewitt") << QByteArray("Dewitt") << QByteArray();
    QTest::newRow("La Salle") << QByteArray("La Salle") << QByteArray();
    QTest::newRow("St Clair") << QByteArray("St Clair") << QByteArray();
    QTest::newRow("non-ASCII") << QByteArray("Adams Count\xc3\xbd") << QByteArray();
    // The explicit length 6 keeps the NUL as part of the text. Without it the array would end at
    // "Adams" and match.
    QTest::newRow("embedded NUL") << QByteArray("Adams\0", 6) << QByteArray();
    QTest::newRow("code row text") << QByteArray("Geography") << QByteArray();
    QTest::newRow("unit row text") << QByteArray("White (Hrs)") << QByteArray();
    QTest::newRow("longer than any name") << QByteArray(200, 'A') << QByteArray();
}

void TestCountyLookup::finds()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, county);
    // Built from pointer and size, so an embedded NUL reaches cty_find instead of cutting the text
    // short.
    const CountyRow *row = cty_find(std::string_view(typed.constData(), std::size_t(typed.size())));
    if (county.isEmpty()) {
        QCOMPARE(row, nullptr);
        return;
    }
    // Must come before the dereference below: QVERIFY leaves the slot when row is null.
    QVERIFY(row);
    QCOMPARE((*row)[0], std::string_view(county.constData(), std::size_t(county.size())));
    // The row itself, not a copy.
    QVERIFY(row >= &dat[first_county_row] && row <= &dat.back());
}

QTEST_APPLESS_MAIN(TestCountyLookup)
#include "test_county_lookup.moc"
