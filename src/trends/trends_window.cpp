// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trends_window.h"

#include "copy_note.h"
#include "county_entry.h"
#include "county_finder.h"
#include "county_table.h"
#include "figure_columns.h"
#include "trend_chart.h"
#include "trend_description.h"
#include "trend_model.h"
#include "trend_table.h"
#include "trend_words.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

TrendsWindow::TrendsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("County Trends – Veltrane"));
    build_controls();
    build_table();
    lay_out();
    connect_parts();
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

    note = new QLabel(tr("Consecutive releases share four of their five years of sample, so only releases that share "
                         "no year are compared: %1 with %3, and %2 with %3. The survey gives no margins of error "
                         "here, so no change is shown as significant. The releases other than %2 and %3 give "
                         "households only: hours and money values are modelled for those two.")
                          .arg(release_span(release_changes.at(0).earlier), release_span(release_2008_2012),
                               release_span(release_2013_2017)),
                      this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    copy_button = new QPushButton(tr("Copy Table"), this);
    copy_button->setAutoDefault(false);
    copy_button->setAccessibleDescription(
        tr("Puts every figure with its origin and bounds, and the changes, on the clipboard as plain numbers "
           "(also Ctrl+C)"));
    copy_note = new CopyNote(this);
}

void TrendsWindow::lay_out()
{
    // The line between the chart and the table moves, to give either more room.
    split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(chart);
    lower = new QWidget(split);
    auto *table_rows = new QVBoxLayout(lower);
    table_rows->setContentsMargins({});
    table_rows->addWidget(table, 1);
    table_rows->addWidget(note);
    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(copy_note, 1);
    copy_row->addWidget(copy_button);
    table_rows->addLayout(copy_row);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(finder);
    layout->addWidget(index_switch);
    layout->addWidget(heading);
    layout->addWidget(split, 1);

    setTabOrder(finder->offer_button(), index_switch);
    setTabOrder(index_switch, chart);
    setTabOrder(chart, table);
    setTabOrder(table, copy_button);
}

void TrendsWindow::connect_parts()
{
    // Return with the suggestions open picks one first: the lookup, queued, waits for the pick.
    connect(finder, &CountyFinder::chosen, this, &TrendsWindow::show_subject);
    connect(index_switch, &QCheckBox::toggled, this, &TrendsWindow::show_index_form);
    connect(chart, &TrendChart::release_picked, this,
            [this](std::size_t release) { table->selectRow(TrendModel::release_row(release)); });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { chart->set_highlighted(TrendModel::release_of_row(current.row())); });
    connect(copy_button, &QPushButton::clicked, this, &TrendsWindow::copy_table);
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &TrendsWindow::copy_table);
}

void TrendsWindow::size_to_screen()
{
    // Every column of the table whole where the screen allows, and most of the screen's height.
    ensurePolished();
    table->fit_columns();
    table->fit_rows();
    const QSize room = screen() ? screen()->availableSize() : QSize(1600, 1200);
    const int table_width = table->full_width();
    const QMargins margins = layout()->contentsMargins();
    const QSize natural = sizeHint();
    const int width = std::max(natural.width(), table_width + margins.left() + margins.right());
    const int height = std::max(natural.height(), room.height() * 9 / 10);
    resize(QSize(width, height).boundedTo(room));
    layout()->activate();

    // The table shows a county's every row where the window allows; short
    // of room, the chart keeps half the height.
    int table_height = table->county_height();
    if (table_width > table->width())
        table_height += table->horizontalScrollBar()->sizeHint().height();
    // The splitter, laid out, lays its parts out only once shown: it gives the width.
    const int lower_height = table_height + note->heightForWidth(split->width()) + copy_button->sizeHint().height() +
                             2 * lower->layout()->spacing();
    const int shared = split->height() - split->handleWidth();
    const int chart_height = std::max(shared - lower_height, std::max(chart->minimumSizeHint().height(), shared / 2));
    split->setSizes({chart_height, shared - chart_height});
}

TrendSubject TrendsWindow::subject() const
{
    return model->subject();
}

void TrendsWindow::show_county(std::size_t county)
{
    finder->fill(county);
    show_subject(county);
}

void TrendsWindow::show_subject(TrendSubject subject)
{
    model->set_subject(subject);
    chart->set_subject(subject);
    const QString name = subject ? subject_name(subject) : tr("Illinois as a whole");
    finder->say_shown(name);
    heading->setText(tr("Households by race of the householder, %1, ACS 5-year releases %2 to %3")
                         .arg(name, release_span(0), release_span(release_count - 1)));
    chart->setAccessibleDescription(trend_description(subject, chart->index_form()));
    table->fit_rows();
}

void TrendsWindow::show_index_form(bool index)
{
    chart->set_index_form(index);
    chart->setAccessibleDescription(trend_description(subject(), index));
}

QString TrendsWindow::table_text() const
{
    return model->sheet();
}

void TrendsWindow::copy_table()
{
    copy_note->copy(table_text(), tr("the table of %1: %2 releases and %3 changes, figures as plain numbers")
                                      .arg(subject_name(subject()))
                                      .arg(release_count)
                                      .arg(release_change_count));
}
