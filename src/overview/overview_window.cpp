// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overview_window.h"

#include "colour_scale.h"
#include "copy_note.h"
#include "county_figures_model.h"
#include "county_map.h"
#include "county_provenance.h"
#include "county_shapes.h"
#include "county_sheet.h"
#include "county_sort_model.h"
#include "county_table_view.h"
#include "figure_words.h"
#include "map_legend.h"
#include "map_marks.h"
#include "measure_chooser.h"
#include "measure_legend.h"
#include "measure_list.h"
#include "measure_notes.h"
#include "measure_picker.h"
#include "measure_words.h"
#include "measures.h"
#include "number_words.h"
#include "picture_data.h"
#include "release_words.h"
#include "reuse_words.h"
#include "table_copy.h"
#include "widest_measure.h"
#include "widget_picture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include <algorithm>
#include <vector>

namespace {

// Every measure's legend title and texts as wide as its classes' can be, for
// the legend to keep room for the widest: they depend only on the built-in figures.
std::vector<std::pair<QString, QStringList>> every_legend()
{
    std::vector<std::pair<QString, QStringList>> legends;
    legends.reserve(measures.size());
    for (std::size_t measure = 0; measure < measures.size(); ++measure)
        legends.emplace_back(legend_title(measures.at(measure)), widest_class_texts(measure));
    return legends;
}

// A copy for a spreadsheet, its table first, then after a blank line how to reuse and cite the figures.
QString with_reuse(const QString &table)
{
    return table + u'\n' + reuse_line() + u'\n';
}

// What sizes a widget's texts: its font and its screen's resolution.
QString font_key(const QWidget &widget)
{
    return widget.font().key() + u'@' + QString::number(widget.logicalDpiY());
}

} // namespace

OverviewWindow::OverviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Overview of All Counties – Veltrane"));
    build_chooser();
    build_map();
    build_table();
    build_copy();
    lay_out();
    connect_parts();
    show_measure_index(picker->measure());
    picker->chooser()->setFocus();
    size_to_screen();
}

void OverviewWindow::build_chooser()
{
    picker = new MeasurePicker({tr("&Measure:"), tr("&Release:"), tr("Release"), tr("&From:"), tr("From release"),
                                tr("&To:"), tr("To release")},
                               this);
    picker->chooser()->setAccessibleName(tr("Measure"));
    picker->chooser()->setAccessibleDescription(tr("What the map and the table show of every county"));
    caption = new QLabel(this);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setAccessibleName(tr("About the measure"));
    leave_out_few =
        new QCheckBox(tr("&Leave counties on fewer than %1 households out of the ranking").arg(few_households), this);
    leave_out_few->setAccessibleDescription(
        tr("For a change between releases or a share: the counties whose figure rests on so few households of the "
           "group get no rank, as their figures mean little. The map's classes leave them out either way"));
}

void OverviewWindow::build_map()
{
    map = new CountyMap(county_shapes, map_extent, this);
    map->setAccessibleName(tr("Map of the counties"));
    legend = new MapLegend(this);
    image_button = new QPushButton(tr("Copy Image"), this);
    image_button->setAutoDefault(false);
    image_button->setAccessibleDescription(
        tr("Puts a picture of the map with its legend, title and sources on the clipboard for a report"));
    // The legend keeps room for the widest of every measure's, so that it
    // neither jumps nor squeezes the map as measures change. That depends
    // only on the built-in figures and the font: worked out once a process.
    static QHash<QString, int> reserved_widths; // by font
    const QString key = font_key(*legend);
    if (const auto known = reserved_widths.constFind(key); known != reserved_widths.cend()) {
        legend->reserve_width(*known);
    } else {
        legend->reserve_width(every_legend());
        reserved_widths.insert(key, legend->reserved());
    }
}

