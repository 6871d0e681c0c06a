// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the trends window takes to open (from the window's command
// to the end of the chart's first paint, on the county last looked up) and
// how long its chart takes to redraw at 1600 x 1200, in households and in
// index form (the first, the median and the slowest of many repaints; a
// frame at 60 Hz is 16 ms).
#include "county_table.h"
#include "main_window.h"
#include "timing.h"
#include "trend_chart.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Milliseconds from asking a fresh window for its trends to the end of the chart's first paint.
double open_once()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    app.look_up(std::size_t(1), std::nullopt); // Alexander, as if typed
    QCoreApplication::processEvents();
    return ms_to_first_paint<TrendChart>([&] { app.show_trends({}); });
}

void redrawing()
{
    constexpr int repaints = 200;
    // Kane: every group drawn, and wide bands of estimates.
    const auto kane = std::size_t(
        std::ranges::find_if(geo, [](std::string_view name) { return name.starts_with("Kane "); }) - geo.begin());
    TrendChart chart(nullptr);
    chart.resize(1600, 1200);
    chart.set_subject(kane);
    chart.set_highlighted(std::size_t(3));
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] { chart.render(&image); };
    for (const bool index : {false, true}) {
        chart.set_index_form(index);
        const double first = ms_taken(render); // the first lays out the fonts' glyphs
        const std::vector<double> times = ms_each(repaints, render);
        std::printf("trend chart redraw at 1600 x 1200, Kane County, %s, %d repaints\n",
                    index ? "index form with Illinois" : "households", repaints);
        print_ms("first", first, 2);
        print_ms("median of the rest", median(times), 2);
        print_ms("slowest", *std::ranges::max_element(times), 2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    print_opening("trends window, window's command to the chart's first paint", open_once);
    redrawing();
    return 0;
}
