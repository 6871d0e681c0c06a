// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the program takes to answer a click or a key in its real
// windows (the xcb platform, under bench/run's Xvfb at 1600 x 1200): each
// time from the input event to the end of the repaint it causes, the first
// time in the process and the median and slowest of more. A frame at 60 Hz is
// 16 ms; an answer within 50 ms, 100 ms the first time, reads as at once.
//
// How a time is taken. The input goes in as the window system's would (QTest
// on the QWindow, through QWindowSystemInterface, so that an open popup sees
// a click first, as from X), and the clock starts as the application takes
// the press of the button or key. It notes the end of every outermost event
// during which a widget the interaction must change was painted: for a
// widget that is the update request or expose event of its window, which
// paints every dirty widget and then flushes the backing store to the X
// server. The run ends once every such widget has been painted and none has
// painted again for 300 ms; the figure is the end of the last of those
// paints. Tooltips are no part of an answer: a tooltip window is not watched.
// Between runs, the windows are left until nothing at all has painted for 300 ms.
#include "compare_window.h"
#include "county_map.h"
#include "county_shapes.h"
#include "county_table.h"
#include "county_table_view.h"
#include "main_window.h"
#include "map_legend.h"
#include "measure_chooser.h"
#include "overview_window.h"
#include "result_cell.h"
#include "timing.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto quiet = std::chrono::milliseconds(300);
constexpr auto give_up = std::chrono::seconds(10);

// Which part of what an interaction changes a widget is (0, 1, ...), or -1 for none.
using Parts = std::function<int(const QWidget &)>;

// The application, noting when the events that painted watched widgets end,
// from the first input event on.
class PaintClock : public QApplication
{
public:
    using QApplication::QApplication;

    // Notes paints of the parts, from the next input event on or from now.
    void watch(Parts parts, bool after_input = true)
    {
        watched = std::move(parts);
        painted.clear();
        input = after_input ? std::nullopt : std::optional(Clock::now());
        last_paint = Clock::now();
    }
    // When the input event came: the first press of a key or a button since watch().
    std::optional<Clock::time_point> input_at() const { return input; }
    int parts_painted() const { return int(painted.size()); }
    Clock::time_point last() const { return last_paint; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
        if (pressed && !input && event->spontaneous())
            input = Clock::now();
        // Checked before the event is handled: a deferred delete takes its receiver with it.
        const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType() && input;
        const int part = paint && watched ? watched(*static_cast<QWidget *>(receiver)) : -1;
        ++depth;
        const bool result = QApplication::notify(receiver, event);
        --depth;
        if (part >= 0) {
            painted.insert(part);
            painted_now = true;
        }
        if (depth == 0 && painted_now) {
            last_paint = Clock::now();
            painted_now = false;
        }
        return result;
    }

private:
    Parts watched;
    std::set<int> painted;
    std::optional<Clock::time_point> input;
    Clock::time_point last_paint = Clock::now();
    int depth = 0;
    bool painted_now = false;
};

// Runs the event loop for a moment, handling events as they come.
void spin()
{
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

// Until nothing at all has painted for a while: what came before is done.
void settle(PaintClock &app)
{
    app.watch([](const QWidget &) { return 0; }, false);
    const auto start = Clock::now();
    do
        spin();
    while (Clock::now() - app.last() < quiet && Clock::now() - start < give_up);
}

// Milliseconds from the input event that send_input() makes to the end of
// the last paint of the parts, once each of the part_count parts has painted.
double ms_to_repaint(PaintClock &app, Parts parts, int part_count, const std::function<void()> &send_input)
{
    settle(app);
    app.watch(std::move(parts));
    const auto sent = Clock::now();
    send_input();
    while (!app.input_at() || app.parts_painted() < part_count || Clock::now() - app.last() < quiet) {
        if (Clock::now() - sent > give_up) {
            std::printf("  (gave up: %d of %d parts painted)\n", app.parts_painted(), part_count);
            break;
        }
        spin();
    }
    const std::chrono::duration<double, std::milli> taken = app.last() - app.input_at().value_or(sent);
    return taken.count();
}

// A click, or a key, as the window system delivers it to the widget's window.
void click(QWidget &widget, QPoint at)
{
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
}

void key(QWidget &window, Qt::Key pressed)
{
    QTest::keyClick(window.window()->windowHandle(), pressed);
}

int part_in_popup(const QWidget &widget)
{
    return widget.window()->windowType() == Qt::Popup ? 0 : -1;
}

// The first time and the median and slowest of the later ones, on a line.
void print_times(const char *what, double first, const std::vector<double> &later)
{
    std::printf("  %-58s %8.1f %8.1f %8.1f\n", what, first, median(later), *std::ranges::max_element(later));
}

// Times run() once, then later_runs more times, and prints the figures.
void time_runs(const char *what, const std::function<double()> &run)
{
    const double first = run();
    std::vector<double> later;
    const int count = runs(11);
    later.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        later.push_back(run());
    print_times(what, first, later);
}

// Opening a chooser's list with a click, then closing it unseen.
void time_list(PaintClock &app, const char *what, QComboBox &chooser)
{
    time_runs(what, [&] {
        const double ms = ms_to_repaint(app, part_in_popup, 1, [&] { click(chooser, chooser.rect().center()); });
        chooser.hidePopup();
        return ms;
    });
}

template <typename Widget> Widget &child(const QWidget &parent)
{
    return *parent.findChild<Widget *>();
}

QComboBox &chooser_labelled(const QWidget &window, QStringView label_text)
{
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->text().remove(u'&').startsWith(label_text) && label->buddy() != nullptr)
            return *qobject_cast<QComboBox *>(label->buddy());
    std::printf("no chooser labelled %s\n", qPrintable(label_text.toString()));
    std::exit(1);
}

