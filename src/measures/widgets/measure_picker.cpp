// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_picker.h"

#include "measure_chooser.h"
#include "measure_list.h"
#include "measures.h"
#include "release_words.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Keeps the measure shown in step with the release and the pair of releases chosen beside it. A
// choice in those lists sets release or pair, relist_rows moves the measure rows to it in place,
// and show_row then enables the lists that apply and emits measure_changed. set_measure works the
// other way, from a wanted measure to its release or pair and then to its row. Rows of the release
// lists carry the release's index as data, since a row's position in From or To need not equal it.
QVariant release_data(std::size_t release)
{
    return QVariant::fromValue(qulonglong(release));
}

std::size_t release_at(const QComboBox &list, int row)
{
    return std::size_t(list.itemData(row).toULongLong());
}

// Falls back to the first pair where the default releases form none.
std::size_t default_pair()
{
    return release_pair_index(default_release_pair.earlier, default_release_pair.later).value_or(0);
}

} // namespace

MeasurePicker::MeasurePicker(const Words &words, QWidget *parent)
    : QWidget(parent)
    , release(release_2013_2017)
    , pair(default_pair())
{
    measure_label = new QLabel(words.measure_label, this);
    measure_chooser = new MeasureChooser(this);
    measure_label->setBuddy(measure_chooser);
    release_label = new QLabel(words.release_label, this);
    release_list = new QComboBox(this);
    for (std::size_t each = 0; each < release_count; ++each)
        release_list->addItem(release_span(each), release_data(each));
    // The row is the release's index here, because this list holds each release in order; From
    // leaves some out and has to be searched.
    release_list->setCurrentIndex(int(release));
    release_list->setAccessibleName(words.release_name);
    release_list->setAccessibleDescription(
        tr("The ACS 5-year release, by the years of its sample, of the households, their shares, the Hispanic or "
           "Latino households' share and the homeowners' shares; the table's own households and shares are those of "
           "2013–2017; other measures have none"));
    release_label->setBuddy(release_list);

    // The releases a change can start at: those with a later one that shares no year.
    from_label = new QLabel(words.from_label, this);
    from_list = new QComboBox(this);
    for (std::size_t each = 0; each < release_count; ++each) {
        if (!release_pairs_from(each).empty())
            from_list->addItem(release_span(each), release_data(each));
    }
    from_list->setAccessibleName(words.from_name);
    from_list->setAccessibleDescription(tr("The release a change of households starts at; other measures have none"));
    from_label->setBuddy(from_list);
    to_label = new QLabel(words.to_label, this);
    to_list = new QComboBox(this);
    to_list->setAccessibleName(words.to_name);
    to_list->setAccessibleDescription(
        tr("The release a change of households ends at: only those that share no year of sample with the first"));
    to_label->setBuddy(to_list);
    const ReleasePair &chosen = release_pairs.at(pair);
    from_list->setCurrentIndex(from_list->findData(release_data(chosen.earlier)));
    list_ends(chosen.earlier, chosen.later);

    list_measures(*measure_chooser, listed_measures(release, pair));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(measure_label);
    row->addWidget(measure_chooser, 1);
    for (QWidget *part :
         std::initializer_list<QWidget *>{release_label, release_list, from_label, from_list, to_label, to_list})
        row->addWidget(part);
    setFocusProxy(measure_chooser);
    setTabOrder(measure_chooser, release_list);
    setTabOrder(release_list, from_list);
    setTabOrder(from_list, to_list);

    // Connected once the lists are filled, so that filling them runs none of these slots.
    connect(measure_chooser, &QComboBox::currentIndexChanged, this, &MeasurePicker::show_row);
    connect(release_list, &QComboBox::currentIndexChanged, this, &MeasurePicker::choose_release);
    connect(from_list, &QComboBox::currentIndexChanged, this, [this] {
        const std::size_t from = release_at(*from_list, from_list->currentIndex());
        // pair still holds the choice before this one, so its later release is the end to keep.
        // list_ends silences To, which leaves the one call of choose_pair below to take up both
        // changes.
        list_ends(from, release_pairs.at(pair).later);
        choose_pair();
    });
    connect(to_list, &QComboBox::currentIndexChanged, this, &MeasurePicker::choose_pair);
    measure_chooser->setCurrentIndex(row_listing(*measure_chooser, 0));
    // Set directly as well: setCurrentIndex sends no signal when the row is already the current
    // one, and show_row would then not have run.
    shown = listed_measure(*measure_chooser, measure_chooser->currentIndex()).value_or(0);
    enable_for(shown);
}

QWidget *MeasurePicker::last_chooser() const
{
    return to_list;
}

