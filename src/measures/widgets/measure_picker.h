// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstddef>

class MeasureChooser;
class QComboBox;
class QLabel;

// A measure picked as the overview and Compare pick one: a labelled chooser
// of the measures under the headings of their groups (listed_measures), and
// beside it the release of the households, their shares and the tenure shares
// (the table's own households and shares are 2013–2017's) and the two
// releases of a change, From and To, each enabled (or shown) only for a
// measure that has one. To offers only the releases that share no year with
// From. A release or a pair chosen lists its measures on the same rows, so
// the list holds one row per group, not one per release.
class MeasurePicker : public QWidget
{
    Q_OBJECT

public:
    // The labels beside the three choosers, with their mnemonics, and the
    // choosers' accessible names.
    struct Words {
        QString measure_label; // "&Measure:", before the chooser
        QString release_label; // "&Release:"
        QString release_name;  // "Release"
        QString from_label;    // "&From:"
        QString from_name;     // "From release"
        QString to_label;      // "&To:"
        QString to_name;       // "To release"
    };

    MeasurePicker(const Words &words, QWidget *parent);

    MeasureChooser *chooser() const { return measure_chooser; }
    // The chooser's label, its sibling, so that it names the chooser to screen readers.
    QLabel *label() const { return measure_label; }
    QComboBox *release_chooser() const { return release_list; }
    QComboBox *from_chooser() const { return from_list; }
    QComboBox *to_chooser() const { return to_list; }
    // The last of its choosers in the tab order, for the window's order after it.
    QWidget *last_chooser() const;

    // Hides the choosers beside the measure that are not for it, rather than
    // disabling them, so that the measure's chooser takes their room.
    void hide_unused(bool hide);

    // The measure shown, an index into measures.
    std::size_t measure() const { return shown; }
    // Shows a measure (an index into measures), with its release or its pair
    // chosen beside it; one not listed for any release or pair changes nothing.
    void set_measure(std::size_t measure);

signals:
    // Whenever the measure shown changes, by any chooser.
    void measure_changed(std::size_t measure);

private:
    void list_ends(std::size_t from, std::size_t to);
    void show_row(int row);
    void choose_release(int row);
    void choose_pair();
    // Every row's measure moved to the release and pair chosen now.
    void relist_rows();
    void enable_for(std::size_t measure);

    QLabel *measure_label = nullptr;
    MeasureChooser *measure_chooser = nullptr;
    QLabel *release_label = nullptr;
    QComboBox *release_list = nullptr;
    QLabel *from_label = nullptr;
    QComboBox *from_list = nullptr;
    QLabel *to_label = nullptr;
    QComboBox *to_list = nullptr;
    std::size_t release = 0; // chosen beside the households
    std::size_t pair = 0;    // chosen beside the changes: an index into release_pairs
    std::size_t shown = 0;
    bool hiding = false;
};
