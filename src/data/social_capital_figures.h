// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The generated figures behind social_capital.h, for its functions alone.

#include "social_capital.h"

#include <array>
#include <cstdint>
#include <string_view>

// Every figure's text, one after another: the figures hold where theirs
// begins and how long it is, not a pointer the loader would relocate.
extern const std::string_view social_capital_texts;

struct SocialCapitalFigure {
    double value;         // meaningless where length is 0
    std::uint32_t start;  // of the text in social_capital_texts
    std::uint32_t length; // 0: the source has no figure
};

// By county in table order, then indicator.
extern const std::array<std::array<SocialCapitalFigure, indicator_count>, county_count> social_capital_figures;
