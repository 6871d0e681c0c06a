// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the overview takes to open (made, shown and painted once,
// from the window's command to the end of the map's first paint) and to
// redraw its map (the median of many repaints), on five measures (one of
// them a change between survey releases, one a measured indicator) and two
// window sizes; and its Copy Image.
#include "county_map.h"
#include "main_window.h"
#include "measures.h"
#include "overview_window.h"
#include "social_capital.h"
#include "timing.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

// Milliseconds from asking a fresh window for its overview to the end of the overview map's first paint.
double open_once()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    QCoreApplication::processEvents();
    return ms_to_first_paint<CountyMap>([&] { app.show_overview(std::size_t(45)); });
}

// Opens the overview from a fresh first window, as from its menu, and hands it to use.
template <typename Use> void with_overview(Use &&use)
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    app.show_overview({});
    auto *overview = root.findChild<OverviewWindow *>();
    QCoreApplication::processEvents();
    use(overview);
}

void redrawing(OverviewWindow *overview)
{
    auto *map = overview->findChild<CountyMap *>();
    auto *chooser = overview->findChild<QComboBox *>();
    map->set_selected(std::size_t(15));
    map->set_looked_up(std::size_t(36));
    const int repaints = runs(201);
    std::printf("map repaint, median of %d, selected and looked-up counties outlined\n", repaints);
    std::printf("  %-62s %12s %12s\n", "", "as opened", "1600 x 1200");
    const std::size_t first_indicator = measure_count - indicator_count;
    const std::size_t change = index_of_measure({ChangeBetweenReleases{3, HouseholdGroup::black}}).value_or(0);
    for (const std::size_t measure : {std::size_t(0), std::size_t(4), std::size_t(24), change, first_indicator}) {
        chooser->setCurrentIndex(chooser->findData(QVariant::fromValue(qulonglong(measure))));
        std::vector<double> at_size;
        for (const QSize size : {overview->sizeHint(), QSize(1600, 1200)}) {
            overview->resize(size);
            QCoreApplication::processEvents();
            at_size.push_back(median(ms_each(repaints, [map] { map->repaint(); })));
        }
        std::printf("  %-62s %9.2f ms %9.2f ms\n", qPrintable(chooser->currentText()), at_size[0], at_size[1]);
    }
}

// Copy Image on the map: the map and its legend drawn at twice the scale, title and sources drawn in.
void copying_image(OverviewWindow *overview)
{
    print_copying("overview, Copy Image (the map and its legend)", [overview] { overview->copy_image(); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    print_opening("overview, window's command to the map's first paint", open_once);
    with_overview(redrawing);
    with_overview(copying_image);
    return 0;
}
