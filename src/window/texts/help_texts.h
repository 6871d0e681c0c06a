// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the program is: version, licence, copyright and sources.
QString about_html();

// What the figures are: which are counted, which estimated and how well, how
// the hours, growth rates and money values follow from the households.
QString figures_help_html();
