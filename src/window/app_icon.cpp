// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_icon.h"

#include <QString>

QIcon app_icon()
{
    QIcon built_in;
    for (const int size : {48, 256})
        built_in.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QStringLiteral(VELTRANE_APP_ID)).arg(size));
    return QIcon::fromTheme(QStringLiteral(VELTRANE_APP_ID), built_in);
}
