// The built-in table against the rules its columns obey.
#include "county_table.h"
#include "string_view_printing.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

QString text(std::string_view cell)
{
    return QString::fromLatin1(cell.data(), qsizetype(cell.size()));
}

// "9,563" -> 9563, "2489.2" -> 2489.2
double number(std::string_view cell)
{
    // Text that isn't a number, such as "NA", comes out as 0, so a caller has to tell such cells
    // apart first.
    return text(cell).remove(u',').toDouble();
}

bool is_separator(std::size_t column)
{
    return column > 0 && column % 4 == 0;
}

// Filing order of the county names: letters only, case ignored, Mc filed as
// Mac and St. as Saint.
QString filing_key(std::string_view name)
{
    // The prefixes are dealt with before spaces and dots go, since the check for "st. " relies on
    // both. "McHenry" becomes "machenry" and "St. Clair" becomes "saintclair".
    QString key = text(name).toLower();
    if (key.startsWith(u"mc"))
        key.insert(1, u'a');
    if (key.startsWith(u"st. "))
        key.replace(0, 3, QStringLiteral("saint"));
    key.remove(u' ').remove(u'.');
    return key;
}

// Files each line under its first cell, so index 0 of a list is the file's second column. A header
// line is kept like any other row, and lines with the same first cell are joined into one list. A
// file that can't be opened ends the whole run.
std::map<QString, QStringList> read_tsv(const QString &file)
{
    std::map<QString, QStringList> rows;
    QFile f(QStringLiteral(VELTRANE_DATA_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    while (!f.atEnd()) {
        // Chops off the line break, so the last line needs one as well, or its last cell would
        // lose a character.
        const QStringList cells = QString::fromLatin1(f.readLine()).chopped(1).split(u'\t');
        rows[cells.front()].append(cells.mid(1));
    }
    return rows;
}

// Takes an hours column from 5 to 15: 5 to 7 give 0, 9 to 11 give 1, and 13 to 15 give 2. Below 5
// the unsigned subtraction would wrap round.
std::size_t hours_race(std::size_t column)
{
    return (column - 5) / 4;
}

// Hours per household, by race and activity (numerator, denominator).
constexpr std::array<std::array<std::array<long long, 2>, 3>, 3> rates{{
    {{{49, 30}, {11, 3}, {19, 30}}},
    {{{9, 5}, {9, 4}, {227, 60}}},
    {{{19, 10}, {59, 30}, {0, 1}}},
}};

// Hours per household for the hours in column c (5 to 15).
std::array<long long, 2> rate(std::size_t column)
{
    // Column 10 gives race 1 and activity (10 - 5) % 4 = 1, hence 9/4. The separators 8 and 12
    // would give activity 3, past the end of the inner array, so they must be skipped beforehand.
    return rates[hours_race(column)][(column - 5) % 4];
}

// The unrounded hours of a county row's column c: households times rate.
double exact_hours(const CountyRow &row, std::size_t column)
{
    const auto [num, den] = rate(column);
    return number(row[1 + hours_race(column)]) * double(num) / double(den);
}

// Every county row with each of its hours columns (5 to 15, separators skipped).
std::vector<std::pair<const CountyRow &, std::size_t>> hours_cells()
{
    std::vector<std::pair<const CountyRow &, std::size_t>> cells;
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        for (std::size_t c = 5; c <= 15; ++c) {
            if (!is_separator(c))
                cells.emplace_back(dat[r], c);
        }
    }
    return cells;
}

} // namespace

// County rows follow one pattern: columns 1 to 3 hold households by race, and each later block of
// eleven columns holds three activities for each of three races, with a blank column between
// races. For an hours column c, c + 12 is the same hours in the other period, c + 24 the growth
// rate and c + 36 the money value. The tests have these offsets written into them, so moving a
// column means changing them here too.
class TestCountyTable : public QObject
{
    Q_OBJECT

private slots:
    void codeAndUnitRows();
    void namesAndOrder();
    void cellKinds_data();
    void cellKinds();
    void hoursFollowHouseholds();
    void moneyValuesHours();
    void growthFollowsBothPeriods();
    void notAvailableOnlyForBlackHouseholds();
    void householdsAddUpToRealTotals();
    void publishedFiguresKept();
};

