// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_table_view.h"

#include "county_figures_model.h"
#include "shown_part_delegate.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

namespace {

std::size_t county_of(const QModelIndex &index)
{
    return std::size_t(index.data(CountyFiguresModel::county_role).toULongLong());
}

// Qt's header asks the style for a down arrow when it sorts ascending, so a
// header sorted 91 to 1 showed an arrow pointing up. This one asks for what the
// style's options mean: up for ascending, the least figure on top.
class SortHeader : public QHeaderView
{
public:
    explicit SortHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->sortIndicator != QStyleOptionHeader::None)
            option->sortIndicator =
                sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    }
};

} // namespace

CountyTableView::CountyTableView(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new SortHeader(this));
    horizontalHeader()->setSectionsClickable(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);
    setTabKeyNavigation(false); // Tab leaves the table, to the next control
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new ShownPartDelegate(this));
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit county_chosen(county_of(index)); });
}

void CountyTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    if (model == nullptr || model->rowCount() == 0)
        return;
    verticalHeader()->setMinimumSectionSize(0);
    line_row_height = sizeHintForRow(0);
    verticalHeader()->setDefaultSectionSize(line_row_height);
    resizeColumnsToContents();
}

void CountyTableView::set_lines_per_row(int lines)
{
    // Every row alike, so that sorting moves no height: measured once, not row by row.
    const int height = line_row_height + std::max(0, lines - 1) * fontMetrics().lineSpacing();
    if (height != verticalHeader()->defaultSectionSize())
        verticalHeader()->setDefaultSectionSize(height);
}

void CountyTableView::keyboardSearch(const QString &search)
{
    // Qt searches the current column; counties are found by their names.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != CountyFiguresModel::county_column)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(CountyFiguresModel::county_column),
                                          QItemSelectionModel::NoUpdate);
    QTableView::keyboardSearch(search);
}

QSize CountyTableView::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    width += horizontalHeader()->length();
    return {width, QTableView::sizeHint().height()};
}

QSize CountyTableView::minimumSizeHint() const
{
    return {sizeHint().width() / 2, QTableView::minimumSizeHint().height()};
}

void CountyTableView::fit_column_to_headers(int column, const QStringList &headers)
{
    QHeaderView *header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    int width = 0;
    for (const QString &text : headers) {
        option.text = text;
        width = std::max(width, style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, header).width());
    }
    // Room for the sort arrow, as the header itself leaves it.
    width += header->fontMetrics().height() + style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->resizeSection(column, width);
}

void CountyTableView::widen_column_to_contents(int column)
{
    QHeaderView *header = horizontalHeader();
    header->resizeSection(
        column, std::max({header->sectionSize(column), header->sectionSizeHint(column), sizeHintForColumn(column)}));
}

void CountyTableView::widen_column_to_text(int column, int text_width)
{
    // The room around the text, from the first row's cell: all cells share the
    // view's font and style, which lays text out in whole pixels rounded up.
    const QModelIndex first = model()->index(0, column);
    const QFontMetricsF metrics(font());
    qreal widest_line = 0;
    for (const QString &line : first.data().toString().split(u'\n'))
        widest_line = std::max(widest_line, metrics.horizontalAdvance(line));
    // The grid line takes a pixel of the section.
    const int room = sizeHintForIndex(first).width() - int(std::ceil(widest_line)) + int(showGrid());
    QHeaderView *header = horizontalHeader();
    header->resizeSection(column, std::max(header->sectionSize(column), text_width + room));
}

std::optional<std::size_t> CountyTableView::selected_county() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty())
        return std::nullopt;
    return county_of(rows.front());
}

void CountyTableView::select_county(std::size_t county)
{
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, CountyFiguresModel::county_column);
        if (county_of(index) == county) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(index);
            return;
        }
    }
}

void CountyTableView::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (choose && currentIndex().isValid() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit county_chosen(county_of(currentIndex()));
        return;
    }
    QTableView::keyPressEvent(event);
}
