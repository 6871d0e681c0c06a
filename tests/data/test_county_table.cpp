// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in table against the rules its columns obey.
#include "county_provenance.h"
#include "county_table.h"
#include "figure_relations.h"
#include "string_view_printing.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Checks the table in dat cell by cell, against arithmetic relations between its columns and
// against the source files in the data directory. The helpers turn cells into numbers, work out
// hours, money and bounds in exact integer arithmetic, and recover the 2008-2012 households, which
// the table does not store, from the hours that depend on them. The column layout ties the tests
// together: counts in 1 to 3, then blocks of hours, earlier hours, growth and money starting at 5,
// 17, 29 and 41, so related cells lie 12, 24 and 36 columns apart.
QString text(std::string_view cell)
{
    return QString::fromLatin1(cell.data(), qsizetype(cell.size()));
}

// "9,563" -> 9563, "2489.2" -> 2489.2
double number(std::string_view cell)
{
    // Text that is no number, such as "NA" or an empty cell, comes out as 0 without an error, so
    // callers must rule it out first where the difference matters.
    return text(cell).remove(u',').toDouble();
}

bool is_separator(std::size_t column)
{
    // Columns 4, 8, 12 and so on are the empty ones between groups. Column 0 is divisible by 4 too
    // but holds the county name, hence the first condition.
    return column > 0 && column % 4 == 0;
}

// Filing order of the county names: letters only, case ignored, Mc filed as
// Mac and St. as Saint.
QString filing_key(std::string_view name)
{
    QString key = text(name).toLower();
    if (key.startsWith(u"mc"))
        key.insert(1, u'a');
    // The space in the prefix keeps names such as Stark and Stephenson out. This has to run before
    // the spaces and dots are removed below, or the prefix could no longer be recognised: "st.
    // clair" becomes "saint clair", then "saintclair".
    if (key.startsWith(u"st. "))
        key.replace(0, 3, QStringLiteral("saint"));
    key.remove(u' ').remove(u'.');
    return key;
}