void OverviewWindow::build_table()
{
    figures = new CountyFiguresModel(this);
    sorted = new CountySortModel(this);
    sorted->setSourceModel(figures);
    table = new CountyTableView(this);
    table->setModel(sorted);
    table->setAccessibleName(tr("Counties"));
    table->setAccessibleDescription(tr("Every county with the measure's figure, its rank and its provenance. A row "
                                       "reads: the county; its figure, then the measure, and for a change or a share "
                                       "on too few households the households it rests on; its rank of the counties "
                                       "with a figure; where the figure comes from. Enter looks the county up in the "
                                       "first window"));
    table->sortByColumn(CountyFiguresModel::rank_column, Qt::AscendingOrder);
    // Wide enough for every measure's header, figures and provenance: the
    // view measures a column's cells at some cost each, so it measures only
    // the measure whose texts run widest, and the figures not at all, but the
    // widest line any of them can be.
    const QFontMetrics header_font = table->horizontalHeader()->fontMetrics();
    table->fit_column_to_headers(CountyFiguresModel::figure_column, {figure_header(widest_header(header_font))});
    table->widen_column_to_text(CountyFiguresModel::figure_column, widest_figure_width(table->fontMetrics()));
    figures->set_measure(widest_provenance(table->fontMetrics()));
    table->widen_column_to_contents(CountyFiguresModel::provenance_column);
    // ... and to the widest header as the header itself measures it, with its sort arrow.
    figures->set_measure(widest_header(header_font));
    table->widen_column_to_contents(CountyFiguresModel::figure_column);
}

void OverviewWindow::build_copy()
{
    // What each button puts on the clipboard, in its tooltip and to screen readers alike.
    const auto button = [this](const QString &text, const QString &copies) {
        auto *made = new QPushButton(text, this);
        made->setAutoDefault(false);
        made->setToolTip(copies);
        made->setAccessibleDescription(copies);
        return made;
    };
    copy_button = button(tr("Copy Table"),
                         tr("Copies the table as shown, in its order, for a spreadsheet: each county's figure as a "
                            "plain number, its rank and its provenance, with the unit in the header"));
    copy_all_button = button(tr("Copy All Figures"),
                             tr("Copies every county with every figure of the table, its period and provenance, the "
                                "county indices and the measure shown, for a spreadsheet"));
    copy_note = new CopyNote(this);
    // Ctrl+C in the table copies it as the button does, not the one cell Qt would.
    auto *copy_shown = new QAction(copy_button->text(), table);
    copy_shown->setShortcut(QKeySequence::Copy);
    copy_shown->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(copy_shown);
    connect(copy_shown, &QAction::triggered, copy_button, &QPushButton::click);
}

void OverviewWindow::lay_out()
{
    // The map takes at least half the window: beside the legend and the table
    // where the screen is wide enough for that, above them where it is not.
    ensurePolished();
    room = screen() ? screen()->availableSize() : QSize(1600, 1200);
    grid = new QGridLayout(this);
    beside_map = table->sizeHint().width() + legend->sizeHint().width() + 2 * grid->spacing();
    margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    const bool side_by_side = room.width() >= 2 * (beside_map + margins);
    auto *about = new QVBoxLayout;
    about->addWidget(picker);
    about->addWidget(caption);
    grid->addLayout(about, 0, 0, 1, side_by_side ? 3 : 2);
    // Under the table: whether it ranks every county, what a copy put on the clipboard, then the buttons.
    copy_row = new QHBoxLayout;
    copy_row->addWidget(leave_out_few);
    copy_row->addWidget(copy_note, 1);
    copy_row->addWidget(copy_button);
    copy_row->addWidget(copy_all_button);
    // Beside the map, at its foot: the legend, and the button for a picture
    // of the two; the note under the table says what it copied.
    if (side_by_side) {
        auto *legend_column = new QVBoxLayout;
        legend_column->addStretch(1);
        legend_column->addWidget(legend);
        legend_column->addWidget(image_button, 0, Qt::AlignLeft);
        grid->addWidget(map, 1, 0);
        grid->addLayout(legend_column, 1, 1);
        grid->addWidget(table, 1, 2);
        grid->addLayout(copy_row, 2, 2);
    } else {
        // The line between the map and the table moves, to give either of
        // them more room: the map names counties only where it is tall enough.
        stack = new QSplitter(Qt::Vertical, this);
        stack->setChildrenCollapsible(false);
        auto *upper = new QWidget(stack);
        auto *map_row = new QHBoxLayout(upper);
        map_row->setContentsMargins({});
        map_row->addWidget(map, 1);
        // Beside the legend, not under it: the map's height is the table's.
        map_row->addWidget(image_button, 0, Qt::AlignBottom);
        map_row->addWidget(legend, 0, Qt::AlignBottom);
        auto *lower = new QWidget(stack);
        table_rows = new QVBoxLayout(lower);
        table_rows->setContentsMargins({});
        table_rows->addWidget(table);
        table_rows->addLayout(copy_row);
        stack->setStretchFactor(0, 3);
        stack->setStretchFactor(1, 2);
        // On a short screen, where the map is too small to name counties,
        // it gives up height to the table.
        map->setMinimumHeight(map->sizeHint().height() / 3);
        grid->addWidget(stack, 1, 0, 1, 2);
    }
    // Room to spare goes to the map; short of room, the table scrolls before the map shrinks.
    grid->setColumnStretch(0, 1);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setTabOrder(picker->last_chooser(), table);
    setTabOrder(table, leave_out_few);
    setTabOrder(leave_out_few, copy_button);
    setTabOrder(copy_button, copy_all_button);
    setTabOrder(copy_all_button, image_button);
}

