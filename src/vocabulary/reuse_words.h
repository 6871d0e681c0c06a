// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the figures may be reused and cited, in one line a person can paste
// under a table in a report: the survey figures and the JEC's indices are
// works of the US government, Penn State's come with the citation the centre
// asks for, the reference figures with the release and table they agree
// with, and the modelled figures as the program's own. The help, About and
// every copy take it from here.

#include <QString>

QString reuse_line();
// The sources in brief, for under a picture: "Survey figures: U.S. Census
// Bureau, American Community Survey 5-year estimates, public domain. …"
QString sources_in_brief();
// Its first sentence, for a picture of survey figures only.
QString survey_source_in_brief();
