// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wrapping_header.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionHeader>

#include <algorithm>
#include <iterator>

namespace {

// The words of a line, filled into lines no wider than width but for a word longer than that.
QStringList filled(const QStringList &words, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &word : words) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= width)
            lines.back() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

// A line broken into as few lines as width allows, each as short as that many lines allow.
QStringList even_lines(const QString &line, const QFontMetrics &metrics, int width)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const qsizetype count = filled(words, metrics, width).size();
    int low = 0; // too narrow for count lines
    int high = width;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (filled(words, metrics, middle).size() <= count ? high : low) = middle;
    }
    return filled(words, metrics, high);
}

} // namespace

WrappingHeader::WrappingHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

void WrappingHeader::setModel(QAbstractItemModel *model)
{
    QHeaderView::setModel(model);
    wrapped.clear();
    if (model == nullptr)
        return;
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { wrapped.clear(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { wrapped.clear(); });
}

void WrappingHeader::changeEvent(QEvent *event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        wrapped.clear();
}

void WrappingHeader::wrap() const
{
    const QFontMetrics metrics = fontMetrics();
    QStringList titles;
    int width = 0; // of the longest word
    for (int section = 0; section < count(); ++section) {
        titles << model()->headerData(section, orientation()).toString();
        for (const QString &word : QString(titles.back()).replace(u'\n', u' ').split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word));
    }
    wrapped.clear();
    for (const QString &title : titles) {
        QStringList lines;
        for (const QString &line : title.split(u'\n'))
            lines << even_lines(line, metrics, width);
        wrapped.push_back(lines.join(u'\n'));
    }
}

QString WrappingHeader::wrapped_title(int section) const
{
    if (section < 0 || section >= count())
        return {};
    // Worked out again after a change of the titles, their number or the font.
    if (std::ssize(wrapped) != count())
        wrap();
    return wrapped.at(std::size_t(section));
}

void WrappingHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = wrapped_title(logicalIndex);
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
