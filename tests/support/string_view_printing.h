// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets QCOMPARE print table cells when a comparison fails.
#include <QTest>

#include <string_view>

template <> inline char *QTest::toString<std::string_view>(const std::string_view &view)
{
    return QTest::toString(QByteArray(view.data(), qsizetype(view.size())));
}