QPushButton &button_named(const QWidget &window, const QString &text)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == text)
            return *button;
    std::printf("no button %s\n", qPrintable(text));
    std::exit(1);
}

std::size_t county_named(std::string_view name)
{
    return std::size_t(std::ranges::find_if(geo, [name](std::string_view county) { return county.starts_with(name); }) -
                       geo.begin());
}

void main_window(PaintClock &app, QWidget &root)
{
    auto &entry = child<QLineEdit>(root);
    QPushButton &households = button_named(root, QStringLiteral("Population by Race"));
    const auto cells = [&root](const QWidget &widget) {
        return widget.window() == &root && dynamic_cast<const ResultCell *>(&widget) != nullptr ? 0 : -1;
    };
    // Cook and Woodford in turn, so that every press changes the cells.
    int turn = 0;
    time_runs("main window: a button pressed with the suggestion list open", [&] {
        entry.clear();
        QTest::keyClicks(&entry, (turn ^= 1) != 0 ? QStringLiteral("Coo") : QStringLiteral("Woodf"));
        settle(app);
        if (QApplication::activePopupWidget() == nullptr)
            std::printf("  (the suggestion list is not open)\n");
        const double ms = ms_to_repaint(app, cells, 1, [&] { click(households, households.rect().center()); });
        if (QApplication::activePopupWidget() != nullptr)
            std::printf("  (the suggestion list is still open)\n");
        return ms;
    });
}

void overview_window(PaintClock &app, QWidget &root)
{
    auto &overview = child<OverviewWindow>(root);
    auto &chooser = child<MeasureChooser>(overview);
    auto &map = child<CountyMap>(overview);
    auto &legend = child<MapLegend>(overview);
    auto &table = child<CountyTableView>(overview);

    time_list(app, "overview: the measure chooser's list opened", chooser);

    // A measure picked with the keys, the next one and back.
    chooser.setFocus();
    bool down = false;
    const auto picked = [&](const QWidget &widget) {
        return &widget == &map ? 0 : &widget == &legend ? 1 : &widget == table.viewport() ? 2 : -1;
    };
    time_runs("overview: a measure picked (map, legend and table)", [&] {
        return ms_to_repaint(app, picked, 3, [&] { key(chooser, (down = !down) ? Qt::Key_Down : Qt::Key_Up); });
    });

    QHeaderView &header = *table.horizontalHeader();
    const QPoint county_header(header.sectionViewportPosition(0) + header.sectionSize(0) / 2, header.height() / 2);
    const auto rows = [&table](const QWidget &widget) { return &widget == table.viewport() ? 0 : -1; };
    time_runs("overview: the table sorted by a click on a header",
              [&] { return ms_to_repaint(app, rows, 1, [&] { click(*header.viewport(), county_header); }); });

    // Cook and Woodford in turn: the first window looks each up.
    const auto looked_up = [&](const QWidget &widget) {
        if (&widget == &map)
            return 1;
        return widget.window() == &root && dynamic_cast<const ResultCell *>(&widget) != nullptr ? 0 : -1;
    };
    int turn = 0;
    time_runs("overview: a county looked up with a click on the map", [&] {
        const std::size_t county = county_named((turn ^= 1) != 0 ? "Cook " : "Woodford ");
        const QPoint where = map.widget_point(county_shapes.at(county).label).toPoint();
        return ms_to_repaint(app, looked_up, 2, [&] { click(map, where); });
    });

    // A release's measure, for the release chooser to be enabled.
    for (int row = 0; row < chooser.count(); ++row)
        if (chooser.itemText(row).startsWith(QStringLiteral("Black households, ACS"))) {
            chooser.setCurrentIndex(row);
            break;
        }
    time_list(app, "overview: the release chooser's list opened", chooser_labelled(overview, u"Release"));
}

void compare_window(PaintClock &app, QWidget &root)
{
    auto &compare = child<CompareWindow>(root);
    time_list(app, "Compare: the \"Across\" chooser's list opened", chooser_labelled(compare, u"Across"));
    time_list(app, "Compare: the \"Up\" chooser's list opened", chooser_labelled(compare, u"Up"));
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes
    PaintClock app(argc, argv);
    set_up_application();
    QWidget root;
    Projapp window(root);
    root.show();
    settle(app);

    std::printf("input event to the end of its repaint, in the real windows at 1600 x 1200, ms\n");
    std::printf("  %-58s %8s %8s %8s\n", "", "first", "median", "slowest");
    main_window(app, root);

    window.show_overview({});
    overview_window(app, root);

    window.show_compare();
    compare_window(app, root);
    return 0;
}
