// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A county entry's text looked up, the same in every window: exactly as
// typed, through cty_find; and, for a text that finds no county, what the
// window says beside the entry and which county was probably meant.

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <optional>

// The translation context of what an entry's look-up says.
class Lookup
{
    Q_DECLARE_TR_FUNCTIONS(Lookup)
};

// A county entry is as wide as 20 average characters of its font.
inline constexpr int entry_width_chars = 20;

// The county (an index into geo) whose name is the first to contain the text
// exactly as typed; none where no name does. A character outside plain ASCII
// becomes bytes no county name holds, so it matches nothing.
std::optional<std::size_t> find_typed(const QString &typed);

// "No county name contains “Cokk”.", a long text shortened to 24 characters,
// enough to recognise it beside the entry.
QString no_county_contains(const QString &typed);

// The county a text that finds none probably meant: a name typed loosely
// ("cook"), else a slip of the keys ("Cokk"); none where no county is near
// enough, or two are equally near.
std::optional<std::size_t> county_meant(const QString &typed);
