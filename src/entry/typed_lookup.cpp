// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typed_lookup.h"

#include "county_suggestions.h"
#include "county_table.h"
#include "figure_columns.h"

#include <QByteArray>

#include <string_view>
#include <vector>

namespace {

constexpr qsizetype shown_typed_chars = 24;

QString shortened(const QString &typed)
{
    return typed.size() <= shown_typed_chars ? typed : typed.left(shown_typed_chars - 1) + u'…';
}

} // namespace

std::optional<std::size_t> find_typed(const QString &typed)
{
    const QByteArray text = typed.toUtf8();
    const CountyRow *found = cty_find(std::string_view(text.constData(), std::size_t(text.size())));
    if (found == nullptr)
        return std::nullopt;
    return county_index(*found);
}

QString no_county_contains(const QString &typed)
{
    return Lookup::tr("No county name contains “%1”.").arg(shortened(typed));
}

std::optional<std::size_t> county_meant(const QString &typed)
{
    const QByteArray text = typed.toUtf8();
    const std::string_view typed_text(text.constData(), std::size_t(text.size()));
    const std::vector<std::size_t> loose = loose_matches(typed_text);
    if (!loose.empty())
        return loose.front();
    return near_spelling(typed_text);
}
