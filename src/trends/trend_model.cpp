// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trend_model.h"

#include "change_words.h"
#include "figure_words.h"
#include "trend_words.h"

#include <QFont>
#include <QStringList>

#include <algorithm>

namespace {

// The group of a figure or origin column.
HouseholdGroup group_of(int column)
{
    // Columns go in twos after the first: 1 and 2 belong to the first group, 5 and 6 to the third,
    // as (5 - 1) / 2 = 2. Column 0 would also come out as the first group, since -1 / 2 is 0, so
    // callers deal with the release column before they ask.
    return trend_groups.at(std::size_t((column - 1) / 2));
}

bool is_origin_column(int column)
{
    // Column 3 gives 2 % 2 = 0, a figure; column 4 gives 3 % 2 = 1, an origin.
    return column != TrendModel::release_column && (column - 1) % 2 == 1;
}

QString years_text(const ReleasePair &pair)
{
    return Trends::tr("%n years", nullptr, int(pair.years()));
}

// "2005–2009 → 2013–2017": a pair, as the table's first column and the copy head a change.
QString arrow_span(const ReleasePair &pair)
{
    return Trends::tr("%1 → %2").arg(release_span(pair.earlier), release_span(pair.later));
}

} // namespace

TrendModel::TrendModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TrendModel::set_subject(TrendSubject subject)
{
    if (subject == shown)
        return;
    shown = subject;
    // The rows and columns are the same for every subject, so the cells are announced as changed
    // without a model reset, and views keep their selection and scroll position.
    emit dataChanged(index(0, 0), index(row_total - 1, column_total - 1));
}

void TrendModel::set_pair(std::size_t pair)
{
    // A pair out of range is ignored and the shown one stays, because display() and spoken() look
    // shown_pair up with at(), which throws on a bad index.
    if (pair == shown_pair || pair >= release_pair_count)
        return;
    shown_pair = pair;
    // The release rows do not depend on the pair, so only the change row is announced.
    emit dataChanged(index(change_row, 0), index(change_row, column_total - 1));
}

void TrendModel::set_index_form(bool index)
{
    if (index == in_index_form)
        return;
    in_index_form = index;
    // The change row is left out because its rate reads the same in both forms. The parameter
    // hides the model's index(), hence this->.
    emit dataChanged(this->index(0, 1), this->index(change_row - 1, column_total - 1));
    // The figure columns are headed differently in index form, and headers are not covered by
    // dataChanged.
    emit headerDataChanged(Qt::Horizontal, 1, column_total - 1);
}

// The inverse of group_of() for figure columns: the third group stands at position 2, so its
// figures are in column 1 + 2 * 2 = 5 and its origins in the next.
int TrendModel::figure_column(HouseholdGroup group)
{
    return 1 + 2 * int(std::ranges::find(trend_groups, group) - trend_groups.begin());
}

// Rows stand in the order of the releases, so the row number is the release. None means a row that
// is not a release, which display() and spoken() take as the change row.
std::optional<std::size_t> TrendModel::release_of_row(int row)
{
    if (row < 0 || row >= int(release_count))
        return std::nullopt;
    return std::size_t(row);
}

int TrendModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : row_total;
}

int TrendModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : column_total;
}

