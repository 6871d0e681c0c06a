// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "county_table.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <string_view>

// The index into geo of a county, by its short name: "Cook".
inline std::size_t county_named(std::string_view name)
{
    const auto found = std::ranges::find_if(geo, [name](std::string_view full) {
        return full.starts_with(name) && full.substr(name.size()).starts_with(" County");
    });
    if (found == geo.end())
        qFatal("no county %.*s", int(name.size()), name.data());
    return std::size_t(found - geo.begin());
}
