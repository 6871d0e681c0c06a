// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Copy Image on the overview's map, Compare's scatter plot and the trends'
// chart: a PNG on the clipboard, at twice the screen's scale at least, with
// the widget's ink, a title above it and the sources under it, and a note
// beside the button saying what was copied.
#include "compare_window.h"
#include "county_map.h"
#include "map_legend.h"
#include "overview_window.h"
#include "scatter_plot.h"
#include "trend_chart.h"
#include "trends_window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>

#include <memory>

class TestPictureCopies : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void copyImageGivesASharpPicture_data();
    void copyImageGivesASharpPicture();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestPictureCopies::copyImageGivesASharpPicture_data()
{
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QString>("what");
    QTest::newRow("overview's map") << QByteArray("overview") << u"map"_qs;
    QTest::newRow("Compare's scatter plot") << QByteArray("compare") << u"scatter plot"_qs;
    QTest::newRow("the trends' chart") << QByteArray("trends") << u"chart"_qs;
}

void TestPictureCopies::copyImageGivesASharpPicture()
{
    QFETCH(QByteArray, where);
    QFETCH(QString, what);
    window->type(u"Champaign"_qs);
    window->press(5);
    QWidget *shown = nullptr;
    QSize drawn; // what the picture holds, side by side
    if (where == "overview") {
        window->app.show_overview({});
        shown = window->root.findChild<OverviewWindow *>();
        drawn = shown->findChild<CountyMap *>()->size();
        const QSize legend = shown->findChild<MapLegend *>()->size();
        drawn = QSize(drawn.width() + legend.width(), std::max(drawn.height(), legend.height()));
    } else if (where == "compare") {
        window->app.show_compare();
        shown = window->root.findChild<CompareWindow *>();
        drawn = shown->findChild<ScatterPlot *>()->size();
    } else {
        window->app.show_trends({});
        shown = window->root.findChild<TrendsWindow *>();
        drawn = shown->findChild<TrendChart *>()->size();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QPushButton *button = nullptr;
    for (QPushButton *candidate : shown->findChildren<QPushButton *>()) {
        if (candidate->text() == u"Copy Image"_qs && candidate->isVisibleTo(shown))
            button = candidate;
    }
    QVERIFY(button);
    QVERIFY(!button->accessibleDescription().isEmpty());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(button, Qt::LeftButton);

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->formats().contains(u"image/png"_qs));
    const QImage image = QImage::fromData(copied->data(u"image/png"_qs), "PNG");
    // Twice the widgets' own size at least, more for the title and sources.
    QVERIFY2(
        image.width() >= 2 * drawn.width() && image.height() > 2 * drawn.height(),
        qPrintable(
            u"%1 × %2 for %3 × %4"_qs.arg(image.width()).arg(image.height()).arg(drawn.width()).arg(drawn.height())));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5) {
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 10, qPrintable(QString::number(colours.size())));
    // Ink in the title's rows and in the sources' rows, not only in the widgets.
    const auto dark_in_rows = [&](int from, int to) {
        int dark = 0;
        for (int y = std::max(from, 0); y < std::min(to, image.height()); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        }
        return dark;
    };
    const int line = 2 * shown->fontMetrics().height();
    QVERIFY(dark_in_rows(0, 3 * line) > 100);
    QVERIFY(dark_in_rows(image.height() - 3 * line, image.height()) > 100);
    // Beside the button, what was copied, with the picture's size.
    const QRegularExpression note(u"^Copied a picture of the %1, ([\\d,]+) by ([\\d,]+) pixels\\.$"_qs.arg(what));
    QString sizes;
    for (const QLabel *label : shown->findChildren<QLabel *>()) {
        if (const QRegularExpressionMatch said = note.match(label->text()); said.hasMatch())
            sizes = said.captured(1).remove(u',') + u'x' + said.captured(2).remove(u',');
    }
    QCOMPARE(sizes, u"%1x%2"_qs.arg(image.width()).arg(image.height()));
}

QTEST_MAIN(TestPictureCopies)
#include "test_picture_copies.moc"
