// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the benchmarks time their work: each run on its own, a median of many
// runs, and a window's opening as far as the end of its first paint.
// VELTRANE_BENCH_BRIEF in the environment cuts every count of runs to a few:
// the tests run each benchmark so, to keep it building and running; its
// figures then mean little.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// How many runs to make where a figure wants `wanted`: a few in a brief run.
inline int runs(int wanted)
{
    static const bool brief = qEnvironmentVariableIsSet("VELTRANE_BENCH_BRIEF");
    constexpr int brief_runs = 3;
    return brief ? std::min(wanted, brief_runs) : wanted;
}

// The middle sample: one slow run, another job's doing, does not move it.
inline double median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + std::ptrdiff_t(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Milliseconds that work takes, once.
template <typename Work> double ms_taken(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// Milliseconds that each of runs of work takes.
template <typename Work> std::vector<double> ms_each(int runs, Work &&work)
{
    std::vector<double> samples;
    samples.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i)
        samples.push_back(ms_taken(work));
    return samples;
}

// Notes the first paint of any widget of type Painted: the paint runs right
// after this filter lets it through. It watches the whole application, so
// that it is in place before the widget is even made.
template <typename Painted> class FirstPaint : public QObject
{
public:
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstPaint(const FirstPaint &) = delete;
    FirstPaint &operator=(const FirstPaint &) = delete;

    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Painted *>(watched) != nullptr)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Milliseconds from open() to the end of the first paint of a widget of type Painted.
template <typename Painted, typename Open> double ms_to_first_paint(Open &&open)
{
    FirstPaint<Painted> first_paint;
    return ms_taken([&] {
        open();
        while (!first_paint.seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

// A figure's line under its heading: what it is, then its milliseconds.
inline void print_ms(const std::string &what, double ms, int decimals)
{
    std::printf("  %-36s %8.*f ms\n", what.c_str(), decimals, ms);
}

// Prints how long open_once() takes, the first time in the process and then
// the median of more, each opening a new window.
template <typename Open> void print_opening(const char *heading, Open &&open_once)
{
    const int warm_runs = runs(21);
    const double first = open_once();
    std::vector<double> warm;
    warm.reserve(warm_runs);
    for (int i = 0; i < warm_runs; ++i)
        warm.push_back(open_once());
    std::printf("%s\n", heading);
    print_ms("first in the process", first, 1);
    print_ms("median of " + std::to_string(warm_runs) + " more, each a new window", median(warm), 1);
}

// Prints how long a copy takes, the first time in the process and the median of more.
template <typename Copy> void print_copying(const char *heading, Copy &&copy)
{
    const int more = runs(21);
    const double first = ms_taken(copy);
    const double later = median(ms_each(more, copy));
    std::printf("%s\n", heading);
    print_ms("first in the process", first, 1);
    print_ms("median of " + std::to_string(more) + " more", later, 1);
}

// Renders repaints + 1 times and prints, under the heading, the first (which
// lays out the fonts' glyphs), the median of the rest and the slowest.
template <typename Render> void print_redraws(const std::string &heading, int repaints, Render &&render)
{
    const int count = runs(repaints);
    const double first = ms_taken(render);
    const std::vector<double> times = ms_each(count, render);
    std::printf("%s, %d repaints\n", heading.c_str(), count);
    print_ms("first", first, 2);
    print_ms("median of the rest", median(times), 2);
    print_ms("slowest", *std::ranges::max_element(times), 2);
}
