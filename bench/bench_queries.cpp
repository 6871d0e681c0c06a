// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long a lookup and a whole query take, in-process: the median of
// many timed batches, so that one slow batch does not move the figure.
#include "county_table.h"
#include "main_window.h"
#include "timing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

// Nanoseconds that one call of work takes: the median of batches, each timed as a whole.
template <typename Work> double median_ns(int batches, int per_batch, Work work)
{
    const std::vector<double> batch_ms = ms_each(batches, [&] {
        for (int i = 0; i < per_batch; ++i)
            work();
    });
    return median(batch_ms) * 1e6 / per_batch;
}

void lookups()
{
    struct Case {
        const char *what;
        std::string_view typed;
    };
    const Case cases[] = {
        {"first county (Adams County)", "Adams County"},
        {"last county (Woodford County)", "Woodford County"},
        {"miss (adams county)", "adams county"},
        {"miss (Zzz)", "Zzz"},
    };
    const int batches = runs(101);
    const int per_batch = runs(100000);
    std::printf("cty_find, median of %d batches of %d calls\n", batches, per_batch);
    for (const Case &c : cases) {
        const CountyRow *volatile found = nullptr;
        const double ns = median_ns(batches, per_batch, [&] {
            std::string_view typed = c.typed;
            asm volatile("" : "+r"(typed)); // keep the compiler from folding the call away
            found = cty_find(typed);
        });
        std::printf("  %-32s %8.1f ns\n", c.what, ns);
    }
}

void queries()
{
    set_up_application();
    QWidget root;
    Projapp app(root);
    root.show();
    auto *entry = root.findChild<QLineEdit *>();
    // Two counties in turn, so that every press really changes its cells;
    // Woodford is the last county, the longest scan.
    const QString counties[] = {QStringLiteral("Woodford County"), QStringLiteral("Cook County")};
    int turn = 0;
    const int batches = runs(101);
    const int per_batch = runs(200);
    std::printf("button press to cells written, Woodford and Cook in turn, median of %d batches of %d\n", batches,
                per_batch);
    std::printf("  %-36s %12s %22s\n", "", "write", "write and relayout");
    for (QPushButton *button : root.findChildren<QPushButton *>()) {
        const auto press = [&] {
            entry->setText(counties[turn ^= 1]);
            button->click();
        };
        const double write = median_ns(batches, per_batch, press);
        const double relayout = median_ns(batches, per_batch, [&] {
            press();
            QCoreApplication::sendPostedEvents(); // the layout pass the writes ask for
        });
        std::printf("  %-36s %9.2f us %19.2f us\n", qPrintable(button->text()), write / 1000, relayout / 1000);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    lookups();
    QApplication application(argc, argv);
    queries();
    return 0;
}
