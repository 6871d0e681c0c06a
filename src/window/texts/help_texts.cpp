// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_texts.h"

#include "correlation_words.h"
#include "figure_relations.h"
#include "figure_texts.h"
#include "figure_words.h"
#include "growth_words.h"
#include "measure_correlation.h"
#include "measure_words.h"
#include "number_words.h"
#include "reuse_words.h"
#include "social_capital.h"
#include "survey_releases.h"
#include "tenure_measure_words.h"

#include <QStringList>

namespace {

// Hours per household by race and activity, as a table with a caption.
QString rates_table(const QString &caption, const HoursPerHousehold &rates)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><caption>%1</caption>"
                                  "<tr><th></th><th>%2</th><th>%3</th><th>%4</th></tr>")
                       .arg(caption, activity_heading(0), activity_heading(1), activity_heading(2));
    for (std::size_t race = 0; race < rates.size(); ++race) {
        html += QStringLiteral("<tr><th>%1</th>").arg(race_name(race));
        for (const Ratio rate : rates.at(race))
            html += QStringLiteral("<td>%1</td>").arg(hours_rate(rate));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Where the figures come from, each source with the commit it was taken at.
QString sources_html()
{
    // The one figure of the JEC's with a year of its own, and how it holds against Penn State's.
    const QString voting = counterpart_agreement(indicator_of_key("jec_voting").value_or(indicator_count));
    const QString sources = Figures::tr(
        "<h4>Sources</h4><ul>"
        "<li>Households by race of the householder, all 102 counties, both periods: US Census Bureau, "
        "American Community Survey 5-year estimates, tables B25003, B25003B, B25003H, B25003I and "
        "B25003D, as processed by datadesk/census-data-downloader (commits 649837d74a17 for 2008–2012 and "
        "dcc997f878f7 for 2013–2017).</li>"
        "<li>White and other-races households of 15 counties of north-eastern Illinois, both periods: "
        "ACS table B25006, as retrieved by CMAP-REPOS/DemographicForecasting (commit 73efd7b4801a).</li>"
        "<li>Household totals, 2006–2010 and 2013–2017: the R package usdata, OpenIntroStat/usdata "
        "(commit 3b9401ee7afa).</li>"
        "<li>Seven reference county rows (Adams, Alexander, Bond, Calhoun, Cook, Henry, McHenry), Brown's "
        "household counts and Boone's white socializing hours: their white and other-races households are "
        "reference figures, kept as given; their black households, which the survey gives alike, are survey "
        "figures as in every county.</li>"
        "<li>Activity codes and names: American Time Use Survey activity lexicon, US Bureau of Labor "
        "Statistics.</li>"
        "<li>County outlines (the overview map): US Census Bureau cartographic boundaries cb_2018_us_county_5m, "
        "public domain, from hairym/usageojson (commit eab2bbe2b9a0).</li>"
        "<li>County indices of social capital, published 2018 (the overview's JEC indices and indicators): "
        "Joint Economic Committee, Social Capital Project, \"The Geography of Social Capital in America\", "
        "SCP Report No. 1-18, April 2018, public domain, from acarilli/hsc-covid-project (commit "
        "b4afd5147405). Of its figures only the presidential voting rate gives a year (2012 and 2016). %1</li>"
        "<li>County indices of social capital, 2014 (the overview's NERCRD index and associations, and "
        "voter turnout of 2012): Penn State Northeast Regional Center for Rural Development, social capital "
        "variables for 2014, from mkezer/EDLD651-Final-Project (commit a8c933e9e63b). Cited as the centre "
        "asks: Rupasingha, A., Goetz, S. J., & Freshwater, D. (2006, with updates). The production of "
        "social capital in US counties. Journal of Socio-Economics, 35, 83-101. "
        "doi:10.1016/j.socec.2005.11.001.</li>"
        "</ul><p>The full list, with complete commit numbers, is in the README of the source code. How the "
        "estimates are made and how well they do is in docs/data.md in the source, installed as "
        "/usr/share/doc/veltrane/data.md.</p>");
    return sources.arg(voting.toHtmlEscaped());
}

// What the county indices are, and how far the two sources agree where they
// carry a like figure, as the program works it out.
QString county_indices_html()
{
    QString html = Figures::tr("<h4>County indices of social capital</h4><p>%1 Where the two sources carry a like "
                               "figure, this is how far they agree:</p><ul>")
                       .arg(county_indices_definition().toHtmlEscaped());
    for (const QString &line : counterparts_summary())
        html += QStringLiteral("<li>%1.</li>").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// A list of lines, escaped for HTML.
QString html_list(const QStringList &lines)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &line : lines)
        html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// What the modelled hours follow, and so what their rank correlations with the
// county indices say, with every ρ the program works out (none are typed in here).
QString modelled_against_measured_html()
{
    const CorrelationsSummary summary = correlations_summary();
    QString html = Figures::tr(
        "<h4>What the modelled hours can and cannot tell</h4>"
        "<p>The hours are modelled: households × fixed minutes per household of each race group; nothing in them "
        "is measured in the county. So a race group's hours and money values follow its number of households, and "
        "a county's hours per household, a mean of the fixed minutes over its race mix, follow its race mix alone. "
        "The overview (View ▸ Overview of All Counties) also shows county indices of social capital of "
        "the Joint Economic Committee (JEC, published 2018) and of Penn State's rural development centre (NERCRD, "
        "2014), and "
        "View ▸ Compare Measures sets any two measures against each other. The figures below are Spearman's rank "
        "correlations ρ over the counties (1: the same order, 0: no relation, −1: the reverse order; n: the "
        "counties ranked), each with its approximate 95 % interval: Fisher's z with the Bonett–Wright standard "
        "error √((1 + ρ² ⁄ 2) ⁄ (n − 3)).</p>"
        "<p>Each activity's hours per household, against the share of the race group whose order they follow "
        "most closely:</p>");
    html += html_list(summary.followed);
    html += Figures::tr("<p>So the correlation of hours per household with a county index is that index's "
                        "relation to the race mix, not a measure of time use: beside each, the index's own ρ with "
                        "the share the hours follow.</p>");
    html += html_list(summary.against_indices);
    html += Figures::tr("<p>Hours and money values of a race group rank the counties as its households do, by the "
                        "size of that group:</p>");
    html += html_list(summary.by_size);
    html += Figures::tr(
        "<p>A correlation shows how alike two orders of the counties are, not that one causes the other. The ρ "
        "come from the figures as the program stores them: a county's hours per household are the stored hours of "
        "its three race groups, each rounded to whole hours (Alexander's white socializing hours, a reference "
        "figure, are 2489.2 as given), over its households (the stored counts for 2013–2017; for 2008–2012 the "
        "households those hours give back), and "
        "the indices are as their sources publish them. Neighbouring counties are alike, so the counties are not "
        "independent of one another, and "
        "the intervals are too narrow rather than too wide.</p>");
    return html;
}

// What a growth rate of modelled hours is made of, with a county's taken apart
// as the program works it out.
QString growth_parts_html()
{
    const CountyRow *peoria = cty_find("Peoria County");
    const std::size_t black_civic = figure_column(Block::growth, 1, 2);
    QString html =
        Figures::tr(
            "<p>A growth rate of modelled hours is made of two parts. Hours are households × fixed minutes per "
            "household, so ln(hours 2013–2017 ÷ hours 2008–2012) ÷ %1 is the race group's households' own change, "
            "ln(households 2013–2017 ÷ households 2008–2012) ÷ %1, plus the fixed minutes' change, ln(minutes "
            "2013–2017 ÷ minutes 2008–2012) ÷ %1, which is the same in every county. Nothing in either part is "
            "time use measured in the county, and a money value grows as its hours do. Each growth figure's "
            "tooltip takes its rate apart; Peoria County's black civic obligations, for one:</p>")
            .arg(growth_years);
    if (peoria != nullptr)
        html += QStringLiteral("<p>%1</p>").arg(growth_parts_text(county_index(*peoria), black_civic).toHtmlEscaped());
    return html;
}

// The households of the nine survey releases, as the trends show them, and
// why only releases that share no year are compared.
QString survey_releases_html()
{
    return Figures::tr(
               "<h4>Trends across the survey releases</h4>"
               "<p>View ▸ County Trends (Ctrl+T), or Show Trend in a panel's or figure's menu, shows a county's "
               "households by race in each of the nine ACS 5-year releases from 2005–2009 to 2013–2017, each at the "
               "middle year of its five years of sample, and Illinois as a whole. All and black households are survey "
               "figures in every release. Only 2008–2012 and 2013–2017 split white from other races as above; in the "
               "other seven releases both are estimates within the same bounds, drawn as a band between them. Hours "
               "and money values are modelled for 2008–2012 and 2013–2017 alone: the other releases give households "
               "only. The overview shows every county's households and shares in any release (a release list beside "
               "the measure; the table's own are those of 2013–2017) and the changes below, ranked and mapped; "
               "Compare sets them beside any other measure. So it does, in any release, with three shares of the "
               "survey's tenure tables, survey figures: Hispanic or Latino households (of any race) of all "
               "households, the households owning their home of all households, and the black households owning "
               "theirs of black households (\"NA\" where a county has none; one that rests on fewer than %1 black "
               "households is marked as below). %2</p>"
               "<p>Consecutive releases share four of their five years of sample, so two of them rest mostly on the "
               "same sample and their difference is no change between two times. Changes are worked out only between "
               "releases that share no year, any of the ten such pairs (2005–2009 with 2010–2014, 2011–2015, "
               "2012–2016 or 2013–2017; 2006–2010 with 2011–2015 to 2013–2017; 2007–2011 with 2012–2016 or "
               "2013–2017; 2008–2012 with 2013–2017), picked with From and To in the overview, in Compare and in the "
               "trends (2005–2009 with 2013–2017, 8 years between their middles, until another is picked), as the "
               "continuous rate ln(later ÷ earlier) ÷ years and as per cent a year; \"NA\" where a group has no "
               "households in one of the two. The sources give no margins of error, so no change is shown as "
               "significant.</p>"
               "<p>How sure a change is: where an end is an estimate, its bounds carry into the change, as the lowest "
               "and highest rates they allow (lowest: the end's lowest bound against the start's highest; highest the "
               "other way). Where those take in 0 the direction is not known from these figures; where a bound is no "
               "households the rate has no limit that way. A change that sets an estimate against a survey or "
               "reference figure says so. A five-year release interviews about one household in eleven, so a group of "
               "fewer than %1 households in a county rests on a handful of interviews: a change or a share that rests "
               "on so few at either end says so (\"rests on 4 and 24 households: too few for the change to mean "
               "much\"), is dotted on the overview's map apart from the colour classes, which it does not set, and "
               "can be left out of the overview's ranking. The map's classes are the same for a group's households "
               "or shares in every release, and for its changes between every pair (the changes' centred on no "
               "change), so that a colour means the same whichever is shown; where the survey found none of a group, "
               "the county has a class of its own, \"None in the survey\".</p>")
        .arg(few_households)
        .arg(homeownership_words().toHtmlEscaped());
}

// A county on one page, to read and to copy into a report.
QString county_profile_html()
{
    return Figures::tr(
        "<h4>County profile</h4>"
        "<p>View ▸ County Profile (Ctrl+I), or Show Profile in a panel's or figure's menu, shows a county on one "
        "page, each figure beside the state's with the county's rank among the 102 (ties said): its households by "
        "race in 2013–2017 with their shares, the same beside its neighbours (the counties that share a border "
        "with it) and Illinois, their change from 2005–2009 to 2013–2017 with the bounds an estimate allows and a "
        "word where it rests on too few households, Hispanic or Latino householders and the households that own "
        "their home, the county indices of social capital, and apart from these, headed as modelled, the hours, "
        "growth rates and money values. Copy Profile puts it on the clipboard as tables a word processor "
        "pastes, with captions and sources, and as tab-separated plain numbers for a spreadsheet; Copy Image as a "
        "picture at twice the screen's scale. Neither writes a file.</p>"
        "<p>Copy Image beside the overview's map, Compare's correlation line and the trends' table puts a picture "
        "of the map with its legend, the scatter plot or the chart on the clipboard the same way, its title and "
        "sources drawn in. The keys of the View menu (Ctrl+M, Ctrl+K, Ctrl+T, Ctrl+I) and F1 work from every "
        "window, and a county found with the entry of County Trends or of the profile is the one the overview and "
        "Compare mark as last looked up.</p>");
}

// How the figures may be reused and cited, one line to paste under a table.
QString reuse_html()
{
    return Figures::tr("<h4>Reusing the figures</h4><p>%1</p>").arg(reuse_line().toHtmlEscaped());
}

} // namespace

