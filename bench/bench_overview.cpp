// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the overview takes to open (made, shown and painted once,
// from the window's command to the end of the map's first paint) and to
// redraw its map (the median of many repaints), on four measures (one of
// them a measured indicator) and two window sizes.
#include "county_map.h"
#include "main_window.h"
#include "measures.h"
#include "overview_window.h"
#include "social_capital.h"

#include <QApplication>
#include <QComboBox>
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

// Milliseconds from asking a fresh window for its overview to the overview's first paint.
double open_once()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    QCoreApplication::processEvents();
    FirstPaint first_paint;
    const auto start = Clock::now();
    app.show_overview(std::size_t(45));
    auto *map = root.findChild<CountyMap *>();
    map->installEventFilter(&first_paint);
    while (!first_paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    map->removeEventFilter(&first_paint);
    return spent.count();
}

void opening()
{
    constexpr int warm_runs = 21;
    const double first = open_once();
    std::vector<double> warm;
    for (int i = 0; i < warm_runs; ++i)
        warm.push_back(open_once());
    std::printf("overview, window's command to the map's first paint\n");
    std::printf("  first in the process                 %8.1f ms\n", first);
    std::printf("  median of %d more, each a new window %8.1f ms\n", warm_runs, median(warm));
}

void redrawing()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    app.show_overview({});
    auto *overview = root.findChild<OverviewWindow *>();
    auto *map = overview->findChild<CountyMap *>();
    auto *chooser = overview->findChild<QComboBox *>();
    QCoreApplication::processEvents();
    map->set_selected(std::size_t(15));
    map->set_looked_up(std::size_t(36));
    std::printf("map repaint, median of 201, selected and looked-up counties outlined\n");
    std::printf("  %-62s %12s %12s\n", "", "as opened", "1600 x 1200");
    const std::size_t first_indicator = measure_count - indicator_count;
    for (const std::size_t measure : {std::size_t(0), std::size_t(4), std::size_t(24), first_indicator}) {
        chooser->setCurrentIndex(chooser->findData(QVariant::fromValue(qulonglong(measure))));
        std::vector<double> at_size;
        for (const QSize size : {overview->sizeHint(), QSize(1600, 1200)}) {
            overview->resize(size);
            QCoreApplication::processEvents();
            std::vector<double> samples;
            for (int i = 0; i < 201; ++i) {
                const auto start = Clock::now();
                map->repaint();
                const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
                samples.push_back(spent.count());
            }
            at_size.push_back(median(samples));
        }
        std::printf("  %-62s %9.2f ms %9.2f ms\n", qPrintable(chooser->currentText()), at_size[0], at_size[1]);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    opening();
    redrawing();
    return 0;
}