std::vector<QStringList> read_lines(const QString &file)
{
    std::vector<QStringList> lines;
    QFile f(QStringLiteral(VELTRANE_DATA_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    while (!f.atEnd())
        lines.push_back(QString::fromLatin1(f.readLine()).chopped(1).split(u'\t'));
    return lines;
}

// The lines of a file keyed by their first cell, which they no longer hold.
std::map<QString, QStringList> read_tsv(const QString &file)
{
    std::map<QString, QStringList> rows;
    for (const QStringList &cells : read_lines(file))
        rows[cells.front()] = cells.mid(1);
    return rows;
}

// 1234567 -> "1,234,567"
QString with_separators(long long value)
{
    QString digits = QString::number(value);
    // Works from the right, so an insertion does not move the positions still to come. For 1234567
    // the commas go in at 4 and then at 1; for 123 the start is 0 and nothing is inserted. The
    // value must not be negative, as the minus sign would be counted as a digit.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

std::size_t hours_race(std::size_t column)
{
    // Columns 5 to 7 give race 0, 9 to 11 race 1 and 13 to 15 race 2. Only for the first hours
    // block: a column below 5 would wrap round.
    return (column - 5) / 4;
}

// The relations the program states (figure_relations.h): every row must obey them.
long long half_up(long long households, Ratio rate)
{
    // Adds one half before the truncating division, without leaving integers. For 5 households at
    // 3/10 it is (30 + 10) / 20 = 2, the exact 1.5 rounded up. Correct for values that are not
    // negative, as the division truncates towards zero.
    return (2 * households * rate.numerator + rate.denominator) / (2 * rate.denominator);
}

// The 2008-2012 households of a race whose three second-set hours a county
// row holds, each households x rate rounded half up; -1 when no count fits.
long long earlier_households(const CountyRow &row, std::size_t race)
{
    const auto hours = [&](std::size_t a) { return static_cast<long long>(number(row[17 + 4 * race + a])); };
    const Ratio first = earlier_hours_per_household.at(race)[0];
    // Undoes the first rate to get near the count. The stored hours are off by up to half an hour
    // and the division truncates, so the true count can differ from the guess; two steps either
    // way cover that for a rate of at least half an hour per household.
    const long long guess = hours(0) * first.denominator / first.numerator;
    for (long long n = std::max(0LL, guess - 2); n <= guess + 2; ++n) {
        bool fits = true;
        // One rounded figure may fit several counts, so the other two hours have to agree as well.
        // The smallest count that fits all three is returned, which is 0 when all three hours are
        // 0.
        for (std::size_t a = 0; a < 3; ++a)
            fits = fits && half_up(n, earlier_hours_per_household.at(race).at(a)) == hours(a);
        if (fits)
            return n;
    }
    return -1;
}

// Hours per household for the hours in column c (5 to 15).
Ratio rate(std::size_t column)
{
    // The remainder is the activity within the race: column 11 is race 1, activity 2. Separator
    // columns would give 3 and must not be passed in.
    return hours_per_household.at(hours_race(column)).at((column - 5) % 4);
}

// The unrounded hours of a county row's column c: households times rate.
double exact_hours(const CountyRow &row, std::size_t column)
{
    return number(row[1 + hours_race(column)]) * rate(column).value();
}

// Every county row with each of its hours columns (5 to 15, separators skipped).
std::vector<std::pair<const CountyRow &, std::size_t>> hours_cells()
{
    // The pairs hold references into dat, so no row is copied. A county contributes nine cells,
    // three races by three activities.
    std::vector<std::pair<const CountyRow &, std::size_t>> cells;
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        for (std::size_t c = 5; c <= 15; ++c) {
            if (!is_separator(c))
                cells.emplace_back(dat[r], c);
        }
    }
    return cells;
}

// One county's households in one period as the B25003 tables count them.
struct CensusCounts {
    long long total = 0;
    long long black = 0;
    long long white_not_hispanic = 0;
    long long hispanic = 0;
    long long asian = 0;
};

// The position in this array is the period index used throughout: 0 for 2013-2017 and 1 for
// 2008-2012. The arrays from census_counts and those in provenanceFollowsSources follow the same
// order.
constexpr std::array<Period, 2> periods{Period::years_2013_2017, Period::years_2008_2012};

// The census counts of every county, by period ("2013-2017", "2008-2012") as Period counts them.
std::map<QString, std::array<CensusCounts, 2>> census_counts()
{
    std::map<QString, std::array<CensusCounts, 2>> counts;
    const auto lines = read_lines(QStringLiteral("sources/households_by_race_b25003_102_counties.tsv"));
    // Starts at 1 to pass over the header line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList &cells = lines[i];
        const std::size_t period = cells[2] == u"2013-2017" ? 0 : 1;
        counts[cells[0]].at(period) = {cells[3].toLongLong(), cells[4].toLongLong(), cells[5].toLongLong(),
                                       cells[6].toLongLong(), cells[7].toLongLong()};
    }
    return counts;
}

// A county row's households of a race in a period: 2013-2017 as stored, 2008-2012 as its hours imply.
long long households(const CountyRow &row, Period period, std::size_t race)
{
    if (period == Period::years_2013_2017)
        return static_cast<long long>(number(row[1 + race]));
    // May be -1 when no count fits the hours, which then fails the callers' comparisons with the
    // census.
    return earlier_households(row, race);
}

// The fewest and most households of a race (white or other) that the census counts allow:
// white alone is the white not Hispanic and some of the Hispanic, and excludes black and Asian alone.
std::array<long long, 2> bounds(const CensusCounts &c, std::size_t race)
{
    // With 1000 in total, 100 black, 800 white not Hispanic, 60 Hispanic and 20 Asian, white is at
    // most min(860, 880) = 860. White then lies in 800 to 860 and other in 40 to 100: the most
    // white leaves the fewest other, and the reverse. Race 1 would get the bounds of other, so
    // callers pass only 0 or 2.
    const long long white_most = std::min(c.white_not_hispanic + c.hispanic, c.total - c.black - c.asian);
    if (race == 0)
        return {c.white_not_hispanic, white_most};
    return {c.total - c.black - white_most, c.total - c.black - c.white_not_hispanic};
}

} // namespace