void OverviewWindow::connect_parts()
{
    connect(picker, &MeasurePicker::measure_changed, this, &OverviewWindow::show_measure_index);
    connect(leave_out_few, &QCheckBox::toggled, this, [this](bool leave_out) {
        figures->set_leaving_out_few(leave_out);
        draw_map();
    });
    connect(map, &CountyMap::county_clicked, this, [this](std::size_t county) {
        table->select_county(county);
        choose(county);
    });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { map->set_selected(table->selected_county()); });
    connect(table, &CountyTableView::county_chosen, this, &OverviewWindow::choose);
    connect(image_button, &QPushButton::clicked, this, &OverviewWindow::copy_image);
    connect(copy_button, &QPushButton::clicked, this, [this] {
        copy_note->copy(
            table_text(),
            tr("the table as shown: %1 counties, figures as plain numbers").arg(shown_number(sorted->rowCount())));
    });
    connect(copy_all_button, &QPushButton::clicked, this, [this] {
        const QString sheet = sheet_text();
        const qsizetype columns = sheet.left(sheet.indexOf(u'\n')).count(u'\t') + 1;
        copy_note->copy(sheet, tr("all figures: %1 counties, %2 columns, figures as plain numbers")
                                   .arg(shown_number(sorted->rowCount()), shown_number(double(columns))));
    });
}

void OverviewWindow::size_to_screen()
{
    // Left to itself, Qt would open the window at two thirds of a screen's width
    // and squeeze the table. It opens as tall as the screen allows, the map as
    // wide as that height draws it, and at least as wide as the rest beside it.
    const QSize natural = sizeHint();
    const int height = std::max(natural.height(), room.height() * 9 / 10);
    const int map_width = map->width_for_height(height - (natural.height() - map->sizeHint().height()));
    const int width = stack == nullptr ? std::max({natural.width(), 2 * (beside_map + margins), beside_map + map_width})
                                       : std::max(natural.width(), map_width + legend->sizeHint().width());
    resize(QSize(width, height).boundedTo(room));
    if (stack != nullptr) {
        // ... so that the table shows a dozen rows where the window allows;
        // else the map has three fifths of the height, as in a grid.
        constexpr int rows_shown = 12;
        grid->activate();
        const int copy_height = copy_row->sizeHint().height() + table_rows->spacing();
        const int shared = stack->height() - stack->handleWidth() - copy_height;
        const int rows_height =
            table->height() - table->viewport()->height() + rows_shown * table->verticalHeader()->defaultSectionSize();
        const int table_height = std::max(shared * 2 / 5, rows_height);
        stack->setSizes({shared - table_height, table_height + copy_height});
    }
}

void OverviewWindow::show_measure(std::size_t table_column)
{
    if (const std::optional<std::size_t> index = measure_of_column(table_column))
        picker->set_measure(*index);
}

void OverviewWindow::mark_looked_up(std::size_t county)
{
    map->set_looked_up(county);
}

