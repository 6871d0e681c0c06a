// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The counties' sheet as copied: what each figure's provenance says, as the
// table's provenance column says it.
#include "county_figures_model.h"
#include "county_named.h"
#include "county_sheet.h"
#include "figure_words.h"
#include "measure_from.h"
#include "measure_words.h"
#include "measures.h"
#include <QTest>
#include <array>

class TestCountySheet : public QObject
{
    Q_OBJECT

private slots:
    void provenanceSaysWhatIsDerived_data();
    void provenanceSaysWhatIsDerived();
    void measureShownApartIsCopied_data();
    void measureShownApartIsCopied();
};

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
    QTest::addColumn<QString>("header");
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("provenance");
    const auto row = [](const char *name, const char *county, MeasureKind kind, std::size_t column,
                        const char16_t *header, double figure, const char16_t *said) {
        QTest::newRow(name) << QByteArray(county) << int(kind) << int(column) << QString::fromUtf16(header) << figure
                            << QString::fromUtf16(said);
    };
    // ln(898 / 1366) / 8, from data/sources/households_by_release.tsv.
    row("Alexander, black change 2005-2009 to 2013-2017", "Alexander", MeasureKind::release_change,
        release_code(0, HouseholdGroup::black),
        u"Yearly change of black households, ACS 2005–2009 to 2013–2017 (rate a year)", -0.0524340,
        u"derived: survey figure");
    // 1,366 black households of 3,603 in 2005-2009.
    row("Alexander, black share 2005-2009", "Alexander", MeasureKind::release_share,
        release_code(0, HouseholdGroup::black),
        u"Black households, share of all households, ACS 2005–2009 (share of all households)", 1366.0 / 3603.0,
        u"survey figure");
    row("Alexander, all households 2005-2009", "Alexander", MeasureKind::release_households,
        release_code(0, HouseholdGroup::all), u"All households, ACS 2005–2009 (households)", 3603, u"survey figure");
}

// A measure the sheet's own columns do not hold is copied last, as shown on
// the map, with its provenance; one they hold adds nothing.
void TestCountySheet::measureShownApartIsCopied()
{
    QFETCH(QByteArray, county);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(double, figure);
    QFETCH(QString, provenance);
    const std::array counties{county_named(county.toStdString())};
    const QStringList lines = county_sheet(counties, measure_from(MeasureKind(kind), std::size_t(column))).split(u'\n');
    const QStringList heads = lines.at(0).split(u'\t');
    const QStringList cells = lines.at(1).split(u'\t');
    QCOMPARE(heads.size(), cells.size());
    QCOMPARE(heads.at(heads.size() - 2), header);
    QCOMPARE(cells.last(), provenance);
    bool number = false;
    QVERIFY(qAbs(cells.at(cells.size() - 2).toDouble(&number) - figure) < 1e-6);
    QVERIFY(number);

    const QStringList plain =
        county_sheet(counties, measure_from(MeasureKind::figure, 1)).split(u'\n').at(0).split(u'\t');
    QCOMPARE(plain.size(), heads.size() - 2);
}

QTEST_MAIN(TestCountySheet)
#include "test_county_sheet.moc"
