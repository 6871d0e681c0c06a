// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Hours per household of a whole county, all race groups together: the
// activity's hours over the county's households. The hours are modelled as
// households times a fixed rate per race group (figure_relations.h), so these
// differ between counties only with the mix of race groups.

#include "figure_columns.h"

#include <cstddef>
#include <optional>

// A county's (an index into geo) hours of an activity (0 socializing, 1
// volunteering, 2 civic obligations) per household in a period: the stored
// hours of the three race groups over their households, for 2008-2012 the
// households the earlier hours give back (growth_rates.h). None where the
// county has no households or a race group's hours are "NA".
std::optional<double> modelled_hours_per_household(std::size_t county, std::size_t activity, Period period);
