// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers behind the table's display texts, for the overview's map and ranks.
#include "county_table.h"
#include "figure_value.h"

#include <QTest>

#include <optional>

// Pins down which spellings count as figures by giving each text to both figure_value and
// figure_number, then runs the parser over the real table. QtTest pairs texts with texts_data by
// name and runs it once per row, so a new spelling needs only one more row.
class TestFigureValue : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void everyFigureOfTheTableIsANumberOrNA();
};

void TestFigureValue::texts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("is_number");
    QTest::addColumn<double>("value");

    // The text has to be wrapped in QByteArray, because QtTest stores a bare literal as a QString
    // and the column type would not match; the double parameter likewise turns whole literals such
    // as 26035 into the type of the value column.
    const auto number = [](const char *name, const char *text, double value) {
        QTest::newRow(name) << QByteArray(text) << true << value;
    };
    const auto none = [](const char *name, const char *text) {
        QTest::newRow(name) << QByteArray(text) << false << 0.0;
    };
    number("whole", "26035", 26035);
    number("zero", "0", 0);
    number("thousands", "9,563", 9563);
    number("millions", "16,067,700", 16067700);
    number("below a thousand, no separator", "157", 157);
    number("decimal", "2489.2", 2489.2);
    number("negative fraction", "-0.02", -0.02);
    number("negative, short", "-0.1", -0.1);
    number("negative, whole part", "-2.23", -2.23);
    number("separator and decimals", "1,234.5", 1234.5);
    none("NA", "NA");
    none("empty", "");
    none("minus alone", "-");
    none("plus sign", "+0.1");
    none("no whole part", ".5");
    none("no decimals after the point", "5.");
    none("two points", "1.2.3");
    none("leading comma", ",123");
    none("trailing comma", "1,234,");
    none("group of two", "1,23");
    none("group of four", "1,2345");
    none("first group of four", "1234,567");
    none("comma in decimals", "1.234,5");
    none("space", "1 234");
    none("leading space", " 12");
    none("dollar sign", "$157");
    none("percent", "5%");
    none("exponent", "1e3");
    none("letters", "nan");
    none("inf", "inf");
    none("double minus", "--1");
    // The comma groups are well formed here, so only the length can make the parser turn it down.
    none("longer than any figure", "1,000,000,000,000,000,000,000,000,000");
}

void TestFigureValue::texts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, is_number);
    QFETCH(double, value);
    const std::optional<double> parsed = figure_value(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(parsed.has_value(), is_number);
    // Copied, a figure is plain digits a spreadsheet reads as the same number; anything else is "NA".
    const std::string copied = figure_number(std::string_view(text.constData(), std::size_t(text.size())));
    if (!is_number) {
        QCOMPARE(copied, std::string("NA"));
        return;
    }
    QCOMPARE(*parsed, value);
    QVERIFY(copied.find_first_not_of("-.0123456789") == std::string::npos);
    bool read = false;
    QCOMPARE(QByteArray::fromStdString(copied).toDouble(&read), value);
    QVERIFY(read);
}

// Every figure column of every county holds a number, but for the growth
// rates that do not exist.
void TestFigureValue::everyFigureOfTheTableIsANumberOrNA()
{
    int not_available = 0;
    for (std::size_t row = first_county_row; row < dat.size(); ++row) {
        for (std::size_t column = 1; column < column_count; ++column) {
            if (column % 4 == 0)
                continue; // the empty separator columns
            const std::string_view cell = dat.at(row).at(column);
            if (cell == "NA") {
                // Columns 33 to 35 are the black households' growth rates, the one place where a
                // missing figure is allowed.
                QVERIFY(column >= 33 && column <= 35);
                QVERIFY(!figure_value(cell));
                ++not_available;
                continue;
            }
            // A zero passes, since the test is whether the optional holds a value, not what the
            // value is.
            QVERIFY2(figure_value(cell), qPrintable(QString::fromLatin1(cell.data(), qsizetype(cell.size()))));
        }
    }
    // 26 counties times three activities, 78 cells: a rate that turned into NA by mistake inside
    // the allowed columns shows up here.
    QCOMPARE(not_available, 26 * 3);
}

QTEST_APPLESS_MAIN(TestFigureValue)
#include "test_figure_value.moc"
