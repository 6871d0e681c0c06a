// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the trends window takes to open (from the window's command
// to the end of the chart's first paint, on the county last looked up) and
// how long its chart takes to redraw at 1600 x 1200, in households and in
// index form (the first, the median and the slowest of many repaints; a
// frame at 60 Hz is 16 ms), and its Copy Image.
#include "county_table.h"
#include "main_window.h"
#include "timing.h"
#include "trend_chart.h"
#include "trends_window.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string_view>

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
        print_redraws(std::string("trend chart redraw at 1600 x 1200, Kane County, ") +
                          (index ? "index form with Illinois" : "households"),
                      repaints, render);
    }
}

// Copy Image on the chart: drawn at twice the scale, its title and source drawn in.
void copying_image()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    app.look_up(std::size_t(1), std::nullopt); // Alexander, as if typed
    app.show_trends({});
    auto *trends = root.findChild<TrendsWindow *>();
    QCoreApplication::processEvents();
    print_copying("trends window, Copy Image (the chart)", [trends] { trends->copy_image(); });
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    print_opening("trends window, window's command to the chart's first paint", open_once);
    redrawing();
    copying_image();
    return 0;
}
