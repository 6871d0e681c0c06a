// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// What each column of the table holds, decoded in one place, against what the
// table's own code and unit rows say of it.
#include "figure_columns.h"
#include "string_view_printing.h"

#include <QTest>

#include <set>

class TestFigureColumns : public QObject
{
    Q_OBJECT

private slots:
    void everyColumnRoundTrips();
    void meaningsAgreeWithTheCodeAndUnitRows();
    void countyRowsAndIndices();
};

// Decoding a column and asking for the column of that meaning gives it back,
// for all 52; the name column and the separators mean nothing.
void TestFigureColumns::everyColumnRoundTrips()
{
    std::set<std::size_t> figures;
    for (std::size_t column = 0; column <= column_count; ++column) {
        const std::optional<ColumnMeaning> meaning = column_meaning(column);
        const bool is_figure = column > 0 && column < column_count && column % 4 != 0;
        QCOMPARE(meaning.has_value(), is_figure);
        if (!meaning)
            continue;
        QCOMPARE(figure_column(meaning->block, meaning->race, meaning->activity.value_or(0)), column);
        QCOMPARE(meaning->activity.has_value(), meaning->block != Block::households);
        QVERIFY(meaning->race < race_count);
        figures.insert(column);
    }
    QCOMPARE(figures.size(), std::size_t(3 + 4 * 9));
    // Each three-by-three block lists its nine columns race by race.
    for (const Block block : {Block::hours, Block::earlier_hours, Block::growth, Block::money}) {
        const auto columns = block_columns(block);
        for (std::size_t at = 0; at < columns.size(); ++at) {
            QCOMPARE(column_meaning(columns.at(at)),
                     std::optional(ColumnMeaning{block, at / activity_count, at % activity_count}));
        }
    }
}

// The code row names the activity (T120101 socializing, t150402 volunteering,
// t100201 civic obligations; "G_" growth, "M_" money, "_12" the earlier
// period) and the unit row the race group.
void TestFigureColumns::meaningsAgreeWithTheCodeAndUnitRows()
{
    const std::array<std::string_view, 3> activity_codes{"120101", "150402", "100201"};
    const std::array<std::string_view, 3> races{"White", "Black", "Other"};
    for (std::size_t column = 1; column < column_count; ++column) {
        const std::optional<ColumnMeaning> meaning = column_meaning(column);
        if (!meaning)
            continue;
        const std::string_view code = dat[0][column];
        const std::string_view unit = dat[1][column];
        if (meaning->block == Block::households) {
            QVERIFY(code.starts_with(races.at(meaning->race)));
            continue;
        }
        QVERIFY2(unit.starts_with(races.at(meaning->race)), qPrintable(QString::number(column)));
        QVERIFY(code.find(activity_codes.at(*meaning->activity)) != std::string_view::npos);
        QCOMPARE(code.starts_with("G_"), meaning->block == Block::growth);
        QCOMPARE(code.starts_with("M_"), meaning->block == Block::money);
        QCOMPARE(code.ends_with("_12") && !code.starts_with("G_") && !code.starts_with("M_"),
                 meaning->block == Block::earlier_hours);
    }
}

void TestFigureColumns::countyRowsAndIndices()
{
    for (std::size_t county = 0; county < county_count; ++county) {
        QCOMPARE(county_row(county)[0], geo.at(county));
        QCOMPARE(county_index(county_row(county)), county);
    }
    QCOMPARE(&county_row(0), &dat.at(2)); // after the code and unit rows
    QCOMPARE(&county_row(county_count - 1), &dat.back());
}

QTEST_APPLESS_MAIN(TestFigureColumns)
#include "test_figure_columns.moc"