// Keeps no members, so a slot can run alone or in any order; what a slot needs from the files it
// reads itself. A slot ending in _data supplies the rows for the slot of the same name without the
// ending.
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
    void blackHouseholdsAndTotalsAreCensusCounts();
    void estimatesWithinTheirBounds();
    void publishedFiguresKept();
    void earlierHoursFollowHouseholds();
    void realCountiesEqualSources();
    void provenanceFollowsSources();
    void cellOrigins_data();
    void cellOrigins();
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
            const std::array<std::string, 3> now{"T120101", "t150402", "t100201"};
            const std::array<std::string, 3> later{"T120101_12", "T150402_12", "T100201_12"};
            // The four blocks share one layout, four columns to a race with the last one empty, so
            // the same offset 4 * r + a reaches the matching cell in each. For race 2 and activity
            // 2 that is columns 15, 27, 39 and 51.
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
    // Runs over the code and unit rows too, so the separator columns are empty from top to bottom.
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
            // Strictly less, so a county listed twice fails as well as one out of order.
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
    // The last decimal may not be 0: "0.5" and "-1.25" pass, "0.50" does not.
    QTest::newRow("growth rates") << 29 << 39 << QStringLiteral("NA|0|-?(0|[1-9][0-9]*)(\\.[0-9]?[1-9])?");
    QTest::newRow("money") << 41 << 51 << QStringLiteral("0|[1-9][0-9]{0,2}(,[0-9]{3})*");
}

void TestCountyTable::cellKinds()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, pattern);
    // The anchoring wraps the whole pattern in a group. Plain ^ and $ would bind only to the first
    // and last of the alternatives.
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
                // An exempt cell must still hold its exact published text, so the list does not
                // open those cells to other values.
                QCOMPARE(row[c], exception->second);
                continue;
            }
            QVERIFY2(kind.match(text(row[c])).hasMatch(),
                     qPrintable(QStringLiteral("%1 column %2: \"%3\"").arg(text(row[0])).arg(c).arg(text(row[c]))));
            // The growth pattern lets "-0" through, as its sign is optional before a zero, so a
            // rounded negative rate is caught here.
            QVERIFY2(row[c] != "-0", std::string(row[0]).c_str());
        }
        // Others' third activity has no hours in the first block, and so no money 36 columns
        // further on.
        QCOMPARE(row[15], "0");
        QCOMPARE(row[51], "0");
    }
}

void TestCountyTable::hoursFollowHouseholds()
{
    for (const auto &[row, c] : hours_cells()) {
        const auto households = static_cast<long long>(number(row[1 + hours_race(c)]));
        const long long rounded_half_up = half_up(households, rate(c));
        if (row[0] == "Alexander County, Illinois" && c == 5) // published unrounded
            QCOMPARE(number(row[c]), exact_hours(row, c));
        else
            QCOMPARE(number(row[c]), double(rounded_half_up));
    }
}

