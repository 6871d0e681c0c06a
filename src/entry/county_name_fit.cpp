// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_name_fit.h"

#include "county_entry.h"
#include "county_suggestions.h"

QString name_that_fits(const CountyEntry &entry, std::size_t county)
{
    const std::vector<std::string_view> names = names_that_find(county);
    const int room = entry.visible_text_width();
    QString name;
    for (const std::string_view candidate : names) {
        name = QString::fromLatin1(candidate);
        if (entry.fontMetrics().horizontalAdvance(name) <= room)
            break; // longest first: the first that fits says the most
    }
    return name; // the shortest, if none fits
}