QVariant TrendModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, those of another model and those out of range, so the row and
    // column below can be used unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return display(row, column);
    case Qt::AccessibleTextRole: return spoken(row, column);
    case Qt::FontRole:
        // A change that rests on too few households reads apart from the others.
        if (row == change_row && column != release_column) {
            // group_of() gives the same group for a figure and its origin, so both cells turn
            // italic together. A change with no rate keeps the ordinary font.
            const std::optional<HouseholdsChange> change = trend_change(shown, shown_pair, group_of(column));
            if (change && change->rate() && change->rests_on_few()) {
                QFont italic;
                italic.setItalic(true);
                return italic;
            }
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == release_column || is_origin_column(column))
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QString TrendModel::display(int row, int column) const
{
    const std::optional<std::size_t> release = release_of_row(row);
    // Looked up before the kind of row is known, so shown_pair has to be valid even when a release
    // is displayed.
    const ReleasePair &pair = release_pairs.at(shown_pair);
    // Has to come before group_of(), which has no group for this column.
    if (column == release_column) {
        if (release)
            return release_span(*release);
        return Trends::tr("%1\nrate a year (% a year)\nover %2").arg(arrow_span(pair), years_text(pair));
    }
    const HouseholdGroup group = group_of(column);
    if (release) {
        const ReleaseHouseholds households = trend_households(shown, *release, group);
        if (is_origin_column(column))
            return origin_text(households);
        // The index form changes only the release rows. The change row needs no index: dividing
        // both ends by the same first figure leaves their ratio, and so the rate, as it was.
        if (in_index_form)
            return index_text(trend_index(shown, group, households.count));
        return households_text(households.count);
    }
    if (is_origin_column(column))
        return change_origin_text(shown, shown_pair, group);
    const std::optional<ChangeRate> rate = trend_change_rate(shown, shown_pair, group);
    return change_text(rate ? std::optional(rate->rate) : std::nullopt);
}

// Gives a cell's content as a full phrase, with group, release and origin, for a listener who does
// not see the headers. It takes the cases in the same order as display(), so a new kind of row or
// column has to be added to both.
QString TrendModel::spoken(int row, int column) const
{
    const std::optional<std::size_t> release = release_of_row(row);
    const ReleasePair &pair = release_pairs.at(shown_pair);
    if (column == release_column) {
        if (release)
            return Trends::tr("Release %1").arg(release_span(*release));
        return Trends::tr("Change from %1, continuous rate and per cent a year over %2")
            .arg(release_pair_span(pair), years_text(pair));
    }
    const HouseholdGroup group = group_of(column);
    const QString group_words = release_group_name(group).toLower();
    if (release) {
        if (is_origin_column(column))
            return display(row, column);
        const ReleaseHouseholds households = trend_households(shown, *release, group);
        if (in_index_form) {
            return Trends::tr("index %1 of %2, %3 (%4 households, %5 = 100), %6")
                .arg(index_text(trend_index(shown, group, households.count)), group_words, release_span(*release),
                     households_text(households.count), release_span(0), origin_text(households));
        }
        return Trends::tr("%1 %2, %3, %4")
            .arg(households_text(households.count), group_words, release_span(*release), origin_text(households));
    }
    if (is_origin_column(column))
        return change_origin_words(shown, shown_pair, group);
    const std::optional<ChangeRate> rate = trend_change_rate(shown, shown_pair, group);
    if (!rate)
        return Trends::tr("%1: no change from %2 can be worked out, NA")
            .arg(release_group_name(group), release_pair_span(pair));
    // The rate alone does not carry the counts at the two ends, which the note on few households
    // needs, so the change is fetched as well.
    const std::optional<HouseholdsChange> change = trend_change(shown, shown_pair, group);
    QString said =
        Trends::tr("%1: continuous rate %2 a year, %3 a year, from %4")
            .arg(release_group_name(group), rate_text(rate->rate), percent_text(rate->rate), release_pair_span(pair));
    // The note is empty where it does not apply, and then no stray semicolon is added.
    if (change)
        if (const QString few = few_households_text(change->earlier.count, change->later.count); !few.isEmpty())
            said += Trends::tr("; %1").arg(few);
    return said;
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= column_total)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Offered only on figure columns in index form. Otherwise the request goes on to the base
    // class, which has no tooltip to give.
    if (role == Qt::ToolTipRole && in_index_form && section != release_column && !is_origin_column(section))
        return Trends::tr("Each release's households as an index of %1's (= 100); the change's row gives its "
                          "rate and per cent a year")
            .arg(release_span(0));
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == release_column)
        return Trends::tr("Release");
    // On two lines, so that the columns are as narrow as their figures.
    const QString group = release_group_name(group_of(section));
    // Split at the first space, "Black households" goes on two lines. A name without a space stays
    // whole.
    const qsizetype space = group.indexOf(u' ');
    if (is_origin_column(section))
        return Trends::tr("%1:\norigin").arg(group);
    if (in_index_form)
        return Trends::tr("%1:\nindex").arg(group);
    return space < 0 ? group : group.left(space) + u'\n' + group.mid(space + 1);
}