// Every money value is the unrounded hours priced at the wage, rounded half
// up to whole dollars and written with thousands separators; a published row
// keeps its own figures, within five dollars of that.
void TestCountyTable::moneyValuesHours()
{
    const auto given_rows = read_tsv(QStringLiteral("given_rows.tsv"));
    int exact = 0;
    for (const auto &[row, c] : hours_cells()) {
        const QString where = QStringLiteral("%1 column %2: %3").arg(text(row[0])).arg(c + 36).arg(text(row[c + 36]));
        if (given_rows.count(text(row[0])) > 0) {
            // Priced from the unrounded hours, not from the stored cell, whose rounding would be
            // multiplied by the wage.
            QVERIFY2(std::abs(number(row[c + 36]) - exact_hours(row, c) * dollars_per_hour.value()) <= 5.0,
                     qPrintable(where));
            continue;
        }
        const auto households = static_cast<long long>(number(row[1 + hours_race(c)]));
        // Multiplies the two ratios first, so that rounding happens once. Ten households at 3/20
        // of an hour and 25 dollars make 37.5, rounded to 38; rounding the hours to 2 first would
        // give 50.
        const Ratio hour_price{rate(c).numerator * dollars_per_hour.numerator,
                               rate(c).denominator * dollars_per_hour.denominator};
        QVERIFY2(text(row[c + 36]) == with_separators(half_up(households, hour_price)), qPrintable(where));
        ++exact;
    }
    // Nine cells for each county without a published row: 9 * (102 - 7) = 855. A name in
    // given_rows.tsv that matches no county would upset this count, so it cannot silently exempt
    // nothing.
    QCOMPARE(exact, 9 * int(county_count - given_rows.size()));
}

void TestCountyTable::growthFollowsBothPeriods()
{
    for (const auto &[row, c] : hours_cells()) {
        const double now = number(row[c]);
        const double before = number(row[c + 12]);
        const std::string_view growth = row[c + 24];
        const std::size_t race = hours_race(c);
        // Comes before the formula because with no households in a period the logarithm or the
        // division would have a zero to deal with.
        if (number(row[1 + race]) == 0 || earlier_households(row, race) == 0) {
            QCOMPARE(growth, "NA");
            continue;
        }
        // The yearly logarithmic rate, rounded to two decimals. Hours now can be 0 although there
        // are households, and the logarithm of 0 is minus infinity, so they count as at least 1: 0
        // now against 50 before uses ln(1/50).
        const double expected = std::round(std::log(std::max(now, 1.0) / before) / growth_years * 100) / 100;
        QVERIFY2(std::abs(number(growth) - expected) < 1e-9, qPrintable(QStringLiteral("%1 column %2: %3, expected %4")
                                                                            .arg(text(row[0]))
                                                                            .arg(c + 24)
                                                                            .arg(text(growth))
                                                                            .arg(expected)));
    }
}

void TestCountyTable::notAvailableOnlyForBlackHouseholds()
{
    // "NA" exactly where the census counts no black households in one of the periods.
    const auto census = census_counts();
    int counties = 0;
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        const CountyRow &row = dat[r];
        const auto &counts = census.at(text(row[0]));
        // One period without black households is enough, since a rate needs both ends.
        const bool none = counts[0].black == 0 || counts[1].black == 0;
        counties += none;
        for (std::size_t c = 29; c <= 39; ++c) {
            const bool black = c >= 33 && c <= 35;
            // Checks both directions: "NA" must appear where expected and nowhere else from 29 to
            // 39. The empty separator columns pass as cells that are not "NA".
            QVERIFY2((row[c] == "NA") == (black && none), qPrintable(text(row[0]) + QString::number(c)));
        }
    }
    QCOMPARE(counties, 26);
    QCOMPARE(cty_find("Calhoun")->at(34), "NA");
    // Black households in 2008-2012 only: no rate either.
    QCOMPARE(cty_find("Edgar")->at(33), "NA");
}

void TestCountyTable::householdsAddUpToRealTotals()
{
    const auto totals = read_tsv(QStringLiteral("sources/households_total.tsv"));
    QCOMPARE(totals.size(), std::size_t(103)); // with the header line
    for (const std::string_view name : geo) {
        const CountyRow &row = *cty_find(name);
        const double sum = number(row[1]) + number(row[2]) + number(row[3]);
        // The key is no longer among the cells, so at(1) is the third cell of the file's line.
        QCOMPARE(sum, totals.at(text(name)).at(1).toDouble());
    }
}

