// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The counties' sheet as copied: what each figure's provenance says, as the
// table's provenance column says it; the measure shown, once, whatever its kind.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_sheet.h"
#include "figure_words.h"
#include "measure_from.h"
#include "measure_words.h"
#include "measures.h"
#include <QSet>
#include <QTest>
#include <array>
#include <cmath>

class TestCountySheet : public QObject
{
    Q_OBJECT

private slots:
    void provenanceSaysWhatIsDerived_data();
    void provenanceSaysWhatIsDerived();
    void measureShownApartIsCopied_data();
    void measureShownApartIsCopied();
    void eachKindOfMeasureCopiedOnce_data();
    void eachKindOfMeasureCopiedOnce();
    void noColumnTwiceForAnyMeasure();
};

namespace {

// Whether a copied cell reads as expected: a number to the seven decimals
// written here, as a spreadsheet reads it; words as they are.
bool reads_as(const QString &copied, const QString &expected)
{
    bool number = false;
    const double value = expected.toDouble(&number);
    if (!number)
        return copied == expected;
    bool read = false;
    return std::abs(copied.toDouble(&read) - value) <= 5e-8 && read;
}

} // namespace

void TestCountySheet::provenanceSaysWhatIsDerived_data()
{
    QTest::addColumn<QByteArray>("county");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("provenance");
    const auto row = [](const char *name, const char *county, MeasureKind kind, int column, const char16_t *said) {
        QTest::newRow(name) << QByteArray(county) << int(kind) << column << QString::fromUtf16(said);
    };
    // From data/county_provenance.tsv. Cook: white and other counts reference figures, black a survey
    // figure as everywhere; hours per household rest on all three, so on the poorest.
    row("Cook, white households", "Cook", MeasureKind::figure, 1, u"reference figure");
    row("Cook, white share", "Cook", MeasureKind::share, 1, u"reference figure");
    row("Cook, white socializing hours", "Cook", MeasureKind::figure, 5, u"derived: reference figure");
    row("Cook, black households", "Cook", MeasureKind::figure, 2, u"survey figure");
    row("Cook, black money", "Cook", MeasureKind::figure, 45, u"derived: survey figure");
    row("Cook, other-races money", "Cook", MeasureKind::figure, 49, u"derived: reference figure");
    row("Cook, volunteering per household", "Cook", MeasureKind::per_household, 6, u"derived: survey figure");
    // Lake: every count a survey figure.
    row("Lake, black households", "Lake", MeasureKind::figure, 2, u"survey figure");
    row("Lake, black volunteering hours", "Lake", MeasureKind::figure, 10, u"derived: survey figure");
    row("Lake, other-races growth", "Lake", MeasureKind::figure, 37, u"derived: survey figure");
    row("Lake, socializing per household", "Lake", MeasureKind::per_household, 5, u"derived: survey figure");
    // Woodford: white and other-races counts estimated, black a survey figure.
    row("Woodford, white households", "Woodford", MeasureKind::figure, 1, u"estimate");
    row("Woodford, other-races share", "Woodford", MeasureKind::share, 3, u"estimate");
    row("Woodford, black households", "Woodford", MeasureKind::figure, 2, u"survey figure");
    row("Woodford, white money", "Woodford", MeasureKind::figure, 41, u"derived: estimate");
    row("Woodford, black money", "Woodford", MeasureKind::figure, 45, u"derived: survey figure");
    row("Woodford, volunteering per household", "Woodford", MeasureKind::per_household, 6, u"derived: estimate");
    // Brown: reference counts in 2013-2017, white estimated in 2008-2012; a
    // growth rate rests on the poorer of the two periods.
    row("Brown, white households", "Brown", MeasureKind::figure, 1, u"reference figure");
    row("Brown, white hours 2013-2017", "Brown", MeasureKind::figure, 5, u"derived: reference figure");
    row("Brown, white hours 2008-2012", "Brown", MeasureKind::figure, 17, u"derived: estimate");
    row("Brown, white growth", "Brown", MeasureKind::figure, 29, u"derived: estimate");
    row("Brown, black growth", "Brown", MeasureKind::figure, 33, u"derived: survey figure");
    row("Brown, per household 2013-2017", "Brown", MeasureKind::per_household, 5, u"derived: survey figure");
    row("Brown, per household 2008-2012", "Brown", MeasureKind::per_household, 17, u"derived: estimate");
    // A county index's provenance is its source and year, or for the JEC's when it was published.
    row("Cook, JEC index", "Cook", MeasureKind::indicator, 0, u"JEC, published 2018");
    row("Cook, Penn State index", "Cook", MeasureKind::indicator, 10, u"NERCRD 2014");
}

