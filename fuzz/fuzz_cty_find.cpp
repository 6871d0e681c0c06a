// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: cty_find must agree, for any bytes typed, with a plain
// reference scan of the county names, and must only return a row whose name
// contains the text.
#include "county_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

const CountyRow *reference_find(std::string_view typed)
{
    for (std::size_t i = 0; i < geo.size(); ++i) {
        if (geo[i].find(typed) != std::string_view::npos)
            return &dat[first_county_row + i];
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view typed(reinterpret_cast<const char *>(data), size);
    const CountyRow *found = cty_find(typed);
    if (found != reference_find(typed))
        __builtin_trap();
    if (found != nullptr && (*found)[0].find(typed) == std::string_view::npos)
        __builtin_trap();
    return 0;
}
