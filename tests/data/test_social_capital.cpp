// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in social capital figures are the sources' own: every indicator
// of every county against the extracts of the source spreadsheets, joined by
// FIPS code, with the names agreeing.
#include "county_shapes.h"
#include "county_table.h"
#include "social_capital.h"
#include "string_view_printing.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A source extract: its header, and its rows by FIPS code.
struct Extract {
    // The header and the rows are split alike, so a column's place in the header is also its place
    // in every row.
    QList<QByteArray> header;
    std::map<QByteArray, QList<QByteArray>> rows;
};

// Gives an empty extract if the file cannot be opened. The callers compare the number of rows with
// county_count first, so that failure shows there.
Extract read_extract(const char *name)
{
    QFile file(QStringLiteral(VELTRANE_DATA_DIR "/sources/social_capital/") + QLatin1String(name));
    Extract extract;
    if (!file.open(QIODevice::ReadOnly))
        return extract;
    // chopped(1) drops the newline, which would otherwise stick to the last cell and spoil
    // comparisons of the last column. The last line of the file needs its newline too, or it would
    // lose a character of its figure.
    extract.header = file.readLine().chopped(1).split('\t');
    while (!file.atEnd()) {
        const QList<QByteArray> cells = file.readLine().chopped(1).split('\t');
        // The FIPS code is the key and also stays in the row as cell 0, which keeps the places in
        // step with the header. A repeated code replaces the earlier row, so it adds nothing to
        // the row count the tests check.
        extract.rows[cells.at(0)] = cells;
    }
    return extract;
}

// Where each indicator comes from: the extract and the source's column.
struct Origin {
    std::string_view key;
    const char *extract;
    // The heading exactly as the extract spells it, since it is looked up by equality.
    QByteArray column;
};

// Kept in the order of indicators: figuresAreTheSources pairs the two lists by position. A new
// indicator needs its entry here at the same place.
const std::vector<Origin> origins = {
    {"jec_county_index", "jec_2018.tsv", "County-Level Index"},
    {"jec_family_unity", "jec_2018.tsv", "Family Unity"},
    {"jec_community_health", "jec_2018.tsv", "Community Health"},
    {"jec_institutional_health", "jec_2018.tsv", "Institutional Health"},
    {"jec_collective_efficacy", "jec_2018.tsv", "Collective Efficacy"},
    {"jec_nonprofits", "jec_2018.tsv", "Non-religious non-profit organizations p 1,000"},
    {"jec_congregations", "jec_2018.tsv", "Religious congregations p 1,000"},
    {"jec_voting", "jec_2018.tsv", "Presidential election voting rate, 2012 & 2016"},
    {"jec_census_response", "jec_2018.tsv", "Mail-back census response rate"},
    {"jec_violent_crime", "jec_2018.tsv", "Violent Crimes p 100,000"},
    {"psu_index", "penn_state_2014.tsv", "sk2014"},
    {"psu_associations", "penn_state_2014.tsv", "assn2014"},
    {"psu_turnout", "penn_state_2014.tsv", "pvote2012"},
};

// Takes the full name as geo holds it, such as "Cook County, Illinois", and returns county_count
// if there is none, so callers check the result before using it. The bound is tested first in the
// loop because at() throws past the end.
std::size_t county_index(std::string_view name)
{
    std::size_t county = 0;
    while (county < county_count && geo.at(county) != name)
        ++county;
    return county;
}

// Works as county_index does: an unknown key gives indicator_count, which is no valid index.
std::size_t indicator_index(std::string_view key)
{
    std::size_t indicator = 0;
    while (indicator < indicator_count && indicators.at(indicator).key != key)
        ++indicator;
    return indicator;
}

} // namespace

// One county index serves geo, county_shapes and the indicator figures alike. The FIPS code found
// at that index in county_shapes leads to the row of the source extract, so a county out of step
// in one table shows up as a wrong figure or a wrong name.
class TestSocialCapital : public QObject
{
    Q_OBJECT

private slots:
    void descriptions();
    void wordsAreTheSources_data();
    void wordsAreTheSources();
    void figuresAreTheSources_data();
    void figuresAreTheSources();
    void namesJoin_data();
    void namesJoin();
    void knownFigures_data();
    void knownFigures();
    void outOfRange();
};

