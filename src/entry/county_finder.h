// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>

class CountyEntry;
class QLabel;
class QPushButton;
class ScreenReaderNotice;

// A window's row for finding a county by its name: "County:", an entry with
// suggestions that looks the text up on Return as the first window's buttons
// do, and beside it what the window shows, or that no county name contains the
// text, with the county probably meant offered on a button ("Show Cook
// County", Alt+S). An empty entry asks for Illinois as a whole. The row finds;
// the window shows, and then says what it shows.
class CountyFinder : public QWidget
{
    Q_OBJECT

public:
    explicit CountyFinder(QWidget *parent);

    CountyEntry *entry() const { return typed; }
    QPushButton *offer_button() const { return offer; }
    // What the row says beside the entry now.
    QString message() const;

    // Puts a county's name in the entry as if typed: as much of it as shows whole.
    void fill(std::size_t county);
    // Says beside the entry what the window shows: "Showing Cook County, Illinois".
    void say_shown(const QString &name);

signals:
    // Return found a county (an index into geo), or, in an empty entry, asked for the state as a whole.
    void chosen(std::optional<std::size_t> county);

private:
    void look_up();
    void say(const QString &message);

    QLabel *label;
    CountyEntry *typed;
    QLabel *status;
    QPushButton *offer;
    ScreenReaderNotice *notice;
    QString shown_name; // what the window shows, for "Still showing …"
};