void TestCountyTable::codeAndUnitRows()
{
    const CountyRow &code = dat[0];
    const CountyRow &unit = dat[1];
    QCOMPARE(code[0], "Geography");
    QCOMPARE(unit[0], "");
    const std::array<std::string_view, 3> races{"White", "Black", "Others"};
    const std::array<std::string_view, 3> captions{"Min.", "Min.", "Min"};
    for (std::size_t r = 0; r < 3; ++r) {
        QCOMPARE(code[1 + r], races[r]);
        QCOMPARE(unit[1 + r], captions[r]);
        const std::string race(races[r]);
        for (std::size_t a = 0; a < 3; ++a) {
            // The codes are compared letter by letter. The first set has a small t in its second
            // and third code, the other a capital T throughout, and the G_ and M_ names are built
            // from the latter.
            const std::array<std::string, 3> now{"T120101", "t150402", "t100201"};
            const std::array<std::string, 3> later{"T120101_12", "T150402_12", "T100201_12"};
            QCOMPARE(code[5 + 4 * r + a], now[a]);
            QCOMPARE(code[17 + 4 * r + a], later[a]);
            QCOMPARE(code[29 + 4 * r + a], "G_" + later[a]);
            QCOMPARE(code[41 + 4 * r + a], "M_" + later[a]);
            QCOMPARE(unit[5 + 4 * r + a], race + " (Hrs)");
            QCOMPARE(unit[17 + 4 * r + a], race + " (Hrs)");
            QCOMPARE(unit[29 + 4 * r + a], race + " ");
            QCOMPARE(unit[41 + 4 * r + a], race + " ");
        }
    }
    for (const CountyRow &row : dat) {
        for (std::size_t c = 4; c < column_count; c += 4)
            QCOMPARE(row[c], "");
    }
}

void TestCountyTable::namesAndOrder()
{
    QCOMPARE(geo.size(), std::size_t(102));
    QCOMPARE(geo.front(), "Adams County, Illinois");
    QCOMPARE(geo.back(), "Woodford County, Illinois");
    for (std::size_t i = 0; i < county_count; ++i) {
        QCOMPARE(dat[first_county_row + i][0], geo[i]);
        QVERIFY2(geo[i].ends_with(" County, Illinois"), geo[i].data());
        if (i > 0) {
            // Strictly less, so a county listed twice fails as well.
            QVERIFY2(filing_key(geo[i - 1]) < filing_key(geo[i]),
                     qPrintable(text(geo[i - 1]) + QStringLiteral(" before ") + text(geo[i])));
        }
    }
}

void TestCountyTable::cellKinds_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("household counts") << 1 << 3 << QStringLiteral("0|[1-9][0-9]*");
    QTest::newRow("hours") << 5 << 27 << QStringLiteral("0|[1-9][0-9]*");
    // At most two decimals and no closing zero: "0.5" and "-0.93" match, "0.50" does not. The
    // pattern lets "-0" through, so cellKinds tests for that separately.
    QTest::newRow("growth rates") << 29 << 39 << QStringLiteral("NA|0|-?(0|[1-9][0-9]*)(\\.[0-9]?[1-9])?");
    QTest::newRow("money") << 41 << 51 << QStringLiteral("0|[1-9][0-9]{0,2}(,[0-9]{3})*");
}

void TestCountyTable::cellKinds()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, pattern);
    const QRegularExpression kind(QRegularExpression::anchoredPattern(pattern));
    // The only hours written otherwise, as published.
    const std::map<std::pair<std::string_view, std::size_t>, std::string_view> exceptions{
        {{"Alexander County, Illinois", 5}, "2489.2"},
        {{"Bond County, Illinois", 5}, "9,563"},
        {{"Boone County, Illinois", 5}, "28,103"},
    };
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        const CountyRow &row = dat[r];
        for (std::size_t c = std::size_t(first); c <= std::size_t(last); ++c) {
            if (is_separator(c))
                continue;
            const auto exception = exceptions.find({row[0], c});
            if (exception != exceptions.end()) {
                QCOMPARE(row[c], exception->second);
                continue;
            }
            QVERIFY2(kind.match(text(row[c])).hasMatch(),
                     qPrintable(QStringLiteral("%1 column %2: \"%3\"").arg(text(row[0])).arg(c).arg(text(row[c]))));
            QVERIFY2(row[c] != "-0", row[0].data());
        }
        // Column 15 is the third activity of the other races, whose rate is 0/1, and column 51 is
        // its money value.
        QCOMPARE(row[15], "0");
        QCOMPARE(row[51], "0");
    }
}

