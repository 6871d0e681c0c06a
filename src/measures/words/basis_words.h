// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "modelled_basis.h"

#include <QString>

// What a modelled measure follows, titled as a measure is: "White households,
// share of all households, 2013–2017", "White households, 2008–2012", "White
// households, growth rate, 2008–2012 to 2013–2017".
QString basis_title(const ModelledBasis &basis);
