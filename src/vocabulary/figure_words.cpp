// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_words.h"

#include "figure_relations.h"
#include "figure_value.h"
#include "social_capital.h"

#include <cmath>

namespace {

// Turns positions in the stored table, such as a race group, activity, column, indicator or
// county, into the words and numbers a reader sees. The small naming functions are the building
// blocks. A column is first resolved by column_meaning into race, optional activity and block, and
// its name, title and title with unit are built one on the other, each empty where the column has
// no meaning. Nothing is remembered between calls, so the functions can be called in any order.
constexpr std::string_view state_suffix = ", Illinois";

} // namespace

QString race_name(std::size_t race)
{
    switch (race) {
    case 0: return Figures::tr("White households");
    case 1: return Figures::tr("Black households");
    // The default takes every index above 1, so an index past the last group is named as other
    // races too and is not reported.
    default: return Figures::tr("Other-races households");
    }
}

QString activity_name(std::size_t activity)
{
    switch (activity) {
    case 0: return Figures::tr("socializing");
    case 1: return Figures::tr("volunteering");
    default: return Figures::tr("civic obligations");
    }
}

QString activity_heading(std::size_t activity)
{
    switch (activity) {
    case 0: return Figures::tr("Socializing");
    case 1: return Figures::tr("Volunteering");
    default: return Figures::tr("Civic obligations");
    }
}

QString period_name(Period period)
{
    return period == Period::years_2013_2017 ? Figures::tr("2013–2017") : Figures::tr("2008–2012");
}

// A growth rate spans both periods, so it joins the two names. The default covers the counts, the
// present hours and the money values, which all stand for 2013–2017.
QString block_period(Block block)
{
    switch (block) {
    case Block::earlier_hours: return period_name(Period::years_2008_2012);
    case Block::growth:
        return Figures::tr("%1 to %2").arg(period_name(Period::years_2008_2012), period_name(Period::years_2013_2017));
    default: return period_name(Period::years_2013_2017);
    }
}

// There is no default, so a compiler that checks switches over enums can point out a block added
// later without a word here. The return after the switch only serves a value outside the enum.
QString block_name(Block block)
{
    switch (block) {
    case Block::households: return Figures::tr("households");
    case Block::hours:
    case Block::earlier_hours: return Figures::tr("hours");
    case Block::growth: return Figures::tr("growth rates");
    case Block::money: return Figures::tr("money values");
    }
    return {};
}

// Differs from block_name just for growth rates and money values, where the kind of figure and
// what it is measured in are not the same word.
QString block_unit(Block block)
{
    switch (block) {
    case Block::households: return Figures::tr("households");
    case Block::hours:
    case Block::earlier_hours: return Figures::tr("hours");
    case Block::growth: return Figures::tr("rate a year");
    case Block::money: return Figures::tr("dollars");
    }
    return {};
}

QString origin_name(Origin origin)
{
    switch (origin) {
    case Origin::reference: return Figures::tr("reference figure");
    case Origin::survey: return Figures::tr("survey figure");
    case Origin::estimate: return Figures::tr("estimate");
    }
    return {};
}

QString derived_origin_name(Origin origin)
{
    // Short: the overview's table must fit whole on a small screen at 200 %.
    return Figures::tr("derived: %1").arg(origin_name(origin));
}

QString figure_origin_name(Block block, Origin origin)
{
    // Only a household count is itself a survey, reference or estimated figure; the other blocks
    // are worked out from counts and so carry the "derived" wording of the same origin.
    return block == Block::households ? origin_name(origin) : derived_origin_name(origin);
}

QString survey_source(std::size_t race, Period period)
{
    // Black households are counted in B25003B; the white and other split, where
    // the survey gives it, comes from B25006 (white alone, and the rest).
    const QString table = race == 1 ? QStringLiteral("B25003B") : QStringLiteral("B25006");
    return Figures::tr("ACS 5-year %1, table %2").arg(period_name(period), table);
}

// The codes are plain literals outside tr(), so no translation can alter them, and their mixed
// upper and lower case is kept as written.
QString activity_code(std::size_t activity)
{
    switch (activity) {
    case 0: return QStringLiteral("T120101");
    case 1: return QStringLiteral("t150402");
    default: return QStringLiteral("t100201");
    }
}

QString activity_survey_name(std::size_t activity)
{
    switch (activity) {
    case 0: return Figures::tr("Socializing and communicating with others");
    case 1: return Figures::tr("Serving at volunteer events & cultural activities");
    default: return Figures::tr("Civic obligations & participation");
    }
}

QString minutes_per_household(double hours)
{
    // lround gives the nearest whole minute, halves away from zero: 3.67 hours × 60 = 220.2 reads
    // "220 minutes".
    return Figures::tr("%1 minutes").arg(std::lround(hours * 60));
}

