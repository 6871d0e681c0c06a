// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_columns.h"

const CountyRow *cty_find(std::string_view text)
{
    for (std::size_t i = 0; i < geo.size(); ++i) {
        if (geo[i].find(text) != std::string_view::npos)
            return &county_row(i);
    }
    return nullptr;
}
