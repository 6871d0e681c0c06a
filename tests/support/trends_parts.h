// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of a trends window, wherever it was made.
#include "county_entry.h"
#include "trend_chart.h"
#include "trends_window.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

struct TrendsParts {
    TrendsWindow *window = nullptr;

    CountyEntry *entry() const { return window->findChild<CountyEntry *>(); }
    QCheckBox *index_switch() const { return window->findChild<QCheckBox *>(); }
    TrendChart *chart() const { return window->findChild<TrendChart *>(); }
    QTableView *table() const { return window->findChild<QTableView *>(); }
    QPushButton *copy_button() const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == u"Copy Table")
                return button;
        }
        qFatal("no copy button");
    }
    // Beside the entry, where a text finds no county: the county meant.
    QPushButton *offer() const
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() != u"Copy Table")
                return button;
        }
        qFatal("no offer beside the entry");
    }
    // Beside the entry: which county the trend shows, or that none was found.
    QLabel *status() const
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->accessibleDescription() == u"Which county the window shows")
                return label;
        }
        qFatal("no status beside the entry");
    }
    // The start and end of the table's change, and the pair they choose.
    QComboBox *chooser_named(QStringView name) const
    {
        for (QComboBox *chooser : window->findChildren<QComboBox *>()) {
            if (chooser->accessibleName() == name)
                return chooser;
        }
        qFatal("no chooser named %s", qPrintable(name.toString()));
    }
    QComboBox *from() const { return chooser_named(u"Change from release"); }
    QComboBox *to() const { return chooser_named(u"Change to release"); }
    // Picks a change's start and end, by their spans ("2008–2012"), as a person picks them.
    void choose_change(const QString &from_span, const QString &to_span) const
    {
        from()->setCurrentIndex(from()->findText(from_span));
        to()->setCurrentIndex(to()->findText(to_span));
    }
    // A cell as the table shows it, and as a screen reader reads it.
    QString text(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
    QString spoken(int row, int column) const
    {
        return table()->model()->index(row, column).data(Qt::AccessibleTextRole).toString();
    }
};
