// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>

class CountyEntry;

// The longest way of writing a county's name that the entry shows whole and
// that the lookup finds as that county: "St. Clair County" rather than
// "St. Clair County, Illinois", which the entry would show cut short.
QString name_that_fits(const CountyEntry &entry, std::size_t county);
