// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trends_window.h"

#include "copy_note.h"
#include "county_entry.h"
#include "county_finder.h"
#include "county_table.h"
#include "figure_columns.h"
#include "number_words.h"
#include "picture_data.h"
#include "reuse_words.h"
#include "trend_chart.h"
#include "trend_description.h"
#include "trend_model.h"
#include "trend_table.h"
#include "trend_words.h"
#include "widget_picture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

// Builds the window and keeps its chart, table and words on one subject, form and pair of
// releases. The order of construction matters: the parts are made before lay_out places them and
// connect_parts joins them, and the sizes come last, measured on a filled table. After that a new
// subject goes through show_subject, a new form through show_index_form and a new pair through
// show_pair; each passes it to the model and refits the table's rows. The model holds what is
// shown, and subject() and the copied table are read back from it.
TrendsWindow::TrendsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("County Trends – Veltrane"));
    build_controls();
    build_table();
    lay_out();
    connect_parts();
    // A direct call, not a choice in the finder, so county_looked_up is not emitted for the
    // opening view.
    show_subject(std::nullopt);
    finder->entry()->setFocus();
    size_to_screen();
}

void TrendsWindow::build_controls()
{
    finder = new CountyFinder(this);
    index_switch =
        new QCheckBox(tr("&Index form (%1 = 100), with Illinois as a whole dashed").arg(release_span(0)), this);
    index_switch->setAccessibleDescription(
        tr("Draws each group against its own first release, so that small groups read beside large ones"));
    heading = new QLabel(this);
    // A QLabel otherwise guesses whether its text is rich; this keeps the heading literal.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    chart = new TrendChart(this);
    chart->setAccessibleName(tr("Chart of households by race across the releases"));
}