// Builds tab-separated text in two blocks with an empty line between: the releases, then the
// changes. The second block holds every pair, not just the one shown, and the area is repeated on
// each row so that a row can stand alone when pasted.
QString TrendModel::sheet() const
{
    const QString area = subject_name(shown);
    QStringList header{Trends::tr("Area"), Trends::tr("Release")};
    for (const HouseholdGroup group : trend_groups) {
        const QString name = release_group_name(group);
        header << name << Trends::tr("%1, origin").arg(name) << Trends::tr("%1, lowest").arg(name)
               << Trends::tr("%1, highest").arg(name);
        // The extra column has to be added under the same condition as the cell in the rows below,
        // or the later groups' figures slide under the wrong headings. Four groups make 2 + 4 * 4
        // = 18 columns, or 22 in index form.
        if (in_index_form)
            header << Trends::tr("%1, index (%2 = 100)").arg(name, release_span(0));
    }
    QStringList lines{header.join(u'\t')};
    for (std::size_t release = 0; release < release_count; ++release) {
        QStringList cells{area, release_span(release)};
        for (const HouseholdGroup group : trend_groups) {
            const ReleaseHouseholds households = trend_households(shown, release, group);
            cells << households_copy(households.count) << origin_name(households.origin)
                  << households_copy(households.lowest) << households_copy(households.highest);
            if (in_index_form)
                cells << index_copy(trend_index(shown, group, households.count));
        }
        lines << cells.join(u'\t');
    }
    // The changes under their own header: rates, not households.
    lines << QString();
    // Eight columns for each group. The cells in the loop below are appended in this same order,
    // so a column added, moved or removed here has to be changed there too.
    QStringList change_header{Trends::tr("Area"), Trends::tr("Change")};
    for (const HouseholdGroup group : trend_groups) {
        const QString name = release_group_name(group);
        change_header << Trends::tr("%1, rate a year").arg(name) << Trends::tr("%1, % a year").arg(name)
                      << Trends::tr("%1, origin").arg(name) << Trends::tr("%1, lowest").arg(name)
                      << Trends::tr("%1, highest").arg(name) << Trends::tr("%1, households at the start").arg(name)
                      << Trends::tr("%1, households at the end").arg(name) << Trends::tr("%1, note").arg(name);
    }
    lines << change_header.join(u'\t');
    for (std::size_t pair = 0; pair < release_pair_count; ++pair) {
        QStringList cells{area, release_pair_span(release_pairs.at(pair))};
        for (const HouseholdGroup group : trend_groups) {
            const std::optional<HouseholdsChange> change = trend_change(shown, pair, group);
            const std::optional<ChangeRate> rate = change ? change->rate() : std::nullopt;
            const std::optional<double> figure = rate ? std::optional(rate->rate) : std::nullopt;
            QStringList notes;
            if (change) {
                notes << change_sets_text(*change);
                // Bounds of, say, -1 and +2 per cent allow both a fall and a rise, so the
                // direction is said to be unknown. Without differing bounds there is no such
                // doubt, even at a rate of zero.
                if (rate && bounds_differ(*rate) && rate->spans_zero())
                    notes << Trends::tr("direction not known from these figures");
                notes << few_households_text(change->earlier.count, change->later.count);
            }
            // Notes that do not apply come back empty. They are dropped before joining, so that
            // the cell has no leading, trailing or doubled semicolons.
            notes.removeAll(QString());
            // Without a rate the figure and its bounds are passed on as none, and the origin cell
            // takes the text that the table shows for the change instead of an origin's name.
            cells << rate_copy(figure) << percent_copy(figure)
                  << (rate ? origin_name(change->origin()) : change_origin_text(shown, pair, group))
                  << rate_copy(rate ? rate->lowest : std::nullopt) << rate_copy(rate ? rate->highest : std::nullopt)
                  << households_copy(change ? change->earlier.count : 0)
                  << households_copy(change ? change->later.count : 0) << notes.join(QStringLiteral("; "));
        }
        lines << cells.join(u'\t');
    }
    // The last row ends with a line break too, so text pasted after it starts on a new row.
    return lines.join(u'\n') + u'\n';
}
