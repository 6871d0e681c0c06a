// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Hispanic or Latino householders and the households that own their home, as
// shares with their ranks and the state's, and a line on what owning a home
// says of civic life and what it does not.
#include "profile_figures.h"
#include "profile_parts.h"

#include "number_words.h"
#include "release_words.h"

namespace {

QString tenure_name(TenureFigure figure)
{
    switch (figure) {
    case TenureFigure::hispanic: return Profile::tr("Hispanic or Latino householders (any race)");
    case TenureFigure::owners: return Profile::tr("Owning their home: all households");
    case TenureFigure::black_owners: return Profile::tr("Owning their home: black households");
    }
    return {};
}

// What a figure is a share of, in a sentence: "all households", "black households".
QString base_words(TenureFigure figure)
{
    return group_words(figure == TenureFigure::black_owners ? HouseholdGroup::black : HouseholdGroup::all);
}

// "52.2 % of Alexander County's black households own their home".
QString share_said(ProfileSubject subject, TenureFigure figure, std::optional<double> share)
{
    if (!share)
        return Profile::tr("no share: %1 has no %2").arg(subject_short(subject), base_words(figure));
    const QString whose = Profile::tr("%1 %2").arg(subject_owning(subject), base_words(figure));
    if (figure == TenureFigure::hispanic)
        return Profile::tr("%1 of %2 have a Hispanic or Latino householder").arg(percent_text(*share), whose);
    return Profile::tr("%1 of %2 own their home").arg(percent_text(*share), whose);
}

} // namespace

ReportTable tenure_part(ProfileSubject subject)
{
    const QString release = release_span(profile_release);
    ReportTable table;
    table.heading = Profile::tr("Hispanic or Latino householders and homeowners, %1").arg(release);
    table.intro = Profile::tr("Survey figures of the American Community Survey, 5-year release %1. Hispanic or Latino "
                              "householders may be of any race, so they are not a group beside white, black and "
                              "other races.")
                      .arg(release);
    table.caption = Profile::tr("Hispanic or Latino householders and homeowners, %1, ACS 5-year %2")
                        .arg(subject_title(subject), release);
    table.columns = {{Profile::tr("Figure"), {}},
                     {Profile::tr("Households"), {}},
                     {Profile::tr("Out of"), Profile::tr("households")},
                     {Profile::tr("Share"), Profile::tr("%")}};
    if (subject)
        table.columns.insert(table.columns.end(), {{Profile::tr("Rank by\nshare"), {}},
                                                   {Profile::tr("Illinois:\nshare"), Profile::tr("%")}});
    table.columns.push_back({Profile::tr("Note"), {}});

    for (const TenureFigure figure : tenure_figures) {
        const TenurePart part = subject_tenure(subject, figure);
        const QString name = tenure_name(figure);
        std::vector<ReportCell> row{
            text_cell(name),
            households_cell(part.count,
                            Profile::tr("%1 of %2: %3").arg(name, subject_short(subject), shown_number(part.count))),
            households_cell(part.of, Profile::tr("out of %1 %2").arg(shown_number(part.of), base_words(figure))),
            share_cell(part.share(), share_said(subject, figure, part.share()))};
        if (subject) {
            row.push_back(
                standing_cell(Standings(tenure_values(figure)).of(*subject), Profile::tr("by share: %1").arg(name)));
            const TenurePart state = subject_tenure(std::nullopt, figure);
            row.push_back(share_cell(state.share(), share_said(std::nullopt, figure, state.share())));
        }
        const QString note = part.of > 0 && too_few_households(part.of)
                                 ? Profile::tr("rests on %1 %2: too few for the share to mean much")
                                       .arg(shown_number(part.of), base_words(figure))
                                 : QString();
        row.push_back({note, note, note.isEmpty() ? Profile::tr("%1: no note").arg(name) : note, false});
        table.rows.push_back(std::move(row));
    }
    table.notes << Profile::tr(
        "Owning one's home is a measured correlate of civic involvement, not a measure of it: in US survey data "
        "homeowners take part in local civic life more than renters, in part because they move less (DiPasquale "
        "and Glaeser, “Incentives and Social Capital: Are Homeowners Better Citizens?”, Journal of Urban Economics "
        "45, 1999). These figures count who owns their home, nothing more.");
    table.source = Profile::tr("Source: U.S. Census Bureau, American Community Survey 5-year estimates %1: tables "
                               "B25003 (tenure), B25003B (tenure, black alone householder) and B25003I (tenure, "
                               "Hispanic or Latino householder).")
                       .arg(release);
    return table;
}
