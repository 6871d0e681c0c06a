// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The overview's parts, and an overview window on its own, shown, with an
// owner standing in for the first window and a record of every county it
// asked to look up.
#include "county_map.h"
#include "county_named.h"
#include "county_shapes.h"
#include "county_table.h"
#include "county_table_view.h"
#include "overview_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The parts of an overview window, wherever it was made.
struct OverviewParts {
    OverviewWindow *window = nullptr;

    CountyMap *map() const { return window->findChild<CountyMap *>(); }
    CountyTableView *table() const { return window->findChild<CountyTableView *>(); }
    // The measure's chooser, and beside it the release's, for a measure of one release.
    QComboBox *chooser() const { return chooser_named(u"Measure"); }
    QComboBox *release_chooser() const { return chooser_named(u"Release"); }
    // ... and the two releases of a change.
    QComboBox *from_chooser() const { return chooser_named(u"From release"); }
    QComboBox *to_chooser() const { return chooser_named(u"To release"); }
    QCheckBox *leave_out_few() const { return window->findChild<QCheckBox *>(); }
    // The table as shown, and every figure.
    QPushButton *copy_button() const { return button_named(u"Copy Table"); }
    QPushButton *copy_all_button() const { return button_named(u"Copy All Figures"); }

    // Where a county's label point is drawn: inside it, whatever its shape.
    QPoint inside(std::size_t county) const { return map()->widget_point(county_shapes.at(county).label).toPoint(); }
    void click_county(std::size_t county) const { QTest::mouseClick(map(), Qt::LeftButton, {}, inside(county)); }

    // A column's texts in the order the table shows its rows.
    QStringList column_texts(int column) const
    {
        QStringList texts;
        const QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    QComboBox *chooser_named(QStringView name) const
    {
        for (QComboBox *chooser : window->findChildren<QComboBox *>()) {
            if (chooser->accessibleName() == name)
                return chooser;
        }
        qFatal("no chooser named %s", qPrintable(name.toString()));
    }

    QPushButton *button_named(QStringView text) const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        qFatal("no button %s", qPrintable(text.toString()));
    }

    // The table row that shows a county.
    int row_of(std::size_t county) const
    {
        return column_texts(0).indexOf(
            QString::fromLatin1(geo.at(county).data(), qsizetype(geo.at(county).size())).section(u',', 0, 0));
    }
};

// An overview window on its own, shown, with an owner standing in for the
// first window and a record of every county it asked to look up.
struct OverviewFixture : OverviewParts {
    // County, and the table column of the measure where it is a figure of the table.
    using LookedUp = std::pair<std::size_t, std::optional<std::size_t>>;
    std::vector<LookedUp> looked_up;
    QWidget owner;

    OverviewFixture()
    {
        window = new OverviewWindow(&owner);
        QObject::connect(
            window, &OverviewWindow::county_chosen, window,
            [this](std::size_t county, std::optional<std::size_t> column) { looked_up.emplace_back(county, column); });
        window->show();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qFatal("the overview was not activated");
    }
};
