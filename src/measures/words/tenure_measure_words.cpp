// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenure_measure_words.h"

#include "figure_words.h"
#include "measure_words.h"
#include "release_measure_words.h"
#include "release_words.h"

// The one wording for both owners' cases of tenure_measure_description, which insert it as their
// last placeholder before the unit, so a change here alters both descriptions.
QString homeownership_words()
{
    return Figures::tr("Homeownership is a measured correlate of civic involvement in the literature (owners stay "
                       "longer where they live and take part more in local civic life), not a measure of social "
                       "capital nor of time use.");
}

QString tenure_group_heading(const TenureInRelease &source)
{
    // Only this share is not about owning a home; whatever else the figure holds, a newly added
    // one included, falls through to the homeownership heading.
    if (source.figure == TenureFigure::hispanic)
        return Figures::tr("Households");
    return Figures::tr("Homeownership");
}

QString tenure_measure_name(const TenureInRelease &source)
{
    switch (source.figure) {
    case TenureFigure::hispanic: return Figures::tr("Hispanic or Latino households, share of all households");
    case TenureFigure::owners: return Figures::tr("Households owning their home, share of all households");
    case TenureFigure::black_owners:
        return Figures::tr("Black households owning their home, share of black households");
    }
    // Reached only by a figure that none of the cases names, which gets an empty name.
    return {};
}

// The figure plays no part, so the shares of one release have the same period and only their names
// tell them apart.
QString tenure_measure_period(const TenureInRelease &source)
{
    return release_period(source.release);
}

QString tenure_measure_unit(const TenureInRelease &source)
{
    // The unit follows the denominator: black households for this share, all households for the
    // other two. The descriptions spell the unit out again, so the two must be changed together.
    if (source.figure == TenureFigure::black_owners)
        return Figures::tr("share of black households");
    return Figures::tr("share of all households");
}

QString tenure_measure_description(const TenureInRelease &source)
{
    const QString release = release_span(source.release);
    switch (source.figure) {
    case TenureFigure::hispanic:
        return Figures::tr("The county's households whose householder is Hispanic or Latino, of any race, over all its "
                           "households in the American Community Survey's 5-year release %1 (tables B25003I and "
                           "B25003): survey figures. Of any race, they are not a group beside white, black and other "
                           "races. %2 Unit: share of all households.")
            .arg(release, few_households_share_words());
    case TenureFigure::owners:
        return Figures::tr("The county's households that own their home over all its households in the American "
                           "Community Survey's 5-year release %1 (table B25003, tenure): survey figures. %2 Unit: "
                           "share of all households.")
            .arg(release, homeownership_words());
    case TenureFigure::black_owners:
        // Each chained arg fills the lowest-numbered marker left, so the calls must keep the order
        // release, threshold, homeownership words.
        return Figures::tr("Of the households whose householder is black alone, those that own their home, in the "
                           "American Community Survey's 5-year release %1 (table B25003B): survey figures. No figure "
                           "where the county has no black households. A share that rests on fewer than %2 black "
                           "households says little: it is marked so. %3 Unit: share of black households.")
            .arg(release)
            .arg(few_households)
            .arg(homeownership_words());
    }
    return {};
}

QString tenure_measure_text(const TenureInRelease &source, const std::optional<double> &value)
{
    // The test is for a value being there, not for its size: a share of 0 is formatted as a
    // figure, and only an empty optional gives "NA".
    return value ? format_measure_value({source}, *value) : Figures::tr("NA");
}
