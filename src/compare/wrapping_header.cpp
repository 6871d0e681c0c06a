// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wrapping_header.h"

#include <QFontMetrics>
#include <QStyleOptionHeader>

#include <algorithm>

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

QString WrappingHeader::title(int section) const
{
    return model() ? model()->headerData(section, orientation()).toString() : QString();
}

int WrappingHeader::line_width() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int section = 0; section < count(); ++section) {
        for (const QString &word : title(section).replace(u'\n', u' ').split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

QString WrappingHeader::wrapped_title(int section) const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = line_width();
    QStringList lines;
    for (const QString &line : title(section).split(u'\n'))
        lines << even_lines(line, metrics, width);
    return lines.join(u'\n');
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
