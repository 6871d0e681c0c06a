// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_shapes.h"

#include "measure_notes.h"
#include "measure_words.h"

#include <algorithm>

// Writes the figure and its note's lines as text, then turns each digit into 0, so 1,234 and 5,678
// share the shape 0,000. A figure without a note gives one line.
QStringList figure_shapes(const Measure &measure, std::size_t county)
{
    QStringList lines{measure_text(measure, county)};
    lines += measure_note(measure, county).split(u'\n', Qt::SkipEmptyParts);
    for (QString &shape : lines) {
        std::ranges::replace_if(
            shape, [](QChar c) { return c.isDigit(); }, u'0');
    }
    return lines;
}
