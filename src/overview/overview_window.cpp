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
#include "measures.h"
#include "social_capital.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

namespace {

ColourScale scale_for(const Measure &measure)
{
    std::vector<double> values;
    for (std::size_t county = 0; county < county_count; ++county) {
        if (const std::optional<double> value = measure_value(measure, county))
            values.push_back(*value);
    }
    return is_diverging(measure) ? ColourScale::diverging(values) : ColourScale::sequential(values);
}

QString class_text(const Measure &measure, const ColourClass &colour_class)
{
    // Growth classes split the rates finer than their two stored decimals tell.
    if (measure.kind == MeasureKind::figure && measure.block() == Block::growth) {
        const QString low = growth_percent(colour_class.low);
        if (colour_class.low == colour_class.high)
            return colour_class.low == 0 ? OverviewWindow::tr("no change") : OverviewWindow::tr("%1 a year").arg(low);
        return OverviewWindow::tr("%1 to %2 a year").arg(low, growth_percent(colour_class.high));
    }
    QString low = format_measure_value(measure, colour_class.low);
    if (colour_class.low == colour_class.high)
        return low;
    return OverviewWindow::tr("%1 to %2").arg(low, format_measure_value(measure, colour_class.high));
}

// What the legend says of a measure's classes, least first.
QStringList class_texts(const Measure &measure, const ColourScale &scale)
{
    QStringList texts;
    for (const ColourClass &colour_class : scale.classes())
        texts << class_text(measure, colour_class);
    return texts;
}

// The legend's title: for a measured indicator also its unit and which way
// is more social capital, where the colours are read.
QString legend_title(const Measure &measure)
{
    if (measure.kind == MeasureKind::indicator) {
        const Indicator &measured = indicators.at(measure.table_column);
        return OverviewWindow::tr("%1 (%2; %3)")
            .arg(measure_title(measure), measure_unit(measure), QString::fromUtf8(measured.direction_text));
    }
    if (measure.kind == MeasureKind::per_household)
        return OverviewWindow::tr("%1 (%2)").arg(measure_title(measure), measure_unit(measure));
    return measure_title(measure);
}

// The measures under their group headings, which are there to be read, not chosen.
void fill_chooser(QComboBox *chooser)
{
    QString group;
    for (std::size_t index = 0; index < measures.size(); ++index) {
        const Measure &measure = measures.at(index);
        if (measure_group(measure) != group) {
            group = measure_group(measure);
            auto *heading = new QStandardItem(group);
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = chooser->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->setAccessibleDescription(OverviewWindow::tr("Heading"));
            qobject_cast<QStandardItemModel *>(chooser->model())->appendRow(heading);
        }
        chooser->addItem(measure_title(measure), QVariant::fromValue(qulonglong(index)));
        chooser->setItemData(chooser->count() - 1, measure_description(measure), Qt::ToolTipRole);
    }
}

// The measure whose figures (or provenance) in a column of the table run
// widest in the table's font.
Measure widest_measure(const QFontMetrics &metrics, int column)
{
    const Measure *widest = &measures.front();
    int widest_width = 0;
    for (const Measure &measure : measures) {
        for (std::size_t county = 0; county < county_count; ++county) {
            const QString text = column == CountyFiguresModel::figure_column ? measure_text(measure, county)
                                                                             : measure_provenance(measure, county);
            const int width = metrics.horizontalAdvance(text);
            if (width > widest_width) {
                widest_width = width;
                widest = &measure;
            }
        }
    }
    return *widest;
}

// The measure whose header in the table runs widest: its longest line.
Measure widest_header(const QFontMetrics &metrics)
{
    const auto width = [&metrics](const Measure &measure) {
        int widest = 0;
        for (const QString &line : figure_header(measure).split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    return *std::ranges::max_element(measures, {}, width);
}

} // namespace

OverviewWindow::OverviewWindow(LookUp look_up, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , look_up(std::move(look_up))
{
    setWindowTitle(tr("Overview of All Counties – Veltrane"));

    auto *measure_label = new QLabel(tr("&Measure:"), this);
    chooser = new QComboBox(this);
    fill_chooser(chooser);
    chooser->setAccessibleName(tr("Measure"));
    chooser->setAccessibleDescription(tr("What the map and the table show of every county"));
    measure_label->setBuddy(chooser);
    caption = new QLabel(this);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setAccessibleName(tr("About the measure"));

    map = new CountyMap(county_shapes, map_extent, this);
    map->setAccessibleName(tr("Map of the counties"));
    legend = new MapLegend(this);
    std::vector<std::pair<QString, QStringList>> legends;
    legends.reserve(measures.size());
    for (const Measure &measure : measures)
        legends.emplace_back(legend_title(measure), class_texts(measure, scale_for(measure)));
    legend->reserve_width(legends);

    figures = new CountyFiguresModel(this);
    sorted = new CountySortModel(this);
    sorted->setSourceModel(figures);
    table = new CountyTableView(this);
    table->setModel(sorted);
    table->setAccessibleName(tr("Counties"));
    table->setAccessibleDescription(tr("Every county with the measure's figure, its rank and its provenance; "
                                       "Enter looks the county up in the first window"));
    table->sortByColumn(CountyFiguresModel::rank_column, Qt::AscendingOrder);
    QStringList headers;
    for (const Measure &measure : measures)
        headers << figure_header(measure);
    table->fit_column_to_headers(CountyFiguresModel::figure_column, headers);
    // ... and to every measure's figures, as the provenance column to every
    // source's name and year. The view measures a column's cells at some cost
    // each, so it measures only the measure whose text runs widest.
    for (const int column : {int(CountyFiguresModel::figure_column), int(CountyFiguresModel::provenance_column)}) {
        figures->set_measure(widest_measure(table->fontMetrics(), column));
        table->widen_column_to_contents(column);
    }
    // ... and to the widest header as the header itself measures it, with its sort arrow.
    figures->set_measure(widest_header(table->horizontalHeader()->fontMetrics()));
    table->widen_column_to_contents(CountyFiguresModel::figure_column);

    copy_button = new QPushButton(tr("Copy Table"), this);
    copy_button->setAutoDefault(false);
    copy_button->setAccessibleDescription(
        tr("Puts every county with every figure, its period and provenance on the clipboard, for a spreadsheet"));

    // The map takes at least half the window: beside the legend and the table
    // where the screen is wide enough for that, above them where it is not.
    ensurePolished();
    const QSize room = screen() ? screen()->availableSize() : QSize(1600, 1200);
    auto *layout = new QGridLayout(this);
    const int beside_map = table->sizeHint().width() + legend->sizeHint().width() + 2 * layout->spacing();
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    const bool side_by_side = room.width() >= 2 * (beside_map + margins);
    auto *choice = new QHBoxLayout;
    choice->addWidget(measure_label);
    choice->addWidget(chooser, 1);
    auto *about = new QVBoxLayout;
    about->addLayout(choice);
    about->addWidget(caption);
    layout->addLayout(about, 0, 0, 1, side_by_side ? 3 : 2);
    // Under the table: what a copy put on the clipboard, then the button.
    copy_note = new CopyNote(this);
    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(copy_note, 1);
    copy_row->addWidget(copy_button);
    QSplitter *stack = nullptr;
    QVBoxLayout *table_rows = nullptr;
    if (side_by_side) {
        layout->addWidget(map, 1, 0);
        layout->addWidget(legend, 1, 1, Qt::AlignBottom);
        layout->addWidget(table, 1, 2);
        layout->addLayout(copy_row, 2, 2);
    } else {
        // The line between the map and the table moves, to give either of
        // them more room: the map names counties only where it is tall enough.
        stack = new QSplitter(Qt::Vertical, this);
        stack->setChildrenCollapsible(false);
        auto *upper = new QWidget(stack);
        auto *map_row = new QHBoxLayout(upper);
        map_row->setContentsMargins({});
        map_row->addWidget(map, 1);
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
        layout->addWidget(stack, 1, 0, 1, 2);
    }
    // Room to spare goes to the map; short of room, the table scrolls before the map shrinks.
    layout->setColumnStretch(0, 1);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    setTabOrder(chooser, table);
    setTabOrder(table, copy_button);

    connect(chooser, &QComboBox::currentIndexChanged, this, &OverviewWindow::show_measure_at);
    connect(map, &CountyMap::county_clicked, this, [this](std::size_t county) {
        table->select_county(county);
        choose(county);
    });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { map->set_selected(table->selected_county()); });
    connect(table, &CountyTableView::county_chosen, this, &OverviewWindow::choose);
    connect(copy_button, &QPushButton::clicked, this, [this] {
        const QString text = table_text();
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        const qsizetype columns = lines.isEmpty() ? 0 : lines.front().count(u'\t');
        copy_note->copy(
            text,
            tr("the table: %1 counties, %2 columns, figures as plain numbers").arg(lines.size() - 1).arg(columns));
    });

    chooser->setCurrentIndex(chooser->findData(QVariant::fromValue(qulonglong(0))));
    chooser->setFocus();
    // Left to itself, Qt would open the window at two thirds of a screen's width
    // and squeeze the table. It opens as tall as the screen allows, the map as
    // wide as that height draws it, and at least as wide as the rest beside it.
    const QSize natural = sizeHint();
    const int height = std::max(natural.height(), room.height() * 9 / 10);
    const int map_width = map->width_for_height(height - (natural.height() - map->sizeHint().height()));
    const int width = side_by_side ? std::max({natural.width(), 2 * (beside_map + margins), beside_map + map_width})
                                   : std::max(natural.width(), map_width + legend->sizeHint().width());
    resize(QSize(width, height).boundedTo(room));
    if (stack) {
        // ... so that the table shows a dozen rows where the window allows;
        // else the map has three fifths of the height, as in a grid.
        constexpr int rows_shown = 12;
        layout->activate();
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
        chooser->setCurrentIndex(chooser->findData(QVariant::fromValue(qulonglong(*index))));
}

void OverviewWindow::mark_looked_up(std::size_t county)
{
    map->set_looked_up(county);
}

QString OverviewWindow::table_text() const
{
    std::vector<std::size_t> order;
    for (int row = 0; row < sorted->rowCount(); ++row)
        order.push_back(sorted->index(row, 0).data(CountyFiguresModel::county_role).toULongLong());
    return county_sheet(order);
}

void OverviewWindow::show_measure_at(int row)
{
    const QVariant index = chooser->itemData(row);
    if (!index.isValid()) {
        // A heading, chosen by a program rather than a user: its first measure.
        if (row >= 0 && row + 1 < chooser->count())
            chooser->setCurrentIndex(row + 1);
        return;
    }
    const Measure &measure = measures.at(std::size_t(index.toULongLong()));
    figures->set_measure(measure);
    caption->setText(measure_description(measure));
    const ColourScale scale = scale_for(measure);

    std::vector<CountyLook> looks(county_count);
    for (std::size_t county = 0; county < county_count; ++county) {
        const std::optional<double> value = figures->value(county);
        const QString provenance = measure_provenance(measure, county);
        const bool estimate = measure_origin(measure, county) == Origin::estimate;
        looks.at(county) = {value ? scale.colour(*value) : MapLegend::no_figure_colour(), estimate,
                            tr("%1: %2 (%3)").arg(county_short_name(county), measure_text(measure, county), provenance),
                            county_short_name(county).chopped(QStringLiteral(" County").size())};
    }
    map->set_looks(std::move(looks));

    std::vector<MapLegend::Entry> entries;
    const QStringList texts = class_texts(measure, scale);
    for (std::size_t i = 0; i < scale.classes().size(); ++i)
        entries.push_back({scale.classes().at(i).colour, texts.at(qsizetype(i))});
    legend->set_classes(legend_title(measure), std::move(entries));
    map->setAccessibleDescription(tr("The counties of Illinois coloured by %1. %2 The table beside the map holds the "
                                     "same figures.")
                                      .arg(measure_title(measure), measure_description(measure)));
}

QString OverviewWindow::shown_measure_title() const
{
    return measure_title(figures->measure());
}

void OverviewWindow::choose(std::size_t county)
{
    const Measure &measure = figures->measure();
    look_up(county, measure.kind == MeasureKind::figure ? std::optional(measure.table_column) : std::nullopt);
}