void TestCountyTable::blackHouseholdsAndTotalsAreCensusCounts()
{
    const auto census = census_counts();
    QCOMPARE(census.size(), county_count);
    for (const std::string_view name : geo) {
        const CountyRow &row = *cty_find(name);
        for (std::size_t p = 0; p < periods.size(); ++p) {
            const CensusCounts &counts = census.at(text(name)).at(p);
            const QString where = text(name) + QStringLiteral(" period ") + QString::number(p);
            QVERIFY2(households(row, periods.at(p), 1) == counts.black, qPrintable(where));
            long long total = 0;
            for (std::size_t race = 0; race < 3; ++race)
                total += households(row, periods.at(p), race);
            // For 2008-2012 the three counts are each recovered from hours on their own, so their
            // sum meeting the census total also confirms that the recovery picked the right
            // counts.
            QVERIFY2(total == counts.total, qPrintable(where));
        }
    }
}

void TestCountyTable::estimatesWithinTheirBounds()
{
    const auto census = census_counts();
    const QRegularExpression display_number(
        QRegularExpression::anchoredPattern(QStringLiteral("0|[1-9][0-9]{0,2}(,[0-9]{3})*")));
    int estimates = 0;
    for (const std::string_view name : geo) {
        const CountyRow &row = *cty_find(name);
        for (std::size_t p = 0; p < periods.size(); ++p) {
            for (const std::size_t race : {0, 2}) {
                const HouseholdsOrigin &origin = households_origin(row, periods.at(p), race);
                const auto [lowest, highest] = bounds(census.at(text(name)).at(p), race);
                const long long count = households(row, periods.at(p), race);
                const QString where = QStringLiteral("%1 period %2 race %3").arg(text(name)).arg(p).arg(race);
                // The bounds hold for every count, real or estimated.
                QVERIFY2(lowest <= count && count <= highest, qPrintable(where));
                if (origin.origin != Origin::estimate) {
                    // Bounds are stored only with estimates; a real count must leave both texts
                    // empty.
                    QVERIFY2(origin.lowest().empty() && origin.highest().empty(), qPrintable(where));
                    continue;
                }
                ++estimates;
                QCOMPARE(number(origin.lowest()), double(lowest));
                QCOMPARE(number(origin.highest()), double(highest));
                // Shown as stored, so written as the table writes money.
                QVERIFY2(display_number.match(text(origin.lowest())).hasMatch(), qPrintable(where));
                QVERIFY2(display_number.match(text(origin.highest())).hasMatch(), qPrintable(where));
            }
        }
    }
    // White and other, for the 102 - 21 = 81 counties without a real split in 2013-2017 and the
    // 102 - 20 = 82 in 2008-2012. The 21 and 20 are checked in provenanceFollowsSources, so these
    // numbers change together.
    QCOMPARE(estimates, 2 * (81 + 82));
}

void TestCountyTable::publishedFiguresKept()
{
    const auto rows = read_tsv(QStringLiteral("given_rows.tsv"));
    QCOMPARE(rows.size(), std::size_t(7));
    for (const auto &[name, cells] : rows) {
        const CountyRow *row = cty_find(name.toStdString());
        QVERIFY(row);
        for (qsizetype c = 0; c < cells.size(); ++c)
            QCOMPARE(text((*row)[std::size_t(c + 1)]), cells[c]);
    }
    // Brown has published counts but no published row, so the loop above does not reach it.
    QCOMPARE(cty_find("Brown")->at(1), "2041");
    QCOMPARE(cty_find("Brown")->at(2), "7");
    QCOMPARE(cty_find("Brown")->at(3), "18");
    QCOMPARE(cty_find("Boone")->at(5), "28,103");
}

