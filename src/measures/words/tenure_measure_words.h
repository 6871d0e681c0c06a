// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words for the tenure shares of the survey releases, their kind's case
// of measure_words.h: Hispanic or Latino householders and owners as shares of
// all households, owners as a share of black households, in one ACS 5-year
// release.

#include "measures.h"

#include <QString>

#include <optional>

// What owning one's home is and is not, said wherever an owners' share is
// described: a measured correlate of civic involvement, not of social capital.
QString homeownership_words();
// "Households" for the Hispanic or Latino householders, listed with the race
// groups' shares; "Homeownership" for the owners.
QString tenure_group_heading(const TenureInRelease &source);
// "Hispanic or Latino households, share of all households";
// "Households owning their home, share of all households"; "Black households
// owning their home, share of black households".
QString tenure_measure_name(const TenureInRelease &source);
// "ACS 2005–2009".
QString tenure_measure_period(const TenureInRelease &source);
// "share of all households", "share of black households".
QString tenure_measure_unit(const TenureInRelease &source);
// What the share is, from which table, what it rests on and, for the owners,
// what owning one's home says and does not.
QString tenure_measure_description(const TenureInRelease &source);
// "41.6 %"; "NA" for none.
QString tenure_measure_text(const TenureInRelease &source, const std::optional<double> &value);