QString figure_name(std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    if (!meaning)
        return {};
    QString race = race_name(meaning->race);
    // A column without an activity is named by its race group alone; this return must come before
    // the activity is dereferenced below.
    if (!meaning->activity)
        return race;
    const QString activity = activity_name(*meaning->activity);
    switch (meaning->block) {
    case Block::growth:
        // With no hours now, the stored "rate" only measures the fall to none.
        if (counts_no_hours_now(meaning->race, *meaning->activity))
            return Figures::tr("%1, fall to no %2 hours (not a growth rate)").arg(race, activity);
        return Figures::tr("%1, growth rate of %2 hours").arg(race, activity);
    case Block::money: return Figures::tr("%1, money value of %2 hours").arg(race, activity);
    // Present and earlier hours both end here and get the same name. Only the period added by
    // figure_title tells them apart, so a list showing both needs the title.
    default: return Figures::tr("%1, %2 hours").arg(race, activity);
    }
}

QString figure_title(std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    if (!meaning)
        return {};
    return Figures::tr("%1, %2").arg(figure_name(column), block_period(meaning->block));
}

QString figure_title_with_unit(std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    if (!meaning)
        return {};
    return Figures::tr("%1 (%2)").arg(figure_title(column), block_unit(meaning->block));
}

QString hours_per_household_name(std::size_t activity)
{
    return Figures::tr("All households, %1 hours per household").arg(activity_name(activity));
}

QString hours_per_household_unit()
{
    return Figures::tr("hours per household");
}

QString indicator_name(std::size_t indicator)
{
    // The indicators' texts are read as UTF-8, unlike the table's own texts, which go through
    // stored_text as Latin-1.
    return QString::fromUtf8(indicators.at(indicator).name);
}

QString indicator_source_year(std::size_t indicator)
{
    const Indicator &measured = indicators.at(indicator);
    // The sources' own short names, as their publications cite them.
    const QString source = measured.key.starts_with("psu_") ? Figures::tr("NERCRD") : Figures::tr("JEC");
    const QString year = QString::fromUtf8(measured.year);
    // A year of the figures follows the source as in a citation; a
    // publication, all the JEC gives of most figures, after a comma.
    if (is_data_year(measured.year))
        return Figures::tr("%1 %2").arg(source, year);
    return Figures::tr("%1, %2").arg(source, year);
}

QString indicator_description(std::size_t indicator)
{
    const Indicator &measured = indicators.at(indicator);
    const QString year = QString::fromUtf8(measured.year);
    // All five texts go in through one arg call, which replaces the markers in a single pass. With
    // chained calls, a per cent sign followed by a digit inside a definition could be mistaken for
    // a marker.
    QString text = Figures::tr("%1, %2. %3 Unit: %4; %5.")
                       .arg(QString::fromUtf8(measured.source),
                            is_data_year(measured.year) ? Figures::tr("figures of %1").arg(year) : year,
                            QString::fromUtf8(measured.definition), QString::fromUtf8(measured.unit),
                            QString::fromUtf8(measured.direction_text));
    if (is_index(measured))
        text += Figures::tr(" An index built from counts and rates, not a measurement of time use.");
    return text;
}

QString county_indices_definition()
{
    return Figures::tr(
        "The county indices of social capital are composite indices (principal components) of county counts and "
        "rates; some of those counts and rates are listed with them. Some indices are built partly on survey "
        "figures of areas wider than a county, the same for every Illinois county: the JEC's community health and "
        "institutional health, and so its county index. They are not measurements of time use.");
}

QString stored_text(std::string_view text)
{
    // Latin-1 turns each byte into one character, so this suits the table's texts but would garble
    // UTF-8 beyond ASCII. The result is a copy and does not depend on the view afterwards.
    return QString::fromLatin1(text);
}

QString shown_figure(std::size_t county, std::size_t column)
{
    const std::optional<ColumnMeaning> meaning = column_meaning(column);
    const std::string_view prefix = meaning ? block_prefix(meaning->block) : std::string_view();
    // The prefix is not part of the stored text: "$" and "16,067,700" are joined here. A column
    // without a meaning gets an empty prefix and still shows its stored text.
    return stored_text(prefix) + stored_text(county_row(county)[column]);
}

QString copied_figure(std::size_t county, std::size_t column)
{
    // Starts from the stored text and not from shown_figure, so the block's prefix never reaches a
    // copy.
    return QString::fromStdString(figure_number(county_row(county)[column]));
}

QString county_name(std::size_t county)
{
    return stored_text(geo.at(county));
}

QString county_short_name(std::size_t county)
{
    std::string_view name = geo.at(county);
    // The check must come first, as remove_suffix cuts a fixed count of characters whatever they
    // are, and more than the name holds is undefined. "Cook County, Illinois" has 21 characters
    // and loses 10, leaving "Cook County"; a name without the suffix stays whole. Only the local
    // view is shortened, not the stored name.
    if (name.ends_with(state_suffix))
        name.remove_suffix(state_suffix.size());
    return stored_text(name);
}
