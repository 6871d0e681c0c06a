// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_copy.h"

#include "change_words.h"
#include "figure_words.h"
#include "measure_notes.h"
#include "measure_words.h"
#include "number_words.h"
#include "release_words.h"
#include "social_capital.h"

#include <optional>
#include <string_view>

namespace {

// Turns a measure into spreadsheet columns: headers from the measure alone, cells from the measure
// and a county. The two sides are joined by position only, so caveat_headers and caveat_cells must
// take the same branches in the same order and give equally many pieces for every county. Shares
// are scaled to per cent in the cell and marked so in the header, and both rely on this one test.
bool is_share(const Measure &measure)
{
    return measure.kind() == MeasureKind::share || measure.kind() == MeasureKind::release_share ||
           measure.kind() == MeasureKind::release_tenure;
}

// Whether a measure's figures rest on households that may be too few: a
// change's or a share's, in every county alike.
bool rests_on_households(const Measure &measure)
{
    // County 0 stands for them all, since a header has no county to ask about. Were the answer to
    // differ between counties, rows would come out longer or shorter than the header.
    return households_behind(measure, 0).has_value();
}

// What a copy says of a figure beside it, in words: what a change sets
// against what, that its direction is not known, how few households it rests on.
QString copied_note(const Measure &measure, std::size_t county)
{
    QStringList notes;
    if (const std::optional<HouseholdsChange> change = measure_change(measure, county)) {
        notes << change_sets_text(*change);
        const std::optional<ChangeRate> rate = change->rate();
        // The direction is in doubt only where the bounds are apart and zero lies between them; a
        // single exact rate of zero gets no such note.
        if (rate && bounds_differ(*rate) && rate->spans_zero())
            notes << Figures::tr("direction not known from these figures");
        if (rate && !rate->lowest)
            notes << Figures::tr("no lower limit");
        if (rate && !rate->highest)
            notes << Figures::tr("no upper limit");
    }
    notes << few_households_words(measure, county);
    // An empty text, which also equals a null QString, would leave a stray "; " in the joined
    // note. With nothing to say the note is empty, but it still fills its cell.
    notes.removeAll(QString());
    return notes.join(QStringLiteral("; "));
}

} // namespace

QString copied_figure_header(const Measure &measure)
{
    if (is_share(measure))
        return Figures::tr("%1 (%)").arg(measure_title(measure));
    return measure_title_with_unit(measure);
}

QString copied_measure(const Measure &measure, std::size_t county)
{
    // Figures of the table and indicators are copied from their stored form, before any conversion
    // to a number that could change how they are written.
    if (const std::optional<std::size_t> column = measure.table_column())
        return copied_figure(county, *column);
    if (const std::optional<std::size_t> indicator = measure.indicator()) {
        const std::string_view text = indicator_text(*indicator, county);
        return text.empty() ? Figures::tr("NA") : QString::fromUtf8(text);
    }
    const std::optional<double> value = measure_value(measure, county);
    // A share is held as a fraction, so 0.379128539 goes out as 37.9128539. A missing value is
    // passed on as missing, not multiplied.
    return plain_number(value && is_share(measure) ? std::optional<double>(*value * 100) : value);
}

QString copied_provenance_header(const Measure &measure)
{
    return Figures::tr("%1, provenance").arg(measure_title(measure));
}

QStringList caveat_headers(const Measure &measure)
{
    const QString title = measure_title(measure);
    QStringList headers;
    // A change heads four columns here and a note below, five in all; a share heads its households
    // and a note, two; a measure with neither a pair nor households behind it heads none.
    if (const std::optional<std::size_t> pair = measure.pair()) {
        const ReleasePair &releases = release_pairs.at(*pair);
        headers << Figures::tr("%1, lowest").arg(title) << Figures::tr("%1, highest").arg(title)
                << Figures::tr("%1, households %2").arg(title, release_span(releases.earlier))
                << Figures::tr("%1, households %2").arg(title, release_span(releases.later));
    } else if (rests_on_households(measure)) {
        headers << Figures::tr("%1, households").arg(title);
    }
    if (rests_on_households(measure))
        headers << Figures::tr("%1, note").arg(title);
    return headers;
}

QStringList caveat_cells(const Measure &measure, std::size_t county)
{
    QStringList cells;
    if (measure.pair()) {
        const std::optional<HouseholdsChange> change = measure_change(measure, county);
        // Without a change there is no rate either, yet all four cells are still written, so that
        // later cells stay under their headers. A missing rate and a rate without a limit on that
        // side reach plain_number alike, as an empty optional.
        const std::optional<ChangeRate> rate = change ? change->rate() : std::nullopt;
        cells << plain_number(rate ? rate->lowest : std::nullopt) << plain_number(rate ? rate->highest : std::nullopt)
              << plain_number(change ? std::optional<double>(change->earlier.count) : std::nullopt)
              << plain_number(change ? std::optional<double>(change->later.count) : std::nullopt);
    } else if (rests_on_households(measure)) {
        const std::optional<HouseholdsBehind> behind = households_behind(measure, county);
        cells << plain_number(behind ? std::optional<double>(behind->first) : std::nullopt);
    }
    // Asks the same question as the header side, not whether the note has words: a county with
    // nothing to note gets an empty cell.
    if (rests_on_households(measure))
        cells << copied_note(measure, county);
    return cells;
}