void TrendsWindow::build_table()
{
    model = new TrendModel(this);
    table = new TrendTable(model, this);
    table->setAccessibleName(tr("Households by release"));
    table->setAccessibleDescription(tr("Each release's households of every group with its origin, then the changes "
                                       "between releases that share no year"));

    from_label = new QLabel(tr("Change &from:"), this);
    from_chooser = new QComboBox(this);
    for (std::size_t release = 0; release < release_count; ++release) {
        // A release with no later one clear of its years is left out, so list_ends has at least
        // one end to offer for any start listed. 2008–2012 can end at 2013–2017 and is listed;
        // 2009–2013 shares 2013 with it and is not.
        if (!release_pairs_from(release).empty())
            from_chooser->addItem(release_span(release), QVariant::fromValue(qulonglong(release)));
    }
    from_chooser->setAccessibleName(tr("Change from release"));
    from_chooser->setAccessibleDescription(tr("The release the table's change starts at"));
    from_label->setBuddy(from_chooser);
    to_label = new QLabel(tr("&to:"), this);
    to_chooser = new QComboBox(this);
    to_chooser->setAccessibleName(tr("Change to release"));
    to_chooser->setAccessibleDescription(
        tr("The release the table's change ends at: only those that share no year of sample with the first"));
    to_label->setBuddy(to_chooser);
    // The start is taken from the model's own pair, so that From and the table agree when the
    // window opens.
    const ReleasePair &first_shown = release_pairs.at(model->pair());
    from_chooser->setCurrentIndex(from_chooser->findData(QVariant::fromValue(qulonglong(first_shown.earlier))));
    // Called by hand, as the choosers are not connected yet. With To still empty it settles on
    // 2013–2017, and show_pair does not run here, so the model's first pair has to end there as
    // well.
    list_ends();

    // The count fills %1 by itself; the call with two strings then fills %2 and %3 together.
    note = new QLabel(tr("Consecutive releases share four of their five years of sample, so a change is shown only "
                         "between releases that share no year: pick them with From and To. The survey gives no "
                         "margins of error here, so no change is shown as significant; one that rests on fewer than "
                         "%1 households at an end is set in italics and says so, and one with an estimate at an end "
                         "gives the rates the estimate's bounds allow. The releases other than %2 and %3 give "
                         "households only: hours and money values are modelled for those two.")
                          .arg(few_households)
                          .arg(release_span(release_2008_2012), release_span(release_2013_2017)),
                      this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    copy_button = new QPushButton(tr("Copy Table"), this);
    copy_button->setAutoDefault(false);
    copy_button->setAccessibleDescription(
        tr("Puts every figure with its origin and bounds, and the changes, on the clipboard as plain numbers "
           "(also Ctrl+C)"));
    image_button = new QPushButton(tr("Copy Image"), this);
    image_button->setAutoDefault(false);
    image_button->setAccessibleDescription(
        tr("Puts a picture of the chart, with its title and sources, on the clipboard for a report"));
    copy_note = new CopyNote(this);
}

void TrendsWindow::lay_out()
{
    // The line between the chart and the table moves, to give either more room.
    split = new QSplitter(Qt::Vertical, this);
    // Dragging the handle can shrink either part to its minimum but not hide it.
    split->setChildrenCollapsible(false);
    split->addWidget(chart);
    lower = new QWidget(split);
    auto *table_rows = new QVBoxLayout(lower);
    // size_to_screen works out this part's height without margins and with three spacings, for the
    // four rows added below. A margin or a further row has to be counted there too.
    table_rows->setContentsMargins({});
    auto *change_row = new QHBoxLayout;
    change_row->addWidget(from_label);
    change_row->addWidget(from_chooser);
    change_row->addWidget(to_label);
    change_row->addWidget(to_chooser);
    change_row->addStretch(1);
    table_rows->addLayout(change_row);
    table_rows->addWidget(table, 1);
    table_rows->addWidget(note);
    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(copy_note, 1);
    copy_row->addWidget(image_button);
    copy_row->addWidget(copy_button);
    table_rows->addLayout(copy_row);
    split->addWidget(lower);
    // Parts are numbered in the order they were added: 0 is the chart, 1 the rest. Height gained
    // later is shared about 3 to 2; the first heights come from setSizes in size_to_screen, which
    // relies on the same order.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(finder);
    layout->addWidget(index_switch);
    layout->addWidget(heading);
    layout->addWidget(split, 1);

    // Each call puts its second widget straight after its first, so the chain has to be built from
    // front to back. It follows the window from top to bottom and starts at the finder's last
    // named control.
    setTabOrder(finder->offer_button(), index_switch);
    setTabOrder(index_switch, chart);
    setTabOrder(chart, from_chooser);
    setTabOrder(from_chooser, to_chooser);
    setTabOrder(to_chooser, table);
    setTabOrder(table, image_button);
    setTabOrder(image_button, copy_button);
}

void TrendsWindow::connect_parts()
{
    // Return with the suggestions open picks one first: the lookup, queued, waits for the pick.
    connect(finder, &CountyFinder::chosen, this, [this](TrendSubject subject) {
        // The window shows the county before it tells others of it, so a listener that asks for
        // subject() gets the new one.
        show_subject(subject);
        // The signal carries a county's index, so a return to the whole state is shown here but
        // not announced.
        if (subject)
            emit county_looked_up(*subject);
    });
    connect(index_switch, &QCheckBox::toggled, this, &TrendsWindow::show_index_form);
    connect(from_chooser, &QComboBox::currentIndexChanged, this, [this] {
        // list_ends refills To with its signals blocked, so To's own connection stays silent and
        // show_pair has to be called here. It comes second because it reads the end that list_ends
        // has just settled.
        list_ends();
        show_pair();
    });
    connect(to_chooser, &QComboBox::currentIndexChanged, this, &TrendsWindow::show_pair);
    // A pick in the chart only selects the table's row. The highlight comes back through the next
    // connection, the same way as for a row chosen in the table.
    connect(chart, &TrendChart::release_picked, this,
            [this](std::size_t release) { table->selectRow(TrendModel::release_row(release)); });
    // The selection model belongs to the model set in TrendTable's constructor; setting another
    // model on the table would replace it and drop this connection. The change's row is no
    // release, so moving to it passes an empty value to the chart.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { chart->set_highlighted(TrendModel::release_of_row(current.row())); });
    connect(copy_button, &QPushButton::clicked, this, &TrendsWindow::copy_table);
    connect(image_button, &QPushButton::clicked, this, &TrendsWindow::copy_image);
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C then works wherever the focus is in the window, unless the focused control takes the
    // key itself. The action has no menu, so it must be added to the window for its shortcut to be
    // heard.
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &TrendsWindow::copy_table);
}

