// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widest_measure.h"

#include "county_figures_model.h"
#include "county_table.h"
#include "measures.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {

// The measure of the widest of the texts, each measured once.
const Measure &widest_of(const QFontMetrics &metrics, const QHash<QString, const Measure *> &texts)
{
    // The first measure is the answer when there are no texts or none has any width, so the
    // reference has something to refer to.
    const Measure *widest = &measures.front();
    int widest_width = 0;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const int width = metrics.horizontalAdvance(text.key());
        if (width > widest_width) {
            widest_width = width;
            widest = text.value();
        }
    }
    // The hash holds pointers into measures, not copies, so the result outlives the hash, which is
    // local to each caller.
    return *widest;
}

} // namespace

const Measure &widest_figures(const QFontMetrics &metrics)
{
    // Figures come in few shapes ("1,192,408", "$157", "-0.02 (−2.1 % a
    // year)"): each shape is measured once, its digits all the font's
    // widest, which holds every figure of that shape.
    QChar wide_digit = u'0';
    // Digits need not be equally wide in a proportional font, so the widest is looked for; if all
    // are alike, 0 stays.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(wide_digit))
            wide_digit = QChar(digit);
    }
    QHash<QString, const Measure *> shapes;
    for (const Measure &measure : measures) {
        for (std::size_t county = 0; county < county_count; ++county) {
            QString shape = measure_text(measure, county);
            // If 8 is the widest digit, "$157" and "$482" both become "$888" and share one entry.
            std::ranges::replace_if(
                shape, [](QChar c) { return c.isDigit(); }, wide_digit);
            // A repeated shape replaces the measure stored before it, which does no harm: only the
            // shape's width counts.
            shapes.insert(shape, &measure);
        }
    }
    return widest_of(metrics, shapes);
}

const Measure &widest_provenance(const QFontMetrics &metrics)
{
    QHash<QString, const Measure *> provenances;
    for (const Measure &measure : measures) {
        for (std::size_t county = 0; county < county_count; ++county)
            provenances.insert(measure_provenance(measure, county), &measure);
    }
    return widest_of(metrics, provenances);
}

// A header is drawn on several lines, so its lines compete singly; measured as one string, their
// widths would add up.
const Measure &widest_header(const QFontMetrics &metrics)
{
    QHash<QString, const Measure *> lines;
    for (const Measure &measure : measures) {
        for (const QString &line : figure_header(measure).split(u'\n'))
            lines.insert(line, &measure);
    }
    return widest_of(metrics, lines);
}