// A count says where it comes from; a figure worked out from counts says it is
// derived, and from what. The table's provenance column and the copied table
// say the same.
void TestCountySheet::provenanceSaysWhatIsDerived()
{
    QFETCH(QByteArray, county);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, provenance);
    const std::size_t index = county_named(county.toStdString());
    const Measure measure = measure_from(MeasureKind(kind), std::size_t(column));
    QCOMPARE(measure_provenance(measure, index), provenance);
    CountyFiguresModel model(nullptr);
    model.set_measure(measure);
    QCOMPARE(model.index(int(index), CountyFiguresModel::provenance_column).data().toString(), provenance);
    if (measure.kind() != MeasureKind::figure)
        return;
    // The copy's column headed with the figure's title, then ", provenance".
    const std::array counties{index};
    const QStringList lines = county_sheet(counties, measure).split(u'\n');
    const QStringList header = lines.at(0).split(u'\t');
    const qsizetype at = header.indexOf(figure_title(std::size_t(column)) + u", provenance"_qs);
    QVERIFY(at > 0);
    QCOMPARE(lines.at(1).split(u'\t').at(at), provenance);
}

void TestCountySheet::measureShownApartIsCopied_data()
{
    QTest::addColumn<QByteArray>("county");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("headers"); // of the measure's columns, last in the sheet
    QTest::addColumn<QStringList>("cells");
    const auto row = [](const char *name, const char *county, MeasureKind kind, std::size_t column,
                        const QStringList &headers, const QStringList &cells) {
        QTest::newRow(name) << QByteArray(county) << int(kind) << int(column) << headers << cells;
    };
    const QString black_change = u"Yearly change of black households, ACS 2005–2009 to 2013–2017"_qs;
    // ln(898 / 1366) / 8, from data/sources/households_by_release.tsv; survey figures at both ends.
    row("Alexander, black change 2005-2009 to 2013-2017", "Alexander", MeasureKind::release_change,
        release_code(pair_2005_2017, HouseholdGroup::black),
        {black_change + u" (rate a year)"_qs, black_change + u", provenance"_qs, black_change + u", lowest"_qs,
         black_change + u", highest"_qs, black_change + u", households 2005–2009"_qs,
         black_change + u", households 2013–2017"_qs, black_change + u", note"_qs},
        {u"-0.0524340"_qs, u"derived: survey figure"_qs, u"-0.0524340"_qs, u"-0.0524340"_qs, u"1366"_qs, u"898"_qs,
         QString()});
    // 4 and 24 black households, ln 6 / 8.
    row("Hancock, black change on few households", "Hancock", MeasureKind::release_change,
        release_code(pair_2005_2017, HouseholdGroup::black), {},
        {u"0.2239699"_qs, u"derived: survey figure"_qs, u"0.2239699"_qs, u"0.2239699"_qs, u"4"_qs, u"24"_qs,
         u"rests on 4 and 24 households: too few for the change to mean much"_qs});
    // 2,187 (an estimate, its bounds one figure) to 1,524 (a reference figure): ln(1,524 / 2,187) / 8.
    const QString white_change = u"Yearly change of white households, ACS 2005–2009 to 2013–2017"_qs;
    row("Alexander, white change, an estimate against a reference figure", "Alexander", MeasureKind::release_change,
        release_code(pair_2005_2017, HouseholdGroup::white), {},
        {u"-0.0451490"_qs, u"derived: estimate"_qs, u"-0.0451490"_qs, u"-0.0451490"_qs, u"2187"_qs, u"1524"_qs,
         u"an estimate set against a reference figure"_qs});
    // 61,644 (60,330 to 61,837) to 58,268 (56,372 to 58,581): the lowest rate
    // ln(56,372 / 61,837) / 8, the highest ln(58,581 / 60,330) / 8.
    row("Peoria, white change between its bounds", "Peoria", MeasureKind::release_change,
        release_code(pair_2005_2017, HouseholdGroup::white), {},
        {u"-0.0070404"_qs, u"derived: estimate"_qs, u"-0.0115662"_qs, u"-0.0036774"_qs, u"61644"_qs, u"58268"_qs,
         QString()});
    // 1,366 black households of 3,603 in 2005-2009: in per cent, as the window shows a share.
    const QString black_share = u"Black households, share of all households, ACS 2005–2009"_qs;
    row("Alexander, black share 2005-2009", "Alexander", MeasureKind::release_share,
        release_code(0, HouseholdGroup::black),
        {black_share + u" (%)"_qs, black_share + u", provenance"_qs, black_share + u", households"_qs,
         black_share + u", note"_qs},
        {u"37.9128504"_qs, u"survey figure"_qs, u"1366"_qs, QString()});
    // 656 of Alexander's 1,366 black households own their home in 2005-2009, from data/release_tenure.tsv;
    // the owners of all its households rest on all of them, and add no more columns.
    const QString black_owners = u"Black households owning their home, share of black households, ACS 2005–2009"_qs;
    row("Alexander, black owners 2005-2009", "Alexander", MeasureKind::release_tenure,
        tenure_code(0, TenureFigure::black_owners),
        {black_owners + u" (%)"_qs, black_owners + u", provenance"_qs, black_owners + u", households"_qs,
         black_owners + u", note"_qs},
        {u"48.0234261"_qs, u"survey figure"_qs, u"1366"_qs, QString()});
    const QString owners = u"Households owning their home, share of all households, ACS 2005–2009"_qs;
    row("Alexander, owners 2005-2009", "Alexander", MeasureKind::release_tenure, tenure_code(0, TenureFigure::owners),
        {owners + u" (%)"_qs, owners + u", provenance"_qs}, {u"71.6347488"_qs, u"survey figure"_qs});
    row("Alexander, all households 2005-2009", "Alexander", MeasureKind::release_households,
        release_code(0, HouseholdGroup::all),
        {u"All households, ACS 2005–2009 (households)"_qs, u"All households, ACS 2005–2009, provenance"_qs},
        {u"3603"_qs, u"survey figure"_qs});
}