QString about_html()
{
    return Figures::tr("<h3>Veltrane %1</h3>"
                       "<p>Household figures of the 102 counties of Illinois: households by race, the hours of "
                       "socializing, volunteering and civic obligations modelled for them, the growth of those "
                       "hours and their money value. Help ▸ About the Figures (F1) says what the figures are.</p>"
                       "<p>Copyright 2026 Drummelow.</p>"
                       "<p>Veltrane is free software: you can redistribute it and modify it under the terms of the GNU "
                       "General Public License, version 3 or (at your option) any later version. It comes with no "
                       "warranty.</p>")
               .arg(QStringLiteral(VELTRANE_VERSION)) +
           reuse_html() + sources_html();
}

QString figures_help_html()
{
    QString html = Figures::tr(
        "<h3>About the figures</h3>"
        "<p>Every figure of a county follows from its households by race of the householder in two periods of "
        "the American Community Survey (ACS, 5-year data of the US Census Bureau): 2013–2017 and 2008–2012. "
        "White means white alone, Hispanic or not; black means black alone; other races are every other "
        "household. The survey's figures are estimates from a sample, each with a margin of error that the "
        "sources here do not give: survey figures, not census counts.</p>");
    html += Figures::tr(
        "<h4>Survey figures and estimates</h4><ul>"
        "<li><b>Survey figures for every county</b>, in both periods: all households and the black households "
        "(ACS tables B25003 and B25003B).</li>"
        "<li><b>Counted for 21 counties</b> in 2013–2017 (72 % of the state's households) and 20 in "
        "2008–2012: the white and other-races households too, as survey figures (ACS table B25006) or as "
        "reference figures. The reference figures are the white and other-races households of the seven county "
        "rows given in full with the program (Adams, Alexander, Bond, Calhoun, Cook, Henry, McHenry) and of "
        "Brown's 2013–2017 counts, kept as given; where checked they agree with the survey to the household. "
        "Their black households are survey figures, as everywhere. The others are Boone, DeKalb, DuPage, "
        "Grundy, Kane, Kankakee, Kendall, Lake, LaSalle, Lee, Ogle, Will and Winnebago.</li>"
        "<li><b>Estimated within bounds elsewhere</b>: the white and other-races households. The survey "
        "figures bound them: white households are at least those whose householder is white and not "
        "Hispanic, and at most those plus the Hispanic householders. The estimate adds to the first a share "
        "of the Hispanic householders that falls as the county's share of Hispanic householders rises; other "
        "races are the rest. Each estimated figure's tooltip gives its bounds. Estimating each counted "
        "county as if it were not, the estimates are off by a median of 0.42 % (white) and 5.9 % (other "
        "races) in 2013–2017, and 0.44 % and 9.3 % in 2008–2012.</li>"
        "<li>Hours, growth rates and money values are derived, not counted: they are worked out from the "
        "households by the fixed relations below, and rest on survey figures or estimates as their "
        "households do.</li></ul>");
    html += Figures::tr(
        "<h4>Hours</h4>"
        "<p>The table's activities are codes of the American Time Use Survey (ATUS, US Bureau of Labor "
        "Statistics) activity lexicon: socializing is T120101, \"Socializing and communicating with "
        "others\"; volunteering is t150402, \"Serving at volunteer events & cultural activities\"; civic "
        "obligations is t100201, \"Civic obligations & participation\". Hours = households × a fixed number "
        "of minutes per household for the race group and activity, rounded to whole hours. Every rate is a "
        "whole number of minutes, the form in which that survey reports average time; the source does not "
        "state the period of time they cover, so they are per household, for a period the source does not "
        "state. The rates:</p>");
    html +=
        rates_table(Figures::tr("Hours per household, 2013–2017 (the Time-Use Choices panel)"), hours_per_household);
    html += rates_table(Figures::tr("Hours per household, 2008–2012 (the earlier hours behind the growth rates)"),
                        earlier_hours_per_household);
    html += Figures::tr("<h4>Growth rates</h4>"
                        "<p>Dynamics of Social Capital (ACGR) shows the annual compound growth rate (ACGR) of the "
                        "hours from 2008–2012 to 2013–2017, as a continuous rate: ln(hours 2013–2017 ÷ hours "
                        "2008–2012) ÷ %1, a fraction, not a percentage. A rate r is a change of e<sup>r</sup> − 1 a "
                        "year: -0.02 is about −2.0 % a year, 0.58 about +78.6 %. Each growth figure's tooltip gives "
                        "its own. \"NA\": the race group had no households in one of the two periods, so there is "
                        "no rate.</p>"
                        "<p>Other-races households count no hours of civic obligations in 2013–2017 (a rate of 0), "
                        "so their civic-obligations figure is not a growth rate: it is ln(1 ÷ hours 2008–2012) ÷ %1 "
                        "and only shows that fall to none. The overview keeps it apart from the growth rates.</p>")
                .arg(growth_years);
    html += growth_parts_html();
    html += Figures::tr("<h4>Money values</h4>"
                        "<p>Monetary Values of Soc. Cap: shows the unrounded 2013–2017 hours × $%1 an hour, in whole "
                        "dollars. The figures come with that rate, and no source names where it is from; it equals "
                        "Illinois's minimum wage from July 2010 to the end of 2019.</p>")
                .arg(shown_number(dollars_per_hour.value(), 2));
    html += Figures::tr("<h4>A few stored figures as given</h4>"
                        "<p>The seven reference rows are kept exactly as given, including three figures written "
                        "unlike the rest: Alexander's \"2489.2\", Bond's \"9,563\" and Boone's \"28,103\" white "
                        "socializing hours. Copies write every figure as a plain number.</p>");
    html += county_indices_html();
    html += survey_releases_html();
    html += county_profile_html();
    html += modelled_against_measured_html();
    return html + reuse_html() + sources_html();
}
