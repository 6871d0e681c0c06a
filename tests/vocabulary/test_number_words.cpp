// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// How numbers are written: on screen grouped, with the true minus; in a copy
// plain; a sign only where a number does not round to 0, but for a limit. And
// a county's standing among the counties, its ties said.
#include "number_words.h"
#include "rank_words.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

// Feeds numbers and standings to the formatting functions and compares the text that comes back,
// character for character. QTest runs each slot ending in _data first, and the slot of the same
// name without the ending then runs once for each row laid down there, fetching the columns by
// name. A column's name and type must therefore agree in both slots. Rows share no state, so their
// order does not matter.
class TestNumberWords : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
    void yearlyPercent_data();
    void yearlyPercent();
    void copied_data();
    void copied();
    void percentNumber_data();
    void percentNumber();
    void standing_data();
    void standing();
};

namespace {

// Picks the function a row of shown_data() is meant for. It travels through the table as an int
// and is cast back in shown().
enum class Kind { shown, signed_change, limit, percent };

} // namespace

void TestNumberWords::shown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Taking the value as a double lets a row give a whole number such as 1192408. Streamed
    // directly it would be an int, which does not match the type of the column.
    const auto row = [](const char *name, Kind kind, double value, int decimals, const QString &text) {
        QTest::newRow(name) << int(kind) << value << decimals << text;
    };
    row("grouped by thousands", Kind::shown, 1192408, 0, u"1,192,408"_s);
    row("fixed decimals", Kind::shown, 2.5, 2, u"2.50"_s);
    row("true minus", Kind::shown, -0.052434, 4, u"\u22120.0524"_s);
    row("negative, grouped", Kind::shown, -12345.6, 1, u"\u221212,345.6"_s);
    // −0.004 to two decimals is 0.00, and a minus before it would claim a fall that the digits do
    // not show. limit_number() differs on purpose: there −0.0035 reads −0.00.
    row("what rounds to 0 has no sign", Kind::shown, -0.004, 2, u"0.00"_s);
    row("change, growth", Kind::signed_change, 0.0123, 4, u"+0.0123"_s);
    row("change, decline", Kind::signed_change, -0.0524, 4, u"\u22120.0524"_s);
    // 0.00001 is a growth, but to four decimals nothing of it is left, so the plus goes too.
    row("change rounding to none", Kind::signed_change, 0.00001, 4, u"0.0000"_s);
    row("change of none", Kind::signed_change, 0, 2, u"0.00"_s);
    // An interval's limit just below 0 must not read as 0 beside "no clear relation".
    row("limit just below 0 keeps its sign", Kind::limit, -0.0035, 2, u"\u22120.00"_s);
    row("limit at 0", Kind::limit, 0, 2, u"0.00"_s);
    row("positive limit, no plus", Kind::limit, 0.3841, 2, u"0.38"_s);
    // 1366 ⁄ 3603 = 0.3791, shown as 37.9 %. The 0 for decimals only fills the column:
    // percent_text() takes no such argument and chooses the decimals itself.
    row("share", Kind::percent, 1366.0 / 3603, 0, u"37.9 %"_s);
    // 0.056 per cent would be 0.1 with one decimal, so a share this small gets two: 0.06.
    row("share below 1 %", Kind::percent, 0.00056, 0, u"0.06 %"_s);
    row("whole share", Kind::percent, 1, 0, u"100.0 %"_s);
    row("no share", Kind::percent, 0, 0, u"0.00 %"_s);
}

void TestNumberWords::shown()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    switch (Kind(kind)) {
    case Kind::shown: QCOMPARE(shown_number(value, decimals), text); break;
    case Kind::signed_change: QCOMPARE(signed_number(value, decimals), text); break;
    case Kind::limit: QCOMPARE(limit_number(value, decimals), text); break;
    case Kind::percent: QCOMPARE(percent_text(value), text); break;
    }
}

