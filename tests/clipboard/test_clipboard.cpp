// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies for a report, on a small report and widgets made here: the HTML a
// word processor reads back as headed tables with captions, header cells
// and escaped texts; the plain text a spreadsheet reads; the picture of
// widgets with its title and legend drawn in, at twice the screen's scale,
// offered as PNG.
#include "picture_data.h"
#include "report_writing.h"
#include "widget_picture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

namespace {

// Two counties' households, as a window would word them.
Report small_report()
{
    ReportTable table;
    table.heading = u"Households & more"_qs;
    // The angle brackets here and the ampersand in the heading are there for the escaping checks:
    // the HTML must turn them into entities, while the plain text must keep them as they are.
    table.intro = u"Survey figures <not counts>."_qs;
    table.caption = u"Households, two counties"_qs;
    // The line break in a column title must come out as a space, and a unit in brackets after the
    // title: "Share" with "%" reads "Share (%)". An empty unit adds no brackets.
    table.columns = {{u"Area"_qs, {}}, {u"All\nhouseholds"_qs, {}}, {u"Share"_qs, u"%"_qs}};
    // Each figure's first text has digit grouping or a typographic minus, its second the plain
    // form that both copies must write: "2,432" is copied as 2432, "−4.8 %" as -4.8.
    table.rows = {{text_cell(u"Alexander County"_qs),
                   {u"2,432"_qs, u"2432"_qs, u"2,432 households"_qs, true},
                   {u"−4.8 %"_qs, u"-4.8"_qs, u"a fall"_qs, true}},
                  {text_cell(u"Cook County"_qs),
                   {u"1,956,561"_qs, u"1956561"_qs, {}, true},
                   {u"36.9 %"_qs, u"36.9"_qs, {}, true}}};
    table.notes = {u"A note."_qs};
    table.source = u"Source: a table."_qs;
    return {u"A report"_qs, {u"First sentence."_qs, u"Second sentence."_qs}, {table}, u"Reuse: freely."_qs};
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void htmlReadsBackAsATable();
    void textIsTabSeparatedPlainNumbers();
    void reportDataHoldsBoth();
    // Qt Test pairs this slot with picture() by its _data suffix and runs picture() once for each
    // row added here.
    void picture_data();
    void picture();
    void pictureIsOfferedAsPng();
};

void TestClipboard::htmlReadsBackAsATable()
{
    const QString html = report_html(small_report());
    // Headed, captioned, its header cells marked as such, its texts escaped.
    QVERIFY(html.contains(u"<h1>A report</h1>"_qs));
    QVERIFY(html.contains(u"<h2>Households &amp; more</h2>"_qs));
    QVERIFY(html.contains(u"<p>Survey figures &lt;not counts&gt;.</p>"_qs));
    QVERIFY(html.contains(u"<caption>Households, two counties</caption>"_qs));
    QCOMPARE(html.count(u"<th scope=\"col\">"_qs), 3);
    // The search text leaves the tag open, so a row header may carry further attributes; the two
    // matches are the two counties.
    QCOMPARE(html.count(u"<th scope=\"row\""_qs), 2);
    QVERIFY(html.contains(u"<th scope=\"col\">All households</th>"_qs));
    QVERIFY(html.contains(u"<th scope=\"col\">Share (%)</th>"_qs));

    // Qt's own rich-text parser reads the HTML back, so the checks below are on the table a reader
    // would build, not on the markup.
    QTextDocument document;
    document.setHtml(html);
    QTextTable *table = nullptr;
    // A QTextTable is itself a frame, so the table turns up among the root frame's children and
    // the cast picks it out.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *found = qobject_cast<QTextTable *>(frame))
            table = found;
    }
    QVERIFY(table);
    // The column titles take one row, the two counties the others.
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 3);
    const auto cell = [table](int row, int column) {
        const QTextTableCell found = table->cellAt(row, column);
        QTextCursor cursor = found.firstCursorPosition();
        // Keeping the anchor at the cell's first position selects everything up to its last, which
        // gives the cell's whole text.
        cursor.setPosition(found.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    QCOMPARE(cell(0, 1), u"All households"_qs);
    // The figures as plain numbers, the minus an ASCII one.
    QCOMPARE(cell(1, 1), u"2432"_qs);
    QCOMPARE(cell(1, 2), u"-4.8"_qs);
    QCOMPARE(cell(2, 0), u"Cook County"_qs);
    QCOMPARE(cell(2, 1), u"1956561"_qs);
    const QString plain = document.toPlainText();
    QVERIFY(plain.contains(u"Source: a table."_qs));
    QVERIFY(plain.contains(u"Reuse: freely."_qs));
    QVERIFY(plain.indexOf(u"A note."_qs) < plain.indexOf(u"Source: a table."_qs));
}

void TestClipboard::textIsTabSeparatedPlainNumbers()
{
    // The whole text is compared, so blank lines count too: one parts the opening sentences from
    // the table's block, another that block from the closing reuse line, and the text ends in a
    // line break.
    QCOMPARE(report_text(small_report()), u"A report\n"
                                          "First sentence.\n"
                                          "Second sentence.\n"
                                          "\n"
                                          "Households & more\n"
                                          "Survey figures <not counts>.\n"
                                          "Households, two counties\n"
                                          "Area\tAll households\tShare (%)\n"
                                          "Alexander County\t2432\t-4.8\n"
                                          "Cook County\t1956561\t36.9\n"
                                          "A note.\n"
                                          "Source: a table.\n"
                                          "\n"
                                          "Reuse: freely.\n"_qs);
}

void TestClipboard::reportDataHoldsBoth()
{
    const std::unique_ptr<QMimeData> data(report_data(small_report()));
    QVERIFY(data->hasHtml());
    QVERIFY(data->hasText());
    QCOMPARE(data->html(), report_html(small_report()));
    QCOMPARE(data->text(), report_text(small_report()));
}

void TestClipboard::picture_data()
{
    // The column names and types must match the QFETCH calls in picture().
    QTest::addColumn<int>("widgets");
    QTest::addColumn<QString>("legend");
    QTest::newRow("one widget, a legend") << 1 << u"Source: a table of the survey."_qs;
    QTest::newRow("two side by side, a legend") << 2 << u"Source: a table of the survey."_qs;
    QTest::newRow("no legend") << 1 << QString();
}

void TestClipboard::picture()
{
    QFETCH(int, widgets);
    QFETCH(QString, legend);
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    QList<QWidget *> drawn;
    for (int index = 0; index < widgets; ++index) {
        auto *label = new QLabel(u"A widget drawn in the picture, number %1"_qs.arg(index + 1), &window);
        label->setMinimumSize(220, 120);
        row->addWidget(label);
        drawn << label;
    }
    window.show();
    // The widgets' sizes are read further down, so the window must be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage image = widget_picture(drawn, u"A title over the widgets"_qs, legend);
    QCOMPARE(picture_scale(window), 2.0); // the test screen's scale is 1
    int widths = 0;
    int tallest = 0;
    for (const QWidget *widget : drawn) {
        widths += widget->width();
        tallest = std::max(tallest, widget->height());
    }
    // Twice the widgets' size, and more: the title above, the margins, the legend below.
    QVERIFY(image.width() >= 2 * widths);
    // The extra height is at least one text line at double scale: with widgets 120 high and a font
    // 15 high, 2 × 120 + 2 × 15 = 270 pixels.
    QVERIFY(image.height() >= 2 * tallest + 2 * window.fontMetrics().height());
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // The title's row has dark pixels, the background around it none.
    const int line = 2 * window.fontMetrics().height();
    // Counts pixels with a grey value below 96 in the rows from top up to, but not including,
    // bottom; both ends are clamped to the image, so no pixel outside it is read.
    const auto dark_in = [&image](int top, int bottom) {
        int dark = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        }
        return dark;
    };
    // A line is the font's height in image pixels. With a font 15 high it is 30: rows 0 to 14 must
    // be free of dark pixels, and rows 30 to 59 must hold more than 50.
    QCOMPARE(dark_in(0, line / 2), 0);
    QVERIFY(dark_in(line, 2 * line) > 50);
    // The legend drawn in the last rows, or none.
    const int legend_dark = dark_in(image.height() - 2 * line, image.height() - line / 2);
    // One comparison serves both cases: with a legend there must be more than 50 dark pixels,
    // without one at most 50. The half line at the very bottom is not counted.
    QCOMPARE(legend_dark > 50, !legend.isEmpty());
}

void TestClipboard::pictureIsOfferedAsPng()
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A single pixel with three different channel values shows up a shifted position or swapped
    // colours after the round trip.
    image.setPixel(3, 4, qRgb(10, 20, 30));
    // The leading :: is needed: inside the class, the slot picture_data() hides the free function
    // of that name.
    const std::unique_ptr<QMimeData> data(::picture_data(image));
    QVERIFY(data->formats().contains(u"image/png"_qs));
    QVERIFY(data->hasImage());
    const QByteArray png = data->data(u"image/png"_qs);
    QVERIFY(png.startsWith("\x89PNG\r\n"));
    const QImage back = QImage::fromData(png, "PNG");
    QCOMPARE(back.size(), QSize(40, 20));
    // PNG is lossless, so the pixel must come back exactly.
    QCOMPARE(back.pixel(3, 4), qRgb(10, 20, 30));
}

// Supplies a main function with a QApplication, which the widgets in picture() need.
QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