void TestSocialCapital::descriptions()
{
    // One origin for each indicator, so that no indicator goes without its comparison with a
    // source.
    QCOMPARE(origins.size(), indicator_count);
    std::set<std::string_view> keys;
    for (const Indicator &indicator : indicators) {
        // insert reports false for a key already in the set. Keys must be unique because
        // indicator_index stops at the first match.
        QVERIFY(keys.insert(indicator.key).second);
        for (const std::string_view text : {indicator.name, indicator.group, indicator.source, indicator.year,
                                            indicator.unit, indicator.direction_text, indicator.definition})
            QVERIFY2(!text.empty(), indicator.key.data());
        // Only violent crime runs against social capital.
        QCOMPARE(indicator.direction == Direction::higher_less, indicator.key == "jec_violent_crime");
        // Comparing two truth values checks both ways: the text opens with these words exactly
        // when the direction is higher_more.
        QCOMPARE(indicator.direction_text.starts_with("higher means more social capital"),
                 indicator.direction == Direction::higher_more);
    }
}

void TestSocialCapital::wordsAreTheSources_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("stated"); // the denominators the source names
    // Leaving out the last argument means the source names no denominator, so none of the listed
    // words may appear.
    const auto row = [](const char *key, const char *year, const QStringList &stated = {}) {
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(year) << stated;
    };
    // The committee's file gives a year of the figures only for the voting
    // rate, and heads its rates "p 1,000", "p 100,000", of nobody named.
    for (const char *key :
         {"jec_county_index", "jec_family_unity", "jec_community_health", "jec_institutional_health",
          "jec_collective_efficacy", "jec_nonprofits", "jec_congregations", "jec_census_response", "jec_violent_crime"})
        row(key, "published 2018");
    row("jec_voting", "2012 and 2016");
    // Penn State divides by population; of turnout it says only "voter turnout".
    row("psu_index", "2014", {u"people"_qs});
    row("psu_associations", "2014", {u"people"_qs});
    // No denominator is given here, so even "voting-age" or "eligible" would fail the test.
    row("psu_turnout", "2012");
}

// Each indicator's year and words are its source's: no year where the source
// gives only its publication, no denominator the source does not name.
void TestSocialCapital::wordsAreTheSources()
{
    QFETCH(QString, key);
    QFETCH(QString, year);
    QFETCH(QStringList, stated);
    const std::size_t at = indicator_index(key.toStdString());
    QVERIFY(at < indicator_count);
    const Indicator &indicator = indicators.at(at);
    QCOMPARE(QString::fromUtf8(indicator.year), year);
    // Where only the publication is dated, the group must carry the same words, here "published
    // 2018". Rows with a plain year skip this.
    if (year.startsWith(u"published"_qs))
        QVERIFY(QString::fromUtf8(indicator.group).contains(year));
    // The space keeps a word from forming across the seam between unit and definition.
    const QString words = QString::fromUtf8(indicator.unit) + u' ' + QString::fromUtf8(indicator.definition);
    for (const QString &denominator :
         {u"people"_qs, u"residents"_qs, u"population"_qs, u"households"_qs, u"voting-age"_qs, u"adults"_qs,
          u"citizens"_qs, u"registered"_qs, u"eligible"_qs}) {
        // A denominator the source names is allowed, not demanded. For psu_index "people" is
        // passed over and the other eight words must be absent, in upper or lower case and also
        // inside longer words.
        if (!stated.contains(denominator))
            QVERIFY2(!words.contains(denominator, Qt::CaseInsensitive), qPrintable(denominator + u": "_qs + words));
    }
}

void TestSocialCapital::figuresAreTheSources_data()
{
    QTest::addColumn<int>("indicator");
    // The row name is read as a C string, so each key must view text that ends in a null
    // character.
    for (std::size_t i = 0; i < indicator_count; ++i)
        QTest::newRow(indicators.at(i).key.data()) << int(i);
}

