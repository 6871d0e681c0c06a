// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the comparison window takes to open (made, shown and its
// plot painted once) and how long its scatter plot takes to redraw at
// 1600 x 1200 (the first, the median and the slowest of many repaints; a
// frame at 60 Hz is 16 ms), and its Copy Image.
#include "compare_window.h"
#include "measure_groups.h"
#include "scatter_plot.h"
#include "timing.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>

namespace {

// Milliseconds from making a comparison window to the end of its plot's first paint.
double open_once(QWidget &owner)
{
    CompareWindow *window = nullptr;
    const double ms = ms_to_first_paint<ScatterPlot>([&] {
        window = new CompareWindow(&owner);
        window->show();
    });
    delete window;
    return ms;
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
    const auto render = [&] { plot.render(&image); };
    print_redraws("scatter plot redraw at 1600 x 1200, " + std::to_string(plot.counties_across().size()) + " points",
                  repaints, render);
}

// Copy Image on the scatter plot: drawn at twice the scale, its measures, correlation and sources drawn in.
void copying_image(QWidget &owner)
{
    CompareWindow window(&owner);
    window.show();
    QCoreApplication::processEvents();
    print_copying("comparison window, Copy Image (the scatter plot)", [&window] { window.copy_image(); });
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    QWidget owner;
    print_opening("comparison window, made to the plot's first paint", [&owner] { return open_once(owner); });
    redrawing();
    copying_image(owner);
    return 0;
}