void TrendsWindow::size_to_screen()
{
    // Every column of the table whole where the screen allows, and most of the screen's height.
    ensurePolished();
    // Columns go first: fit_rows wraps each text in its column's width to count the lines.
    table->fit_columns();
    table->fit_rows();
    const QSize room = screen() ? screen()->availableSize() : QSize(1600, 1200);
    const int table_width = table->full_width();
    const QMargins margins = layout()->contentsMargins();
    const QSize natural = sizeHint();
    // The window's own margins are added, or the table would come out narrower than its columns by
    // that much.
    const int width = std::max(natural.width(), table_width + margins.left() + margins.right());
    const int height = std::max(natural.height(), room.height() * 9 / 10);
    // On a screen 1200 high the wanted height is at least 1080. Whatever is wanted, the window is
    // cut to the room there is, and a table left too narrow scrolls sideways.
    resize(QSize(width, height).boundedTo(room));
    // Lays the window out now instead of at a later event, because the splitter's width and height
    // are read below.
    layout()->activate();

    // The table shows a county's every row where the window allows; short
    // of room, the chart keeps half the height.
    int table_height = table->county_height();
    if (table_width > table->width())
        table_height += table->horizontalScrollBar()->sizeHint().height();
    // The splitter, laid out, lays its parts out only once shown: it gives the width.
    const int lower_height = table_height + from_chooser->sizeHint().height() + note->heightForWidth(split->width()) +
                             copy_button->sizeHint().height() + 3 * lower->layout()->spacing();
    const int shared = split->height() - split->handleWidth();
    // The chart gets what the lower part leaves, but no less than half. Of 900 shared, a lower
    // part of 400 leaves the chart 500; one of 600 would leave 300, so the chart takes 450 and the
    // table scrolls.
    const int chart_height = std::max(shared - lower_height, std::max(chart->minimumSizeHint().height(), shared / 2));
    split->setSizes({chart_height, shared - chart_height});
}

TrendSubject TrendsWindow::subject() const
{
    return model->subject();
}

// For a look-up made elsewhere: it shows the county without emitting county_looked_up, so a
// listener that passes look-ups on to this window does not set off another.
void TrendsWindow::show_county(std::size_t county)
{
    finder->fill(county);
    show_subject(county);
}

void TrendsWindow::show_subject(TrendSubject subject)
{
    // The model has to change before fit_rows at the end, which measures the model's texts.
    model->set_subject(subject);
    chart->set_subject(subject);
    // Longer than subject_name's plain "Illinois", to suit the heading and the finder's message.
    const QString name = subject ? subject_name(subject) : tr("Illinois as a whole");
    finder->say_shown(name);
    heading->setText(tr("Households by race of the householder, %1, ACS 5-year releases %2 to %3")
                         .arg(name, release_span(0), release_span(release_count - 1)));
    // The form outlasts a change of subject, so it is asked of the chart here.
    chart->setAccessibleDescription(trend_description(subject, chart->index_form()));
    table->fit_rows();
}

void TrendsWindow::show_index_form(bool index)
{
    chart->set_index_form(index);
    model->set_index_form(index);
    chart->setAccessibleDescription(trend_description(subject(), index));
    // An index and a count of households may differ in length, so the lines in a row may change
    // with the form.
    table->fit_rows();
}

void TrendsWindow::list_ends()
{
    const auto from = std::size_t(from_chooser->currentData().toULongLong());
    // Read before the list is cleared, so that an end still on offer stays chosen. It is invalid
    // while To is empty, as on the first call.
    const QVariant kept = to_chooser->currentData();
    // Clearing and refilling move the current index; unblocked, each move would run show_pair on a
    // half-filled list.
    const QSignalBlocker quiet(to_chooser);
    to_chooser->clear();
    for (const ReleasePair &pair : release_pairs_from(from))
        to_chooser->addItem(release_span(pair.later), QVariant::fromValue(qulonglong(pair.later)));
    const int at = to_chooser->findData(kept.isValid() ? kept : QVariant::fromValue(qulonglong(release_2013_2017)));
    // findData gives -1 for an end no longer offered, and the last of the list is taken. With
    // 2010–2014 chosen, moving From to 2006–2010 drops it, since both hold 2010.
    to_chooser->setCurrentIndex(at >= 0 ? at : to_chooser->count() - 1);
}

void TrendsWindow::show_pair()
{
    const auto from = std::size_t(from_chooser->currentData().toULongLong());
    const auto to = std::size_t(to_chooser->currentData().toULongLong());
    // If the two releases form no listed pair, the table keeps the change it had.
    if (const std::optional<std::size_t> pair = release_pair_index(from, to)) {
        model->set_pair(*pair);
        table->fit_rows();
    }
}

QString TrendsWindow::table_text() const
{
    return model->sheet();
}

void TrendsWindow::copy_table()
{
    // The counts are of all releases and pairs, whatever the choosers show, because the sheet
    // holds every pair's change.
    copy_note->copy(table_text(), tr("the table of %1: %2 releases and the changes between %3 pairs of them, figures "
                                     "as plain numbers")
                                      .arg(subject_name(subject()))
                                      .arg(release_count)
                                      .arg(release_pair_count));
}

QImage TrendsWindow::chart_picture() const
{
    // The title is the heading's text, so the picture names the subject that show_subject set
    // last.
    return widget_picture({chart}, tr("Veltrane: %1").arg(heading->text()), survey_source_in_brief());
}

void TrendsWindow::copy_image()
{
    const QImage image = chart_picture();
    copy_note->copy(picture_data(image), tr("a picture of the chart, %1").arg(size_in_pixels(image.size())));
}
