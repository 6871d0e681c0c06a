// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compare_window.h"

#include "copy_note.h"
#include "measure_words.h"
#include "number_words.h"
#include "picture_data.h"
#include "reuse_words.h"
#include "rho_words.h"
#include "widget_picture.h"

#include "correlation_model.h"
#include "correlation_table.h"
#include "county_figures_model.h"
#include "county_sort_model.h"
#include "county_table_view.h"
#include "measure_chooser.h"
#include "measure_correlation.h"
#include "measure_groups.h"
#include "measure_list.h"
#include "measure_picker.h"
#include "measures.h"
#include "modelled_note.h"
#include "pair_model.h"
#include "scatter_plot.h"
#include "widest_measure.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// Builds a window of its own with two tabs: one sets two chosen measures against each other in a
// plot and a table, the other tables rank correlations. A change in either picker runs
// show_chosen, which hands the pair to the plot and the table's model and rewrites the texts about
// it. The plot takes its selection from the table, and a chosen county leaves through choose as
// the county_chosen signal. Both pages must be built before show_pair runs, since it works on
// their widgets.
CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Compare Measures – Veltrane"));
    auto *tabs = new QTabWidget(this);
    // W: T is the first To's, beside the measure across.
    tabs->addTab(pair_page(), tr("T&wo Measures"));
    tabs->addTab(correlations_page(), tr("&All Correlations"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    const MeasurePair pair = default_pair();
    // Fills the page before the size is taken below, so that sizeHint already counts the fitted
    // columns and the texts.
    show_pair(pair.x, pair.y);
    connect(across_picker, &MeasurePicker::measure_changed, this, &CompareWindow::show_chosen);
    connect(up_picker, &MeasurePicker::measure_changed, this, &CompareWindow::show_chosen);
    across_picker->chooser()->setFocus();

    // Four fifths of the screen, or as wide as every correlation column asks, where the screen allows.
    const QSize room = screen() ? screen()->availableSize() : QSize(1600, 1200);
    const QSize natural = sizeHint();
    // With 1920 by 1080 available this asks for at least 1536 by 864; a natural width of 1700
    // would win over 1536, and one of 2500 would be cut to 1920.
    resize(QSize(std::max(natural.width(), room.width() * 4 / 5), std::max(natural.height(), room.height() * 4 / 5))
               .boundedTo(room));
}

// Builds the first tab and fills the members that the other methods use. The table sees PairModel
// through CountySortModel, so sorting reorders what is shown and leaves the pair's model alone.
QWidget *CompareWindow::pair_page()
{
    auto *page = new QWidget(this);
    // A picker takes the window's width, a line each: its chooser lists one
    // row per group, the release or the releases of a change beside it.
    across_picker = new MeasurePicker({tr("Across (&x):"), tr("&Release:"), tr("Release across"), tr("&From:"),
                                       tr("From release, across"), tr("&To:"), tr("To release, across")},
                                      page);
    // The letters after & differ from those of the picker across and of the tabs, because all of
    // them are on screen together and a shared letter would no longer lead to one place.
    up_picker = new MeasurePicker({tr("&Up (y):"), tr("R&elease:"), tr("Release up"), tr("Fro&m:"),
                                   tr("From release, up"), tr("T&o:"), tr("To release, up")},
                                  page);
    // Two rows of them: only the choosers a side's measure has show, so that its title has the room.
    across_picker->hide_unused(true);
    up_picker->hide_unused(true);
    across_picker->chooser()->setAccessibleName(tr("Measure across"));
    across_picker->chooser()->setAccessibleDescription(tr("The measure the plot shows across, on its x axis"));
    up_picker->chooser()->setAccessibleName(tr("Measure up"));
    up_picker->chooser()->setAccessibleDescription(tr("The measure the plot shows up, on its y axis"));
    // The two choosers start at one line, however wide their labels.
    const int label_width =
        std::max(across_picker->label()->sizeHint().width(), up_picker->label()->sizeHint().width());
    across_picker->label()->setMinimumWidth(label_width);
    up_picker->label()->setMinimumWidth(label_width);

    plot = new ScatterPlot(page);
    plot->setAccessibleName(tr("Scatter plot of the counties"));
    correlation_label = new QLabel(page);
    correlation_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With its interval and the counties left out the line runs long: it wraps
    // rather than hold the window wider than a screen at 200 %.
    correlation_label->setWordWrap(true);
    // What a modelled side follows, under the line: a ρ of modelled figures is
    // no finding about time use. Hidden where neither side is modelled.
    modelled_label = new QLabel(page);
    modelled_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    modelled_label->setWordWrap(true);

    pairs = new PairModel(this);
    sorted = new CountySortModel(this);
    sorted->setSourceModel(pairs);
    table = new CountyTableView(page);
    table->setModel(sorted);
    table->setAccessibleName(tr("Counties on both measures"));
    table->setAccessibleDescription(tr("Every county with its figure and rank on the measure across and on the "
                                       "measure up. A row reads: the county; its figure across, then that measure; "
                                       "its rank on it; its figure up, then that measure; its rank on it. Enter looks "
                                       "the county up in the first window"));
    table->sortByColumn(PairModel::county_column, Qt::AscendingOrder);
    // Columns that keep their widths as the measures change: a figure column
    // is as wide as the widest figure of any measure, a rank column as its
    // header and the greatest rank, which the first measure (every county's
    // households) gives.
    pairs->set_measures(widest_figures(table->fontMetrics()), measures.front());
    // Measured while the temporary pair set just above is in the model. The constructor's
    // show_pair replaces that pair, and show_chosen then uses this width as the least for both
    // figure columns.
    figure_width = table->sizeHintForColumn(PairModel::across_column);
    const int rank_width = table->sizeHintForColumn(PairModel::up_rank_column);
    for (const int column : {int(PairModel::across_rank_column), int(PairModel::up_rank_column)}) {
        table->fit_column_to_headers(column, {pairs->headerData(column, Qt::Horizontal).toString()});
        table->setColumnWidth(column, std::max(table->columnWidth(column), rank_width));
    }
    // The table keeps the width its columns ask: a screen reader reads a row's
    // cells that show, and a row must be read with both figures.
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    copy_button = new QPushButton(tr("Copy Table"), page);
    copy_button->setAutoDefault(false);
    copy_button->setAccessibleDescription(
        tr("Puts every county with its two figures and ranks on the clipboard as numbers, for a spreadsheet"));
    image_button = new QPushButton(tr("Copy Image"), page);
    image_button->setAutoDefault(false);
    image_button->setAccessibleDescription(tr(
        "Puts a picture of the scatter plot, with its measures, its rank correlation and sources, on the clipboard"));

    auto *layout = new QGridLayout(page);
    auto *choice = new QVBoxLayout;
    choice->addWidget(across_picker);
    choice->addWidget(up_picker);
    layout->addLayout(choice, 0, 0, 1, 2);
    layout->addWidget(plot, 1, 0);
    layout->addWidget(table, 1, 1);
    // The plot's picture beside its line, the table's copy under the table.
    auto *plot_row = new QHBoxLayout;
    plot_row->addWidget(correlation_label, 1);
    plot_row->addWidget(image_button, 0, Qt::AlignTop);
    layout->addLayout(plot_row, 2, 0);
    pair_note = new CopyNote(page);
    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(pair_note, 1);
    copy_row->addWidget(copy_button);
    layout->addLayout(copy_row, 2, 1);
    layout->addWidget(modelled_label, 3, 0, 1, 2);
    // Only the plot's column stretches, so a wider window enlarges the plot while the table keeps
    // the width its columns ask.
    layout->setColumnStretch(0, 1);

    // Each call puts its second widget straight after its first, so the calls build one chain and
    // their order matters. It leaves a picker from its last chooser so as not to skip the others.
    setTabOrder(across_picker->last_chooser(), up_picker->chooser());
    setTabOrder(up_picker->last_chooser(), plot);
    // The table, the plot's alternative, straight after it; the copies last.
    setTabOrder(plot, table);
    setTabOrder(table, copy_button);
    setTabOrder(copy_button, image_button);

    // A click both selects and chooses: the table's selection changes first, which brings the plot
    // along, and then the county is emitted. The county_selected connection below stops at the
    // selection.
    connect(plot, &ScatterPlot::county_clicked, this, [this](std::size_t county) {
        table->select_county(county);
        choose(county);
    });
    connect(plot, &ScatterPlot::county_selected, this, [this](std::size_t county) { table->select_county(county); });
    connect(plot, &ScatterPlot::county_chosen, this, &CompareWindow::choose);
    // Rows picked in the table and points picked in the plot both come back to the plot this way,
    // so the two agree. The connection must follow setModel, which gives the view a new selection
    // model; one made earlier would listen to the old model.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { plot->set_selected(table->selected_county()); });
    connect(table, &CountyTableView::county_chosen, this, &CompareWindow::choose);
    // The text is made at the click, so the copy has the pair and the sort order of that moment.
    connect(copy_button, &QPushButton::clicked, this, [this] {
        pair_note->copy(table_text(), tr("the table: %1 counties, figures as plain numbers").arg(pairs->rowCount()));
    });
    connect(image_button, &QPushButton::clicked, this, &CompareWindow::copy_image);
    return page;
}

// Composes the picture from the live plot and the texts now in the labels, so show_chosen must
// have run. No scale is passed, which leaves it to picture_scale.
QImage CompareWindow::plot_picture() const
{
    // The correlation's line is a sentence of its own there.
    QStringList legend{correlation_label->text() + u'.'};
    // isHidden asks about the label itself. isVisible would also be false while the other tab is
    // in front, and the notes would then be missing from the legend.
    if (!modelled_label->isHidden())
        legend << modelled_label->text();
    legend << sources_in_brief();
    return widget_picture({plot},
                          tr("Veltrane: %1 (up) against %2 (across), Illinois counties")
                              .arg(measure_title(measures.at(up_picker->measure())),
                                   measure_title(measures.at(across_picker->measure()))),
                          legend.join(u' '));
}

void CompareWindow::copy_image()
{
    // Kept in a variable because the note names its size, which QImage counts in its own pixels:
    // at scale 2, a plot 600 wide makes a picture more than 1200 wide.
    const QImage image = plot_picture();
    pair_note->copy(picture_data(image), tr("a picture of the scatter plot, %1").arg(size_in_pixels(image.size())));
}

// Builds the second tab, with modelled measures as rows and measured ones as columns. Without
// measured ones the table is still made, but the text above it says why it is empty and the copy
// button is off.
QWidget *CompareWindow::correlations_page()
{
    auto *page = new QWidget(this);
    const std::vector<std::size_t> measured = measured_measures();
    auto *about = new QLabel(
        measured.empty() ? tr("There are no county indices or indicators to set beside the modelled measures.")
                         : tr("Spearman's rank correlation ρ of each measure of the table and each change "
                              "of households from 2005–2009 to 2013–2017 (a row; Two Measures sets a change "
                              "between any other two releases that share no year beside any measure) with each "
                              "county index or indicator (a column); a cell's tooltip gives its approximate 95 % "
                              "interval and the number of counties ranked. The first rows, the households of "
                              "each race group and their shares of all households, are what the modelled rows "
                              "follow. Hours per household follow the race mix, so their ρ with an indicator "
                              "is that indicator's relation to the race mix, not a measure of time use. Hours "
                              "and money values of a race group are its households times fixed rates, so they "
                              "rank the counties alike and their rows repeat."),
        page);
    about->setWordWrap(true);
    correlations = new CorrelationModel(modelled_measures(), measured, this);
    correlation_table = new CorrelationTable(page);
    correlation_table->setModel(correlations);
    correlation_table->setAccessibleName(tr("Rank correlations"));
    correlation_table->setAccessibleDescription(about->text());
    copy_correlations_button = new QPushButton(tr("Copy Correlations"), page);
    copy_correlations_button->setAutoDefault(false);
    copy_correlations_button->setEnabled(!measured.empty());
    copy_correlations_button->setAccessibleDescription(
        tr("Puts every rank correlation on the clipboard as numbers, for a spreadsheet"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(about);
    layout->addWidget(correlation_table, 1);
    auto *correlations_note = new CopyNote(page);
    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(correlations_note, 1);
    copy_row->addWidget(copy_correlations_button);
    layout->addLayout(copy_row);
    // The note needs no member: it belongs to the same page as the button, so the captured pointer
    // lasts as long as the button can be clicked.
    connect(copy_correlations_button, &QPushButton::clicked, this, [this, correlations_note] {
        correlations_note->copy(correlations_text(), tr("the rank correlations, as plain numbers"));
    });
    return page;
}

void CompareWindow::show_pair(std::size_t across, std::size_t up)
{
    {
        // Without the blockers a change of the first picker would run show_chosen at once, with
        // the new measure across and the old one up.
        const QSignalBlocker across_blocked(across_picker);
        const QSignalBlocker up_blocked(up_picker);
        across_picker->set_measure(across);
        up_picker->set_measure(up);
    }
    // The pickers were silent, so the update is called here: once for the pair, and also when
    // neither measure changed.
    show_chosen();
}

// Reads the pair from the two pickers and brings the rest of the page into line with it. Both
// indices go through at, which throws on one outside the list.
void CompareWindow::show_chosen()
{
    const Measure &across = measures.at(across_picker->measure());
    const Measure &up = measures.at(up_picker->measure());
    plot->set_measures(across, up);
    pairs->set_measures(across, up);
    // ... and at least as wide as its header.
    for (const int column : {int(PairModel::across_column), int(PairModel::up_column)}) {
        // The headers name the new measures only after pairs has taken them above. With
        // figure_width at 90, a header fitted at 120 keeps 120 and one fitted at 70 gets 90.
        table->fit_column_to_headers(column, {pairs->headerData(column, Qt::Horizontal).toString()});
        table->setColumnWidth(column, std::max(table->columnWidth(column), figure_width));
    }
    const QString correlation = correlation_line(measure_correlation(across, up));
    correlation_label->setText(correlation);
    const QString notes = modelled_notes(across, up);
    modelled_label->setText(notes);
    modelled_label->setVisible(!notes.isEmpty());
    // One arg call fills the three places in a single pass. Chained calls would search the texts
    // already put in, where a percent sign followed by a digit could be taken for a place.
    QString description = tr("Each county with a figure on both measures as a point: %1 across, %2 up. %3. "
                             "The table beside the plot holds the same figures.")
                              .arg(measure_title(across), measure_title(up), correlation);
    if (!notes.isEmpty())
        description += u' ' + QString(notes).replace(u'\n', u' ');
    plot->setAccessibleDescription(description);
}

void CompareWindow::mark_looked_up(std::size_t county)
{
    plot->set_looked_up(county);
}

// Walks the rows in the order shown but has the pair's model write them: each sorted row gives its
// county's number through county_role, and row_text is asked by that number, not by the row. A
// table sorted by rank is thus copied in rank order.
QString CompareWindow::table_text() const
{
    QStringList lines{pairs->header_text()};
    for (int row = 0; row < sorted->rowCount(); ++row)
        lines << pairs->row_text(sorted->index(row, 0).data(CountyFiguresModel::county_role).toULongLong());
    return lines.join(u'\n') + u'\n';
}

QString CompareWindow::correlations_text() const
{
    return correlations->sheet();
}

// A click or a choice in the plot and a choice in the table all end here, so the signal has one
// place of origin.
void CompareWindow::choose(std::size_t county)
{
    emit county_chosen(county);
}