QString OverviewWindow::table_text() const
{
    // Each rank as the table writes it: a number, "none" or "left out". The model's rows are the counties.
    std::vector<ShownRow> rows;
    for (const std::size_t county : shown_order())
        rows.push_back({county, figures->index(int(county), CountyFiguresModel::rank_column).data().toString()});
    return with_reuse(shown_table(rows, figures->measure()));
}

QString OverviewWindow::sheet_text() const
{
    return with_reuse(county_sheet(shown_order(), figures->measure()));
}

std::vector<std::size_t> OverviewWindow::shown_order() const
{
    std::vector<std::size_t> order;
    for (int row = 0; row < sorted->rowCount(); ++row)
        order.push_back(sorted->index(row, 0).data(CountyFiguresModel::county_role).toULongLong());
    return order;
}

void OverviewWindow::show_measure_index(std::size_t index)
{
    const Measure &measure = measures.at(index);
    figures->set_measure(measure);
    table->set_lines_per_row(figures->figure_lines());
    caption->setText(measure_description(measure));
    bool flags = false;
    bool dotted = false;
    for (std::size_t county = 0; county < county_count; ++county) {
        flags = flags || households_behind(measure, county).has_value();
        dotted = dotted || (figures->value(county) && rests_on_few(measure, county));
    }
    leave_out_few->setEnabled(flags);
    draw_map();

    std::vector<MapLegend::Entry> entries;
    const ColourScale &scale = measure_colour_scale(index);
    const QStringList texts = class_texts(index);
    // The survey's noughts below the least class, where the measure has that class.
    const qsizetype first_class = classes_none_in_survey(index) ? 1 : 0;
    if (first_class > 0)
        entries.push_back({MapLegend::none_in_survey_colour(), texts.front()});
    for (std::size_t i = 0; i < scale.classes().size(); ++i)
        entries.push_back({scale.classes().at(i).colour, texts.at(first_class + qsizetype(i))});
    legend->set_classes(legend_title(measure), std::move(entries), dotted);
    map->setAccessibleDescription(tr("The counties of Illinois coloured by %1. %2 The table beside the map holds the "
                                     "same figures.")
                                      .arg(measure_title(measure), measure_description(measure)));
}

void OverviewWindow::draw_map()
{
    const Measure &measure = figures->measure();
    const std::optional<std::size_t> index = index_of_measure(measure);
    if (!index)
        return;
    const ColourScale &scale = measure_colour_scale(*index);
    std::vector<CountyLook> looks(county_count);
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> value = figures->value(county);
        const QString provenance = measure_provenance(measure, county);
        const bool estimate = measure_origin(measure, county) == Origin::estimate;
        // A figure on too few households is drawn apart from the classes, which it did not set.
        const bool few = value && rests_on_few(measure, county);
        const QColor fill = !value                            ? MapLegend::no_figure_colour()
                            : none_in_survey(measure, county) ? MapLegend::none_in_survey_colour()
                            : few                             ? few_households_fill()
                                                              : scale.colour(*value);
        QString says = tr("%1: %2 (%3)").arg(county_short_name(county), measure_text(measure, county), provenance);
        if (figures->left_out(county))
            says += u' ' + tr("[left out of the ranking]");
        if (const QString explained = measure_explanation(measure, county); !explained.isEmpty())
            says += u'\n' + explained;
        looks.at(county) = {fill, estimate, few, says,
                            county_short_name(county).chopped(QStringLiteral(" County").size())};
    }
    map->set_looks(std::move(looks));
}

QString OverviewWindow::shown_measure_title() const
{
    return measure_title(figures->measure());
}

void OverviewWindow::choose(std::size_t county)
{
    emit county_chosen(county, figures->measure().table_column());
}

QImage OverviewWindow::map_picture() const
{
    return widget_picture({map, legend}, tr("Veltrane: %1, Illinois counties").arg(shown_measure_title()),
                          caption->text() + u' ' + sources_in_brief());
}

void OverviewWindow::copy_image()
{
    const QImage image = map_picture();
    copy_note->copy(picture_data(image), tr("a picture of the map, %1").arg(size_in_pixels(image.size())));
}
