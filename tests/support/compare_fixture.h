// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The comparison window's parts, and a comparison window on its own, shown,
// with an owner standing in for the first window and a record of every
// county it asked to look up.
#include "compare_window.h"
#include "county_table_view.h"
#include "measures.h"
#include "scatter_plot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <vector>

// The parts of a comparison window, wherever it was made.
struct CompareParts {
    CompareWindow *window = nullptr;

    ScatterPlot *plot() const { return window->findChild<ScatterPlot *>(); }
    // A chooser by its accessible name: "Measure across", "Measure up", "From release, across", ...
    QComboBox *chooser_named(QStringView name) const
    {
        for (QComboBox *chooser : window->findChildren<QComboBox *>()) {
            if (chooser->accessibleName() == name)
                return chooser;
        }
        qFatal("no chooser named %s", qPrintable(name.toString()));
    }
    // The two measures' choosers, across first.
    QList<QComboBox *> measure_choosers() const
    {
        return {chooser_named(u"Measure across"), chooser_named(u"Measure up")};
    }
    CountyTableView *table() const { return window->findChild<CountyTableView *>(); }
    // The line that states the rank correlation of the two measures shown.
    QLabel *correlation_label() const
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().startsWith(u"Spearman's ρ") || label->text().startsWith(u"No rank correlation"))
                return label;
        }
        qFatal("no correlation line");
    }
    // The note under it of what a modelled side follows, when it shows.
    QLabel *modelled_label() const
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().startsWith(u"The measure "))
                return label;
        }
        return nullptr;
    }
    QPoint point_of(std::size_t county) const { return plot()->point_of(county).value().toPoint(); }
};

// A comparison window on its own, shown, with an owner standing in for the
// first window and a record of every county it asked to look up.
struct CompareFixture : CompareParts {
    std::vector<std::size_t> looked_up;
    QWidget owner;

    CompareFixture()
    {
        window = new CompareWindow(&owner);
        QObject::connect(window, &CompareWindow::county_chosen, window,
                         [this](std::size_t county) { looked_up.push_back(county); });
        window->show();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qFatal("the comparison window was not activated");
    }
};