void TestCountyTable::hoursFollowHouseholds()
{
    for (const auto &[row, c] : hours_cells()) {
        const auto households = static_cast<long long>(number(row[1 + hours_race(c)]));
        const auto [num, den] = rate(c);
        // Rounds half up in whole numbers, free of floating-point error: 15 households at 49/30
        // make 24.5 hours, and (2 * 15 * 49 + 30) / 60 = 1500 / 60 = 25.
        const long long rounded_half_up = (2 * households * num + den) / (2 * den);
        if (row[0] == "Alexander County, Illinois" && c == 5) // published unrounded
            QCOMPARE(number(row[c]), exact_hours(row, c));
        else
            QCOMPARE(number(row[c]), double(rounded_half_up));
    }
}

void TestCountyTable::moneyValuesHours()
{
    for (const auto &[row, c] : hours_cells()) {
        // Starts from the unrounded hours, since rounding can shift them by 0.5, worth about 4.1
        // of the 5 allowed. For example, 26,035 households at 49/30 make 42,523.83 hours, and the
        // money cell must lie within 5 of about 350,822.
        QVERIFY2(std::abs(number(row[c + 36]) - exact_hours(row, c) * 8.25) <= 5.0,
                 qPrintable(QStringLiteral("%1 column %2").arg(text(row[0])).arg(c + 36)));
    }
}

void TestCountyTable::growthFollowsBothPeriods()
{
    for (const auto &[row, c] : hours_cells()) {
        const double now = number(row[c]);
        const double before = number(row[c + 12]);
        const std::string_view growth = row[c + 24];
        if (before == 0) {
            QCOMPARE(growth, "NA");
            continue;
        }
        // The natural logarithm of the ratio, divided by 5 and rounded to two decimals: from 100
        // to 150 hours gives 0.4055 / 5 = 0.081, so 0.08. Hours now count as at least 1, because
        // the logarithm of 0 is minus infinity; column 15, which is 0 in each county, needs this.
        const double expected = std::round(std::log(std::max(now, 1.0) / before) / 5 * 100) / 100;
        QVERIFY2(std::abs(number(growth) - expected) < 1e-9, qPrintable(QStringLiteral("%1 column %2: %3, expected %4")
                                                                            .arg(text(row[0]))
                                                                            .arg(c + 24)
                                                                            .arg(text(growth))
                                                                            .arg(expected)));
    }
}

void TestCountyTable::notAvailableOnlyForBlackHouseholds()
{
    int counties = 0;
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        const CountyRow &row = dat[r];
        // Column 33 decides for the whole county: 33 to 35 must be NA together or not at all, and
        // no other column from 29 to 39 may be.
        const bool none = row[33] == "NA";
        counties += none;
        for (std::size_t c = 29; c <= 39; ++c) {
            const bool black = c >= 33 && c <= 35;
            QCOMPARE(row[c] == "NA", black && none);
        }
    }
    QCOMPARE(counties, 26);
    QCOMPARE(cty_find("Calhoun")->at(34), "NA");
}

void TestCountyTable::householdsAddUpToRealTotals()
{
    const auto totals = read_tsv(QStringLiteral("sources/households_total.tsv"));
    QCOMPARE(totals.size(), std::size_t(103)); // with the header line
    for (const std::string_view name : geo) {
        const CountyRow &row = *cty_find(name);
        const double sum = number(row[1]) + number(row[2]) + number(row[3]);
        // read_tsv has taken off the name, so at(1) is the file's third column.
        QCOMPARE(sum, totals.at(text(name)).at(1).toDouble());
    }
}

void TestCountyTable::publishedFiguresKept()
{
    const auto rows = read_tsv(QStringLiteral("given_rows.tsv"));
    QCOMPARE(rows.size(), std::size_t(7));
    for (const auto &[name, cells] : rows) {
        // The file's cells begin at table column 1, hence the c + 1 below, and only as many
        // columns are compared as the file gives.
        const CountyRow *row = cty_find(name.toStdString());
        QVERIFY(row);
        for (qsizetype c = 0; c < cells.size(); ++c)
            QCOMPARE(text((*row)[std::size_t(c + 1)]), cells[c]);
    }
    QCOMPARE(cty_find("Brown")->at(1), "2041");
    QCOMPARE(cty_find("Brown")->at(2), "7");
    QCOMPARE(cty_find("Brown")->at(3), "18");
    QCOMPARE(cty_find("Boone")->at(5), "28,103");
}

QTEST_APPLESS_MAIN(TestCountyTable)
#include "test_county_table.moc"
