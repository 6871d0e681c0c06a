// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One function for each kind of a measure's source, for std::visit:
// std::visit(each_kind{[](const TableFigure &) {...}, ...}, measure.source).
template <class... Each> struct each_kind : Each... {
    using Each::operator()...;
};
template <class... Each> each_kind(Each...) -> each_kind<Each...>;