void TestCountyTable::earlierHoursFollowHouseholds()
{
    for (std::size_t r = first_county_row; r < dat.size(); ++r) {
        for (std::size_t race = 0; race < 3; ++race)
            QVERIFY2(earlier_households(dat[r], race) >= 0, qPrintable(text(dat[r][0]) + QString::number(race)));
    }
}

void TestCountyTable::realCountiesEqualSources()
{
    const auto lines = read_lines(QStringLiteral("sources/households_by_race_acs5_15_counties.tsv"));
    // The header and two periods for each of 15 counties.
    QCOMPARE(lines.size(), std::size_t(31));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList &cells = lines[i];
        const CountyRow *row = cty_find(cells[0].toStdString());
        QVERIFY(row);
        for (std::size_t race = 0; race < 3; ++race) {
            const QString real = cells[qsizetype(3 + race)];
            if (cells[1] == u"2013-2017")
                QCOMPARE(text((*row)[1 + race]), real);
            else
                QCOMPARE(earlier_households(*row, race), real.toLongLong());
        }
    }
    // The published rows' 2008-2012 households, as their hours imply them.
    const CountyRow &cook = *cty_find("Cook");
    QCOMPARE(earlier_households(cook, 0), 1184570);
    QCOMPARE(earlier_households(cook, 1), 470131);
    QCOMPARE(earlier_households(cook, 2), 278969);
}

void TestCountyTable::provenanceFollowsSources()
{
    const auto given_rows = read_tsv(QStringLiteral("given_rows.tsv"));
    std::map<QString, int> given_counts; // how many of columns 1-3 a single published cell gives
    // Adds 1 for a published cell in columns 1 to 3 and 0 for one further right, so a total of 3
    // means that the county's counts are all published.
    for (const QStringList &cells : read_lines(QStringLiteral("given_cells.tsv")))
        given_counts[cells[0]] += cells[1].toInt() <= 3;
    std::map<QString, std::vector<QString>> census_periods;
    for (const QStringList &cells : read_lines(QStringLiteral("sources/households_by_race_acs5_15_counties.tsv")))
        census_periods[cells[0]].push_back(cells[1]);
    const auto has_census = [&](const QString &county, const char *period) {
        const auto found = census_periods.find(county);
        return found != census_periods.end() && std::ranges::count(found->second, QLatin1String(period)) == 1;
    };
    std::array<int, 2> real_splits{};
    for (std::size_t i = 0; i < county_count; ++i) {
        const CountyRow &row = dat[first_county_row + i];
        const QString name = text(row[0]);
        const CountyProvenance &origin = county_provenance(row);
        // Compares addresses: the lookup has to return the entry at the county's own position, not
        // an equal one elsewhere.
        QCOMPARE(&origin, &provenance.at(i));
        const bool published_row = given_rows.count(name) > 0;
        // In period order. A published row covers both periods, while three published counts cover
        // 2013-2017 only.
        const std::array<bool, 2> published{published_row || given_counts[name] == 3, published_row};
        const std::array<bool, 2> split{has_census(name, "2013-2017"), has_census(name, "2008-2012")};
        for (std::size_t p = 0; p < periods.size(); ++p) {
            const bool real_split = published.at(p) || split.at(p);
            real_splits.at(p) += real_split;
            for (std::size_t race = 0; race < 3; ++race) {
                // The black households are survey figures everywhere, a reference row's too (they equal the
                // survey's); white and other are real only where a source splits them.
                const Origin expected = race == 1         ? Origin::survey
                                        : published.at(p) ? Origin::reference
                                        : split.at(p)     ? Origin::survey
                                                          : Origin::estimate;
                QVERIFY2(households_origin(row, periods.at(p), race).origin == expected,
                         qPrintable(QStringLiteral("%1 period %2 race %3").arg(name).arg(p).arg(race)));
            }
            // The poorest of the period's race groups is a survey figure where a source splits white and
            // other (the black households are one), and an estimate elsewhere.
            Origin poorest = Origin::reference;
            for (std::size_t race = 0; race < 3; ++race)
                poorest = std::max(poorest, households_origin(row, periods.at(p), race).origin);
            QVERIFY2(poorest == (real_split ? Origin::survey : Origin::estimate), qPrintable(name));
        }
    }
    QCOMPARE(real_splits[0], 21);
    QCOMPARE(real_splits[1], 20);
}

