// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's legend: what it lists, in which order, as drawn and as heard.
#include "map_legend.h"
#include <QAccessible>
#include <QImage>
#include <QTest>

class TestMapLegend : public QObject
{
    Q_OBJECT

private slots:
    void legendListsGreatestFirst();
};

// A legend is read from the top: the greatest class first, then the marks,
// in what screen readers hear as in what is drawn.
void TestMapLegend::legendListsGreatestFirst()
{
    MapLegend legend(nullptr);
    legend.set_classes(
        u"Households"_qs,
        {{Qt::red, u"1 to 9"_qs}, {Qt::green, u"10 to 99"_qs}, {Qt::blue, u"100 to 999"_qs}}); // least first
    QCOMPARE(QAccessible::queryAccessibleInterface(&legend)->text(QAccessible::Description),
             u"Households\n100 to 999\n10 to 99\n1 to 9\nNA: no figure\nHatched: an estimate\n"
             "Selected in the table\nLast looked up"_qs);
    // A map that dots counties on too few households says so, after the estimates' hatching.
    legend.set_classes(u"Households"_qs, {{Qt::red, u"1 to 9"_qs}}, true);
    QCOMPARE(QAccessible::queryAccessibleInterface(&legend)->text(QAccessible::Description),
             u"Households\n1 to 9\nNA: no figure\nHatched: an estimate\n"
             "Dotted: under 100 households\nSelected in the table\nLast looked up"_qs);
    legend.set_classes(
        u"Households"_qs,
        {{Qt::red, u"1 to 9"_qs}, {Qt::green, u"10 to 99"_qs}, {Qt::blue, u"100 to 999"_qs}}); // least first

    // The swatches' colours down a line through them, each once.
    legend.resize(legend.sizeHint());
    const QImage drawn = legend.grab().toImage();
    const QRgb grey = MapLegend::no_figure_colour().rgb();
    const QList<QRgb> fills{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), grey};
    const int across = legend.fontMetrics().lineSpacing() / 2; // inside every swatch
    QList<QRgb> swatches;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb colour = drawn.pixel(across, y);
        if (fills.contains(colour) && (swatches.isEmpty() || swatches.back() != colour))
            swatches << colour;
    }
    QCOMPARE(swatches, (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0), grey}));
}

QTEST_MAIN(TestMapLegend)
#include "test_map_legend.moc"
