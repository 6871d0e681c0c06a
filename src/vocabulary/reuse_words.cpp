// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reuse_words.h"

#include "figure_words.h"

QString reuse_line()
{
    // The citations are the ones each source asks for (LICENSES/ and
    // data/sources/social_capital/README.md keep their words).
    return Figures::tr(
        "Reuse: the household figures are survey figures of the American Community Survey, works of the US "
        "government in the public domain; cite them as the Census Bureau asks: “U.S. Census Bureau, American "
        "Community Survey 5-year estimates, tables B25003, B25003B, B25003H and B25003I, via Veltrane”. The "
        "reference figures (Adams, Alexander, Bond, Calhoun, Cook, Henry and McHenry, and Brown's households) "
        "agree, where checked, with ACS 5-year 2013–2017, table B25006. The JEC's county indices are a US "
        "government work in the public domain: “U.S. Congress, Joint Economic Committee, Social Capital Project, "
        "The Geography of Social Capital in America, April 2018”. Penn State's are cited as the centre asks: "
        "“Rupasingha, A., Goetz, S. J., & Freshwater, D. (2006, with updates). The production of social capital "
        "in US counties. Journal of Socio-Economics, 35, 83-101”. Hours, growth rates and money values are "
        "modelled by Veltrane from the households, not published by any of these: cite them as Veltrane's.");
}

QString survey_source_in_brief()
{
    return Figures::tr("Survey figures: U.S. Census Bureau, American Community Survey 5-year estimates, public "
                       "domain.");
}

QString sources_in_brief()
{
    return Figures::tr("%1 County indices: U.S. Congress Joint Economic Committee (public domain) and Penn State "
                       "NERCRD. Modelled figures: Veltrane's.")
        .arg(survey_source_in_brief());
}