void TestCountyTable::cellOrigins_data()
{
    QTest::addColumn<QByteArray>("county");
    QTest::addColumn<int>("column");
    QTest::addColumn<Origin>("origin");
    // Brown: published counts in 2013-2017, its black households survey figures as everywhere; in 2008-2012
    // black counted, white and other estimated.
    // The first and last column of every block, so that no block takes its neighbour's rule.
    QTest::newRow("Brown, white households") << QByteArray("Brown") << 1 << Origin::reference;
    QTest::newRow("Brown, other households") << QByteArray("Brown") << 3 << Origin::reference;
    QTest::newRow("Brown, white hours") << QByteArray("Brown") << 5 << Origin::reference;
    QTest::newRow("Brown, other hours") << QByteArray("Brown") << 15 << Origin::reference;
    QTest::newRow("Brown, white earlier hours") << QByteArray("Brown") << 17 << Origin::estimate;
    QTest::newRow("Brown, other earlier hours") << QByteArray("Brown") << 27 << Origin::estimate;
    // Growth draws on both periods and takes the poorer origin: Brown's white households are
    // reference in one and an estimate in the other, so the rate is an estimate.
    QTest::newRow("Brown, white growth") << QByteArray("Brown") << 29 << Origin::estimate;
    QTest::newRow("Brown, other growth") << QByteArray("Brown") << 39 << Origin::estimate;
    QTest::newRow("Brown, white money") << QByteArray("Brown") << 41 << Origin::reference;
    QTest::newRow("Brown, other money") << QByteArray("Brown") << 51 << Origin::reference;
    // The race within a block.
    QTest::newRow("Brown, black households") << QByteArray("Brown") << 2 << Origin::survey;
    QTest::newRow("Brown, black earlier hours") << QByteArray("Brown") << 21 << Origin::survey;
    QTest::newRow("Brown, other earlier socializing") << QByteArray("Brown") << 25 << Origin::estimate;
    QTest::newRow("Brown, black growth") << QByteArray("Brown") << 35 << Origin::survey;
    QTest::newRow("Brown, black money") << QByteArray("Brown") << 45 << Origin::survey;
    // Other kinds of county.
    QTest::newRow("published row, white growth") << QByteArray("Cook") << 29 << Origin::reference;
    QTest::newRow("published row, black growth") << QByteArray("Cook") << 33 << Origin::survey;
    QTest::newRow("survey figure, hours") << QByteArray("Lake") << 10 << Origin::survey;
    QTest::newRow("survey figure, growth") << QByteArray("Lake") << 38 << Origin::survey;
    QTest::newRow("counted black households") << QByteArray("Champaign") << 2 << Origin::survey;
    QTest::newRow("counted black growth") << QByteArray("Champaign") << 34 << Origin::survey;
    QTest::newRow("estimated white households") << QByteArray("Champaign") << 1 << Origin::estimate;
    QTest::newRow("estimated other money") << QByteArray("Woodford") << 49 << Origin::estimate;
}

void TestCountyTable::cellOrigins()
{
    QFETCH(QByteArray, county);
    QFETCH(int, column);
    QFETCH(Origin, origin);
    const CountyRow *row = cty_find(county.toStdString());
    QVERIFY(row);
    QVERIFY(cell_origin(*row, std::size_t(column)) == origin);
}

QTEST_APPLESS_MAIN(TestCountyTable)
#include "test_county_table.moc"