void TestSocialCapital::figuresAreTheSources()
{
    QFETCH(int, indicator);
    const Origin &origin = origins.at(std::size_t(indicator));
    // Guards the pairing by position: if the lists slip out of order, this fails before figures of
    // different indicators are compared.
    QCOMPARE(indicators.at(std::size_t(indicator)).key, origin.key);
    const Extract extract = read_extract(origin.extract);
    QCOMPARE(extract.rows.size(), county_count);
    const qsizetype column = extract.header.indexOf(origin.column);
    // indexOf gives -1 for an unknown heading, and columns 0 and 1 hold the code and the county's
    // name, so a figure can only stand at 2 or later.
    QVERIFY(column >= 2);
    for (std::size_t county = 0; county < county_count; ++county) {
        const QByteArray fips(county_shapes.at(county).fips.data(), qsizetype(county_shapes.at(county).fips.size()));
        const auto row = extract.rows.find(fips);
        // Must come before row is used: a code without a row ends the test here and is named in
        // the message.
        QVERIFY2(row != extract.rows.end(), fips.constData());
        const QByteArray &cell = row->second.at(column);
        const std::string_view text = indicator_text(std::size_t(indicator), county);
        QCOMPARE(text, std::string_view(cell.constData(), std::size_t(cell.size())));
        const std::optional<double> value = indicator_value(std::size_t(indicator), county);
        // An empty cell in the source is a missing figure and must come back as no value, not as
        // 0.
        QCOMPARE(value.has_value(), !cell.isEmpty());
        if (value) {
            double expected = 0;
            std::from_chars(cell.constData(), cell.constData() + cell.size(), expected);
            QCOMPARE(*value, expected); // the very number, not a rounding of it
        }
    }
}

void TestSocialCapital::namesJoin_data()
{
    QTest::addColumn<QString>("extract");
    QTest::newRow("JEC") << QStringLiteral("jec_2018.tsv");
    QTest::newRow("Penn State") << QStringLiteral("penn_state_2014.tsv");
}

// Joined by FIPS code, each source names the table's county, in its own way.
void TestSocialCapital::namesJoin()
{
    QFETCH(QString, extract);
    // The temporary byte array lives until the call returns, long enough for read_extract to use
    // the pointer.
    const Extract rows = read_extract(extract.toLatin1().constData());
    QCOMPARE(rows.rows.size(), county_count);
    const bool penn_state = extract.startsWith(QLatin1String("penn"));
    for (std::size_t county = 0; county < county_count; ++county) {
        const QByteArray fips(county_shapes.at(county).fips.data(), qsizetype(county_shapes.at(county).fips.size()));
        QByteArray expected(geo.at(county).data(), qsizetype(geo.at(county).size()));
        // Penn State shortens the state, so "Cook County, Illinois" is expected as "Cook County,
        // IL". It also writes LaSalle as two words, which needs the whole name replaced. The JEC
        // names are expected just as geo has them.
        if (penn_state)
            expected =
                expected == "LaSalle County, Illinois" ? "La Salle County, IL" : expected.replace(", Illinois", ", IL");
        QCOMPARE(rows.rows.at(fips).at(1), expected);
    }
}

void TestSocialCapital::knownFigures_data()
{
    // Qt Test stores the plain literals streamed below as QString, which matches these two
    // columns.
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    // As the spreadsheets store them, read with openpyxl.
    QTest::newRow("Cook, JEC index") << "Cook County, Illinois"
                                     << "jec_county_index" << -1.238661;
    QTest::newRow("Hamilton, JEC index") << "Hamilton County, Illinois"
                                         << "jec_county_index" << 1.109008;
    QTest::newRow("Alexander, violent crime") << "Alexander County, Illinois"
                                              << "jec_violent_crime" << 1613.3;
    QTest::newRow("Adams, Penn State index") << "Adams County, Illinois"
                                             << "psu_index" << 0.3865160496663198;
}

void TestSocialCapital::knownFigures()
{
    QFETCH(QString, county);
    QFETCH(QString, key);
    QFETCH(double, value);
    const std::size_t at = county_index(county.toStdString());
    const std::size_t indicator = indicator_index(key.toStdString());
    QVERIFY(at < county_count);
    QVERIFY(indicator < indicator_count);
    // Comparing optionals makes a missing figure fail as well as a wrong one. The indicator comes
    // first and the county second; both are plain indexes, so the compiler would not notice a
    // swap.
    QCOMPARE(indicator_value(indicator, at), std::optional<double>(value));
    // The list of a whole indicator is indexed by county and must hold the same figure as the
    // single lookup.
    QCOMPARE(indicator_values(indicator).at(at), std::optional<double>(value));
}

void TestSocialCapital::outOfRange()
{
    // Each call puts one index just past its end and leaves the other at a valid 0, so both bounds
    // are tested separately.
    QVERIFY(!indicator_value(indicator_count, 0).has_value());
    QVERIFY(!indicator_value(0, county_count).has_value());
    // The text is empty here, just as it is for a county whose source cell is empty.
    QCOMPARE(indicator_text(indicator_count, 0), std::string_view());
    QCOMPARE(indicator_text(0, county_count), std::string_view());
}

QTEST_APPLESS_MAIN(TestSocialCapital)
#include "test_social_capital.moc"
