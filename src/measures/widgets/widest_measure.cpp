// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widest_measure.h"

#include "county_figures_model.h"
#include "county_table.h"
#include "figure_shape_list.h"
#include "measure_words.h"
#include "measures.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {

// Each distinct text once, with the first measure that has it.
using DistinctTexts = QHash<QString, const Measure *>;

const Measure &measure_of(const Measure *measure)
{
    return *measure;
}

const Measure &measure_of(std::size_t measure)
{
    return measures.at(measure);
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

// The widest of the texts, each measured once as shown, and the first measure that has it.
struct Widest {
    const Measure *measure = &measures.front();
    int width = 0;
    QString text;
};

template <class Texts, class Shown> Widest widest_of(const QFontMetrics &metrics, const Texts &texts, Shown shown)
{
    Widest widest;
    for (const auto &[text, measure] : texts) {
        QString shown_text = shown(text);
        const int width = metrics.horizontalAdvance(shown_text);
        if (width > widest.width)
            widest = {&measure_of(measure), width, std::move(shown_text)};
    }
    return widest;
}

const Measure &widest_of(const QFontMetrics &metrics, const DistinctTexts &texts)
{
    return *widest_of(metrics, texts.asKeyValueRange(), [](const QString &text) { return text; }).measure;
}

// Each shape with the font's widest digit in every place, which holds every figure of that shape.
Widest widest_figure(const QFontMetrics &metrics)
{
    const QChar wide_digit = widest_digit(metrics);
    return widest_of(metrics, figure_shape_list, [wide_digit](std::u16string_view shape) {
        return QStringView(shape).toString().replace(u'0', wide_digit);
    });
}

// The texts depend only on the built-in figures, not on a font: each list is
// made once a process, when first asked for, and only measured after that;
// the figures' shapes are made by the build (figure_shape_list.h).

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
    return *widest_figure(metrics).measure;
}

int widest_figure_width(const QFontMetrics &metrics)
{
    // Whole pixels rounded up, as a view lays text out.
    return int(std::ceil(QFontMetricsF(metrics).horizontalAdvance(widest_figure(metrics).text)));
}

const Measure &widest_provenance(const QFontMetrics &metrics)
{
    return widest_of(metrics, provenances());
}

const Measure &widest_header(const QFontMetrics &metrics)
{
    return widest_of(metrics, header_lines());
}
