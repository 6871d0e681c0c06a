// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_table.h"

#include "trend_model.h"
#include "trend_words.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

TrendTable::TrendTable(TrendModel *model, QWidget *parent)
    : QTableView(parent)
    , trend(model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the table, to the next control
    setAlternatingRowColors(true);
    setWordWrap(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0); // rows as tall as their lines ask, as in the overview
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

int TrendTable::text_padding() const
{
    // The margins a view's item keeps on either side of its text, and the grid line.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

int TrendTable::line_height(int lines) const
{
    // A cell of one line, and one of two (a change's label), as the view's items ask.
    const int one = sizeHintForIndex(trend->index(0, TrendModel::release_column)).height();
    const int grid = showGrid() ? 1 : 0;
    if (lines <= 1)
        return one + grid;
    const int two = sizeHintForIndex(trend->index(TrendModel::change_row, TrendModel::release_column)).height();
    const int label_lines =
        int(trend->index(TrendModel::change_row, TrendModel::release_column).data().toString().count(u'\n')) + 1;
    return two + (lines - label_lines) * fontMetrics().lineSpacing() + grid;
}

void TrendTable::fit_columns()
{
    // In fractions of a pixel, as the view lays its texts out: a text a
    // fraction wider than its column would wrap.
    const QFontMetricsF metrics(font());
    const auto widest = [&metrics](const QStringList &texts) {
        double width = 0;
        for (const QString &text : texts) {
            for (const QString &line : text.split(u'\n'))
                width = std::max(width, metrics.horizontalAdvance(line));
        }
        return int(std::ceil(width)) + 1;
    };
    QStringList labels;
    for (int row = 0; row < TrendModel::row_total; ++row)
        labels << trend->index(row, TrendModel::release_column).data().toString();
    const int padding = text_padding();
    const int figure = widest(widest_figure_texts()) + padding;
    const int origin = widest(widest_origin_texts()) + padding;
    for (int column = 0; column < TrendModel::column_total; ++column) {
        const int text = column == TrendModel::release_column ? widest(labels) + padding
                         : (column - 1) % 2 == 0              ? figure
                                                              : origin;
        setColumnWidth(column, std::max(text, horizontalHeader()->sectionSizeHint(column)));
    }
}

void TrendTable::fit_rows()
{
    // As many lines as the row's tallest text asks, its own lines wrapped in its column.
    const QFontMetrics metrics(font());
    const int padding = text_padding();
    for (int row = 0; row < TrendModel::row_total; ++row) {
        int lines = 1;
        for (int column = 0; column < TrendModel::column_total; ++column) {
            const QString text = trend->index(row, column).data().toString();
            const QRect box =
                metrics.boundingRect(QRect(0, 0, columnWidth(column) - padding, 0), Qt::TextWordWrap, text);
            lines = std::max(lines, (box.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
        }
        setRowHeight(row, line_height(lines));
    }
}

int TrendTable::county_height() const
{
    // The change's row as tall as a change's origin at its longest: where it
    // comes from, its bounds, that its direction is not known, few households.
    constexpr int change_lines = 4;
    return 2 * frameWidth() + horizontalHeader()->sizeHint().height() + int(release_count) * line_height(1) +
           line_height(change_lines);
}

int TrendTable::full_width() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < TrendModel::column_total; ++column)
        width += columnWidth(column);
    return width;
}