// A measure the sheet's own columns do not hold is copied last, as shown on
// the map, with its provenance, for a change the rates its ends' bounds
// allow and its households at either end, for a share its households, and a
// note; one they hold adds nothing.
void TestCountySheet::measureShownApartIsCopied()
{
    QFETCH(QByteArray, county);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, cells);
    const std::array counties{county_named(county.toStdString())};
    const QStringList lines = county_sheet(counties, measure_from(MeasureKind(kind), std::size_t(column))).split(u'\n');
    const QStringList heads = lines.at(0).split(u'\t');
    const QStringList copied = lines.at(1).split(u'\t');
    QCOMPARE(heads.size(), copied.size());
    const QStringList plain =
        county_sheet(counties, measure_from(MeasureKind::figure, 1)).split(u'\n').at(0).split(u'\t');
    QCOMPARE(plain.size(), heads.size() - cells.size());
    if (!headers.isEmpty())
        QCOMPARE(heads.mid(plain.size()), headers);
    const QStringList shown = copied.mid(plain.size());
    QCOMPARE(shown.size(), cells.size());
    for (qsizetype at = 0; at < cells.size(); ++at)
        QVERIFY2(reads_as(shown.at(at), cells.at(at)), qPrintable(shown.at(at) + u" for "_qs + cells.at(at)));
}

