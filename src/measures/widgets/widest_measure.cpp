// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widest_measure.h"

#include "county_figures_model.h"
#include "county_table.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "measures.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Each distinct text once, with the first measure that has it.
using DistinctTexts = QHash<QString, const Measure *>;

// The measure of the widest of the texts, each measured once as shown.
template <class Shown> const Measure &widest_of(const QFontMetrics &metrics, const DistinctTexts &texts, Shown shown)
{
    const Measure *widest = &measures.front();
    int widest_width = 0;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const int width = metrics.horizontalAdvance(shown(text.key()));
        if (width > widest_width) {
            widest_width = width;
            widest = text.value();
        }
    }
    return *widest;
}

const Measure &widest_of(const QFontMetrics &metrics, const DistinctTexts &texts)
{
    return widest_of(metrics, texts, [](const QString &text) { return text; });
}

// The texts depend only on the built-in figures, not on a font: each list is
// made once a process, when first asked for, and only measured after that.

// Figures come in few shapes ("1,192,408", "$157", "-0.02 (−2.1 % a year)"),
// and so do the lines of notes under them: each shape once, every digit a 0.
const DistinctTexts &figure_shapes()
{
    static const DistinctTexts shapes = [] {
        DistinctTexts found;
        for (const Measure &measure : measures) {
            for (std::size_t county = 0; county < county_count; ++county) {
                // The figure, and each line of a note under it.
                QStringList lines{measure_text(measure, county)};
                lines += measure_note(measure, county).split(u'\n', Qt::SkipEmptyParts);
                for (QString &shape : lines) {
                    std::ranges::replace_if(
                        shape, [](QChar c) { return c.isDigit(); }, u'0');
                    found.insert(shape, &measure);
                }
            }
        }
        return found;
    }();
    return shapes;
}

// A measure's provenance follows from the origin of a county's figure: each
// origin's words once a measure.
const DistinctTexts &provenances()
{
    static const DistinctTexts found = [] {
        DistinctTexts texts;
        for (const Measure &measure : measures) {
            std::set<std::optional<Origin>> origins;
            for (std::size_t county = 0; county < county_count; ++county) {
                if (origins.insert(measure_origin(measure, county)).second)
                    texts.insert(measure_provenance(measure, county), &measure);
            }
        }
        return texts;
    }();
    return found;
}

// The font's widest digit.
QChar widest_digit(const QFontMetrics &metrics)
{
    QChar wide_digit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(wide_digit))
            wide_digit = QChar(digit);
    }
    return wide_digit;
}

const DistinctTexts &header_lines()
{
    static const DistinctTexts lines = [] {
        DistinctTexts found;
        for (const Measure &measure : measures) {
            for (const QString &line : figure_header(measure).split(u'\n'))
                found.insert(line, &measure);
        }
        return found;
    }();
    return lines;
}

} // namespace

const Measure &widest_figures(const QFontMetrics &metrics)
{
    // Each shape with the font's widest digit in every place, which holds every figure of that shape.
    const QChar wide_digit = widest_digit(metrics);
    return widest_of(metrics, figure_shapes(), [wide_digit](QString shape) { return shape.replace(u'0', wide_digit); });
}

const Measure &widest_provenance(const QFontMetrics &metrics)
{
    return widest_of(metrics, provenances());
}

const Measure &widest_header(const QFontMetrics &metrics)
{
    return widest_of(metrics, header_lines());
}