void TestNumberWords::yearlyPercent_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("size");   // for a sentence that says which way
    QTest::addColumn<QString>("copied"); // as a copy writes it
    // (e^rate − 1) × 100, worked by hand.
    QTest::newRow("a decline, with the true minus")
        << std::log(1 - 0.0212) << u"\u22122.1 %"_s << u"2.1 %"_s << u"-2.1"_s;
    QTest::newRow("growth, signed") << std::log(1.1234) << u"+12.3 %"_s << u"12.3 %"_s << u"12.3"_s;
    // e^−2.23 = 0.1075, a fall of 89.2 per cent. Reading the rate itself as per cent would give an
    // impossible −223.
    QTest::newRow("steep: not the rate in per cent") << -2.23 << u"\u221289.2 %"_s << u"89.2 %"_s << u"-89.2"_s;
    // 0.04 per cent would read 0.0 with one decimal, so a second one is given. A rate of exactly 0
    // keeps to one.
    QTest::newRow("too little for one decimal") << std::log(1.0004) << u"+0.04 %"_s << u"0.04 %"_s << u"0.04"_s;
    QTest::newRow("no change") << 0.0 << u"0.0 %"_s << u"0.0 %"_s << u"0.0"_s;
    // e^−0.052434 = 0.9489, so −5.1 and not the −5.2 that the bare rate suggests.
    QTest::newRow("Alexander's black households") << -0.052434 << u"\u22125.1 %"_s << u"5.1 %"_s << u"-5.1"_s;
}

void TestNumberWords::yearlyPercent()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QFETCH(QString, size);
    QFETCH(QString, copied);
    QCOMPARE(yearly_percent(rate), text);
    QCOMPARE(yearly_percent_size(rate), size);
    QCOMPARE(yearly_number(rate), copied);
}

void TestNumberWords::copied_data()
{
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<int>("decimals"); // -1: plain_number
    QTest::addColumn<QString>("text");
    // The −1 is no number of decimals but the mark that sends the row to plain_number() in
    // copied().
    const auto plain = [](const char *name, std::optional<double> value, const QString &text) {
        QTest::newRow(name) << value << -1 << text;
    };
    plain("whole, no separators", 16067700.0, u"16067700"_s);
    // The value has sixteen significant digits. Rounding to fifteen drops the last 1, and the
    // zeros left behind it are not written.
    plain("fifteen significant digits", -0.05243419300000001, u"-0.052434193"_s);
    plain("none", std::nullopt, u"NA"_s);
    plain("not finite", std::numeric_limits<double>::infinity(), u"NA"_s);
    QTest::newRow("fixed, ASCII minus") << std::optional(-0.052434) << 4 << u"-0.0524"_s;
    QTest::newRow("fixed, no sign on none") << std::optional(-0.00001) << 4 << u"0.0000"_s;
    QTest::newRow("fixed, no separators") << std::optional(1234567.891) << 1 << u"1234567.9"_s;
}

void TestNumberWords::copied()
{
    QFETCH(std::optional<double>, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // value() throws on an empty optional, so a row with fixed decimals has to hold a number. Only
    // plain_number() is given the missing one.
    QCOMPARE(decimals < 0 ? plain_number(value) : fixed_number(value.value(), decimals), text);
}

void TestNumberWords::percentNumber_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    // The decimals percent_text shows, as a copy writes them.
    QTest::newRow("share") << 1366.0 / 3603 << u"37.9"_s;
    QTest::newRow("share below 1 %") << 0.00056 << u"0.06"_s;
    QTest::newRow("whole share") << 1.0 << u"100.0"_s;
    QTest::newRow("no share") << 0.0 << u"0.00"_s;
}

void TestNumberWords::percentNumber()
{
    QFETCH(double, share);
    QFETCH(QString, text);
    QCOMPARE(percent_number(share), text);
}

void TestNumberWords::standing_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("ranked");
    QTest::addColumn<int>("tied");
    QTest::addColumn<QString>("text");
    QTest::newRow("alone") << 34 << 102 << 0 << u"34 of 102"_s;
    QTest::newRow("tied with one") << 34 << 102 << 1 << u"34 of 102, tied with 1 other county"_s;
    QTest::newRow("tied with eleven") << 91 << 102 << 11 << u"91 of 102, tied with 11 other counties"_s;
    // The second number is how many counties are ranked, which can be smaller than the 102 of the
    // rows above.
    QTest::newRow("of the counties with a figure") << 28 << 90 << 0 << u"28 of 90"_s;
}

void TestNumberWords::standing()
{
    QFETCH(int, rank);
    QFETCH(int, ranked);
    QFETCH(int, tied);
    QFETCH(QString, text);
    // The braces fill the standing by position, and since the three are ints a swapped pair would
    // still compile.
    QCOMPARE(standing_text({rank, ranked, tied}), text);
    QCOMPARE(rank_text({rank, ranked, tied}), u"rank "_s + text);
}

QTEST_APPLESS_MAIN(TestNumberWords)
#include "test_number_words.moc"
