// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "release_measure_words.h"

#include "figure_words.h"
#include "measure_words.h"
#include "number_words.h"
#include "release_words.h"

namespace {

// What a group's households in a release are. The totals and the black
// households are survey figures in every release. The white and
// other-races split is the survey's or the reference rows' where a source
// gives it, in the table's periods only, else the program's estimate.
QString what_they_are(HouseholdGroup group, std::size_t release)
{
    const bool table_period = release == release_2008_2012 || release == release_2013_2017;
    if (surveyed_everywhere(group))
        return Figures::tr("survey figures");
    return table_period ? Figures::tr("survey or reference figures where a source splits the race groups, else "
                                      "estimates within the bounds the survey figures set")
                        : Figures::tr("estimates within the bounds the survey figures set, as no source here splits "
                                      "the race groups in this release");
}

// What a change is worked out from.
QString what_changes_are(HouseholdGroup group)
{
    if (surveyed_everywhere(group))
        return Figures::tr("survey figures");
    return Figures::tr("estimates within bounds where no source splits the race groups");
}

} // namespace
// Listed with the table's households, which are the latest release's.
QString release_group_heading(const HouseholdsInRelease & /*source*/)
{
    return Figures::tr("Households");
}

QString release_group_heading(const ShareInRelease & /*source*/)
{
    return Figures::tr("Households");
}

QString release_group_heading(const ChangeBetweenReleases & /*source*/)
{
    return Figures::tr("Change of households between ACS releases");
}

QString release_measure_name(const HouseholdsInRelease &source)
{
    return release_group_name(source.group);
}

QString release_measure_name(const ShareInRelease &source)
{
    return Figures::tr("%1, share of all households").arg(release_group_name(source.group));
}

QString release_measure_name(const ChangeBetweenReleases &source)
{
    return Figures::tr("Yearly change of %1").arg(release_group_name(source.group).toLower());
}

// "ACS" sets a release apart from the table's period of the same years, whose
// white and other-races households may be reference figures of their own.
QString release_period(std::size_t release)
{
    return Figures::tr("ACS %1").arg(release_span(release));
}

QString release_measure_period(const HouseholdsInRelease &source)
{
    return release_period(source.release);
}

QString release_measure_period(const ShareInRelease &source)
{
    return release_period(source.release);
}

QString release_measure_period(const ChangeBetweenReleases &source)
{
    return Figures::tr("ACS %1").arg(release_pair_span(release_pairs.at(source.pair)));
}

QString release_measure_unit(const HouseholdsInRelease & /*source*/)
{
    return block_unit(Block::households);
}

QString release_measure_unit(const ShareInRelease & /*source*/)
{
    return Figures::tr("share of all households");
}

QString release_measure_unit(const ChangeBetweenReleases & /*source*/)
{
    return block_unit(Block::growth);
}

QString release_measure_description(const HouseholdsInRelease &source)
{
    return Figures::tr("The county's %1 in the American Community Survey's 5-year release %2 (the years of its "
                       "sample): %3. Unit: households.")
        .arg(release_group_name(source.group).toLower(), release_span(source.release),
             what_they_are(source.group, source.release));
}

QString release_measure_description(const ShareInRelease &source)
{
    return Figures::tr("The county's %1 over all its households in the American Community Survey's 5-year release "
                       "%2: %3. %4 Unit: share of all households.")
        .arg(release_group_name(source.group).toLower(), release_span(source.release),
             what_they_are(source.group, source.release), few_households_share_words());
}

QString release_measure_description(const ChangeBetweenReleases &source)
{
    const ReleasePair &between = release_pairs.at(source.pair);
    QString said =
        Figures::tr("The change of the county's %1 from the American Community Survey's 5-year release %2 to %3, "
                    "as a continuous rate a year: ln(households %3 ÷ households %2) ÷ %4 years between the "
                    "releases' middle years, worked out from %5. Between releases that share no year of sample; "
                    "without margins of error, no change is shown as significant. No figure where the group has "
                    "no households in one of the two. A change that rests on fewer than %6 households at either "
                    "end says little: it is marked so.")
            .arg(release_group_name(source.group).toLower(), release_span(between.earlier), release_span(between.later))
            .arg(between.years())
            .arg(what_changes_are(source.group))
            .arg(few_households);
    if (!surveyed_everywhere(source.group))
        said += u' ' + Figures::tr("Where an end is an estimate, the change comes with the lowest and highest rates "
                                   "its bounds allow.");
    return said + u' ' + Figures::tr("Unit: rate a year.");
}
QString release_measure_text(const HouseholdsInRelease &source, const std::optional<double> &value)
{
    return value ? format_measure_value({source}, *value) : Figures::tr("NA");
}

QString release_measure_text(const ShareInRelease &source, const std::optional<double> &value)
{
    return value ? format_measure_value({source}, *value) : Figures::tr("NA");
}

QString release_measure_text(const ChangeBetweenReleases & /*source*/, const std::optional<double> &value)
{
    if (!value)
        return Figures::tr("NA");
    return Figures::tr("%1 (%2 a year)").arg(release_rate_text(*value), yearly_percent(*value));
}

QString few_households_share_words()
{
    return Figures::tr("A share that rests on fewer than %1 households of the group says little: it is marked so.")
        .arg(few_households);
}

QString release_rate_text(double rate)
{
    // Four decimals: two, as the table writes its rates, would tie counties by the dozen.
    return signed_number(rate, 4);
}