void MeasurePicker::list_ends(std::size_t from, std::size_t to)
{
    // Only the ends that share no year with the start; the end kept where it can be.
    const QSignalBlocker quiet(to_list);
    // Clearing and refilling would otherwise signal a current row midway, and choose_pair would
    // take up a pair nobody chose.
    to_list->clear();
    for (const ReleasePair &each : release_pairs_from(from))
        to_list->addItem(release_span(each.later), release_data(each.later));
    const int kept = to_list->findData(release_data(to));
    // Where the former end is not offered, the last one is taken: with three ends and no match,
    // row 2. An empty list gives -1, no row at all.
    to_list->setCurrentIndex(kept >= 0 ? kept : to_list->count() - 1);
}

// Does nothing when the two releases form no pair or the pair is the one already chosen, so
// measure_changed is not emitted for it.
void MeasurePicker::choose_pair()
{
    const std::size_t from = release_at(*from_list, from_list->currentIndex());
    const std::size_t to = release_at(*to_list, to_list->currentIndex());
    if (const std::optional<std::size_t> chosen = release_pair_index(from, to); chosen && *chosen != pair) {
        pair = *chosen;
        relist_rows();
        // Called directly because relisting changes what the current row holds, not which row is
        // current, so the chooser sends no currentIndexChanged.
        show_row(measure_chooser->currentIndex());
    }
}

void MeasurePicker::choose_release(int row)
{
    // A combo box reports -1 when it has no current row.
    if (row < 0)
        return;
    release = release_at(*release_list, row);
    relist_rows();
    show_row(measure_chooser->currentIndex());
}

// Tries each measure in the chosen release first, then in the chosen pair. A row whose measure has
// a counterpart in neither stays as it is, as do headings. The number of rows never changes, so
// the current row remains valid.
void MeasurePicker::relist_rows()
{
    for (int row = 0; row < measure_chooser->count(); ++row) {
        const std::optional<std::size_t> index = listed_measure(*measure_chooser, row);
        if (!index)
            continue;
        const Measure &measure = measures.at(*index);
        std::optional<Measure> same = in_release(measure, release);
        if (!same)
            same = in_pair(measure, pair);
        // A counterpart that is not found in measures leaves the row with its own index.
        if (same)
            relist(*measure_chooser, row, index_of_measure(*same).value_or(*index));
    }
}

void MeasurePicker::show_row(int row)
{
    const std::optional<std::size_t> index = listed_measure(*measure_chooser, row);
    if (!index) {
        // A heading, chosen by a program rather than a user: its first measure.
        if (row >= 0 && row + 1 < measure_chooser->count())
            measure_chooser->setCurrentIndex(row + 1);
        // Moving to the next row signals and so runs this method again for that row, which does
        // the emitting: heading 0 leads to measure 1. With no current row, -1, the measure shown
        // stays.
        return;
    }
    enable_for(*index);
    shown = *index;
    // Emitted last, so that a receiver finds measure() and the lists beside it already up to date.
    emit measure_changed(shown);
}

void MeasurePicker::hide_unused(bool hide)
{
    // Remembered for later measures too, as enable_for reads it whenever another is shown.
    hiding = hide;
    enable_for(shown);
}

void MeasurePicker::enable_for(std::size_t measure)
{
    const bool by_release = follows_release(measures.at(measure)).has_value();
    const bool changes = measures.at(measure).pair().has_value();
    for (QWidget *part : std::initializer_list<QWidget *>{release_label, release_list}) {
        part->setEnabled(by_release);
        // Hidden only when hiding is on and the measure has no release; otherwise this shows the
        // part again after an earlier measure hid it.
        part->setHidden(hiding && !by_release);
    }
    for (QWidget *part : std::initializer_list<QWidget *>{from_label, from_list, to_label, to_list}) {
        part->setEnabled(changes);
        part->setHidden(hiding && !changes);
    }
}

void MeasurePicker::set_measure(std::size_t measure)
{
    if (measure >= measures.size())
        return;
    const Measure &wanted = measures.at(measure);
    {
        // The release or pair first, quietly, then the row that lists the measure.
        const QSignalBlocker quiet_release(release_list);
        // Unsilenced, these lists would run their slots and emit measure_changed for whatever
        // measure the current row held on the way. To needs no blocker here, since list_ends has
        // its own.
        const QSignalBlocker quiet_from(from_list);
        if (const std::optional<std::size_t> its_release = follows_release(wanted)) {
            release = *its_release;
            release_list->setCurrentIndex(int(release));
        }
        if (const std::optional<std::size_t> its_pair = wanted.pair()) {
            pair = *its_pair;
            const ReleasePair &chosen = release_pairs.at(pair);
            from_list->setCurrentIndex(from_list->findData(release_data(chosen.earlier)));
            list_ends(chosen.earlier, chosen.later);
        }
        // Has to come before the search below: until the rows are moved to the new release or
        // pair, the wanted measure may be on none of them.
        relist_rows();
    }
    const int row = row_listing(*measure_chooser, measure);
    if (row < 0)
        return;
    // Choosing the current row again sends no signal, so show_row is called by hand; otherwise the
    // signal calls it.
    if (row == measure_chooser->currentIndex())
        show_row(row);
    else
        measure_chooser->setCurrentIndex(row);
}