void TestCountySheet::eachKindOfMeasureCopiedOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("alexander"); // Alexander's figure under it
    const auto row = [](const char *name, MeasureKind kind, std::size_t column, const char16_t *header,
                        const char16_t *figure) {
        QTest::newRow(name) << int(kind) << int(column) << QString::fromUtf16(header) << QString::fromUtf16(figure);
    };
    // From data/county_table.tsv: Alexander's row, separators taken out.
    row("table figure: households", MeasureKind::figure, 1, u"White households, 2013–2017 (households)", u"1524");
    row("table figure: hours", MeasureKind::figure, 5, u"White households, socializing hours, 2013–2017 (hours)",
        u"2489.2");
    row("table figure: growth", MeasureKind::figure, 29,
        u"White households, growth rate of socializing hours, 2008–2012 to 2013–2017 (rate a year)", u"-0.07");
    row("table figure: money", MeasureKind::figure, 41,
        u"White households, money value of socializing hours, 2013–2017 (dollars)", u"20536");
    // 898 black households of 1,524 + 898 + 10 = 2,432.
    row("share", MeasureKind::share, 2, u"Black households, share of all households, 2013–2017 (%)", u"36.9243421");
    // (5,588 + 2,021 + 20) volunteering hours over 2,432 households.
    row("hours per household", MeasureKind::per_household, 6,
        u"All households, volunteering hours per household, 2013–2017 (hours per household)", u"3.1369243");
    // From data/social_capital.tsv, as the source writes them.
    row("county index", MeasureKind::indicator, 0, u"County social capital index, JEC, published 2018 (index)",
        u"-4.139466");
    row("indicator: violent crime", MeasureKind::indicator, 9, u"Violent crime, JEC, published 2018 (per 100,000)",
        u"1613.3");
    row("Penn State index", MeasureKind::indicator, 10, u"Penn State social capital index, NERCRD 2014 (index)",
        u"-0.03957019886894681");
    // From data/release_households.tsv: 3,603 households in 2005-2009, 1,366 of them black, 898 in 2013-2017.
    row("release households", MeasureKind::release_households, release_code(0, HouseholdGroup::all),
        u"All households, ACS 2005–2009 (households)", u"3603");
    row("release share", MeasureKind::release_share, release_code(0, HouseholdGroup::black),
        u"Black households, share of all households, ACS 2005–2009 (%)", u"37.9128504");
    // ln(898 / 1,366) / 8.
    row("release change", MeasureKind::release_change, release_code(pair_2005_2017, HouseholdGroup::black),
        u"Yearly change of black households, ACS 2005–2009 to 2013–2017 (rate a year)", u"-0.0524340");
    // From data/release_tenure.tsv: none of Alexander's 3,603 households Hispanic or Latino in 2005-2009.
    row("release tenure share", MeasureKind::release_tenure, tenure_code(0, TenureFigure::hispanic),
        u"Hispanic or Latino households, share of all households, ACS 2005–2009 (%)", u"0");
}

// Whatever the map shows, the sheet holds its figure once, under the header
// naming it with its unit, and no header twice: a county index or a table
// figure shown is one of the sheet's own columns, not copied again at its end.
void TestCountySheet::eachKindOfMeasureCopiedOnce()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(QString, alexander);
    const std::array counties{county_named("Alexander")};
    const Measure shown = measure_from(MeasureKind(kind), std::size_t(column));
    const QStringList lines = county_sheet(counties, shown).split(u'\n');
    const QStringList heads = lines.at(0).split(u'\t');
    const QStringList cells = lines.at(1).split(u'\t');
    QCOMPARE(cells.size(), heads.size());
    QCOMPARE(QSet<QString>(heads.begin(), heads.end()).size(), heads.size());
    QCOMPARE(heads.count(header), 1);
    const QString &copied = cells.at(heads.indexOf(header));
    QVERIFY2(reads_as(copied, alexander), qPrintable(copied));
    // Its provenance once too, where the measure has one of its own.
    if (shown.kind() != MeasureKind::indicator)
        QCOMPARE(heads.count(header.section(u" ("_qs, 0, 0) + u", provenance"_qs), 1);
}

// Every measure the chooser offers, not one of each kind only: the sheet's headers never repeat.
void TestCountySheet::noColumnTwiceForAnyMeasure()
{
    const std::array counties{county_named("Cook")};
    for (const Measure &shown : measures) {
        const QStringList heads = county_sheet(counties, shown).split(u'\n').at(0).split(u'\t');
        QVERIFY2(QSet<QString>(heads.begin(), heads.end()).size() == heads.size(), qPrintable(measure_title(shown)));
    }
}

QTEST_MAIN(TestCountySheet)
#include "test_county_sheet.moc"
