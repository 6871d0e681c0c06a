// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the comparison window takes to open (made, shown and its
// plot painted once) and how long its scatter plot takes to redraw at
// 1600 x 1200 (the first, the median and the slowest of many repaints; a
// frame at 60 Hz is 16 ms). Given a file name, also saves a picture of the
// window there; with "dark" after it, in a dark palette.
#include "compare_window.h"
#include "measure_groups.h"
#include "scatter_plot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + std::ptrdiff_t(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Notes the first paint of a widget: the paint runs right after this filter lets it through.
class FirstPaint : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

double open_once(QWidget &owner)
{
    FirstPaint first_paint;
    const auto start = Clock::now();
    auto *window = new CompareWindow([](std::size_t) {}, &owner);
    window->findChild<ScatterPlot *>()->installEventFilter(&first_paint);
    window->show();
    while (!first_paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    delete window;
    return spent.count();
}

void opening()
{
    constexpr int warm_runs = 21;
    QWidget owner;
    const double first = open_once(owner);
    std::vector<double> warm;
    for (int i = 0; i < warm_runs; ++i)
        warm.push_back(open_once(owner));
    std::printf("comparison window, made to the plot's first paint\n");
    std::printf("  first in the process                 %8.1f ms\n", first);
    std::printf("  median of %d more, each a new window %8.1f ms\n", warm_runs, median(warm));
}

void redrawing()
{
    constexpr int repaints = 200;
    ScatterPlot plot(nullptr);
    plot.resize(1600, 1200);
    const MeasurePair pair = default_pair();
    plot.set_measures(measures.at(pair.x), measures.at(pair.y));
    plot.set_selected(plot.counties_across().at(10));
    plot.set_looked_up(plot.counties_across().at(40));
    QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);
    auto start = Clock::now();
    plot.render(&image); // the first lays out the fonts' glyphs
    const std::chrono::duration<double, std::milli> first = Clock::now() - start;
    std::vector<double> times;
    for (int i = 0; i < repaints; ++i) {
        start = Clock::now();
        plot.render(&image);
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        times.push_back(spent.count());
    }
    std::printf("scatter plot redraw at 1600 x 1200, %zu points, %d repaints\n", plot.counties_across().size(),
                repaints);
    std::printf("  first                                %8.2f ms\n", first.count());
    std::printf("  median of the rest                   %8.2f ms\n", median(times));
    std::printf("  slowest                              %8.2f ms\n", *std::ranges::max_element(times));
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    opening();
    redrawing();
    if (argc > 1) {
        if (argc > 2 && QByteArrayView(argv[2]) == "dark") {
            QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::ButtonText, Qt::white);
            dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
            dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
            QApplication::setPalette(dark);
        }
        QWidget owner;
        auto *window = new CompareWindow([](std::size_t) {}, &owner);
        window->show();
        QCoreApplication::processEvents();
        window->mark_looked_up(window->findChild<ScatterPlot *>()->counties_across().at(40));
        window->grab().save(QString::fromLocal8Bit(argv[1]));
    }
    return 0;
}
