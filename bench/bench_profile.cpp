// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the county profile takes to open (from the window's command
// to the end of its first table's first paint, on the county last looked up),
// to show another county in an open window, and to copy: the profile as HTML
// and text, and its picture, with the PNG that a paste asks for apart.
#include "main_window.h"
#include "part_table.h"
#include "picture_data.h"
#include "profile_view.h"
#include "profile_window.h"
#include "timing.h"

#include <QApplication>
#include <QMimeData>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t alexander = 1;
constexpr std::size_t cook = 15;
// A few in a brief run, as a test.
const int rounds = runs(21);

// Milliseconds from asking a fresh window for its profile to the end of the first table's first paint.
double open_once()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    app.look_up(cook, std::nullopt); // as if typed
    QCoreApplication::processEvents();
    return ms_to_first_paint<PartTable>([&] { app.show_profile({}); });
}

void switching_and_copying()
{
    QWidget root;
    ProfileWindow window(&root);
    window.show();
    window.show_county(cook);
    QCoreApplication::processEvents();
    ProfileView &view = *window.view();

    std::vector<double> switching;
    for (int i = 0; i < rounds; ++i) {
        switching.push_back(ms_taken([&] {
            window.show_county(i % 2 == 0 ? alexander : cook);
            QCoreApplication::processEvents();
        }));
    }
    std::printf("profile, another county in an open window, to its repaint\n");
    print_ms("median of " + std::to_string(rounds), median(switching), 1);

    const auto copy_report = [&] { view.copy_profile(); };
    const auto copy_picture = [&] { view.copy_image(); };
    const double first_report = ms_taken(copy_report);
    const double first_picture = ms_taken(copy_picture);
    std::printf("copies of Cook County's profile\n");
    print_ms("Copy Profile, first", first_report, 1);
    print_ms("Copy Profile, median of " + std::to_string(rounds), median(ms_each(rounds, copy_report)), 1);
    print_ms("Copy Image, first", first_picture, 1);
    print_ms("Copy Image, median of " + std::to_string(rounds), median(ms_each(rounds, copy_picture)), 1);
    const QImage picture = view.picture();
    std::printf("  picture of %d x %d pixels\n", picture.width(), picture.height());
    print_ms("its PNG, written when pasted, median",
             median(ms_each(5,
                            [&] {
                                const std::unique_ptr<QMimeData> data(picture_data(picture));
                                (void)data->data(QStringLiteral("image/png"));
                            })),
             1);
}

} // namespace

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    print_opening("county profile, window's command to its first table's first paint", open_once);
    switching_and_copying();
    return 0;
}
