// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every distinct shape of every measure's figures and of the lines of their
// notes (figure_shapes), each with the first measure that has it. They depend
// only on the built-in figures, so the build works them out
// (tools/embed_figure_shapes.cpp): a table sizes its figure column from
// their few dozen shapes, not from the 19,000 figures and notes behind them.

#include <cstddef>
#include <span>
#include <string_view>

struct FigureShape {
    std::u16string_view text;
    std::size_t measure; // its index in measures
};

extern const std::span<const FigureShape> figure_shape_list;
