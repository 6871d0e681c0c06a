// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A data file with a row a county and release, read here on its own.
#include "county_table.h"
#include "survey_releases.h"

#include <QFile>
#include <QStringList>

#include <vector>

struct CountyReleaseRows {
    // Each row's cells, at county * release_count + release.
    std::vector<QStringList> cells;
    // Why the file is not one row a county and release in the table's order; empty where it is.
    QString wrong;

    const QStringList &at(std::size_t county, std::size_t release) const
    {
        return cells.at(county * release_count + release);
    }
};

// The rows under the file's header, each checked to name the table's county
// in its first cell and its release ("2005-2009") in release_column.
inline CountyReleaseRows county_release_rows(const QString &path, qsizetype release_column)
{
    CountyReleaseRows rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        rows.wrong = QStringLiteral("cannot read %1").arg(path);
        return rows;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() != qsizetype(1 + county_count * release_count)) {
        rows.wrong = QStringLiteral("%1 lines").arg(lines.size());
        return rows;
    }
    for (std::size_t county = 0; county < county_count; ++county) {
        const QString name = QString::fromUtf8(geo[county].data(), qsizetype(geo[county].size()));
        for (std::size_t release = 0; release < release_count; ++release) {
            const QStringList cells = lines.at(qsizetype(1 + county * release_count + release)).split(u'\t');
            const SurveyRelease &years = survey_releases.at(release);
            const QString span = QStringLiteral("%1-%2").arg(years.first_year).arg(years.last_year);
            if (cells.size() <= release_column || cells.at(0) != name || cells.at(release_column) != span) {
                rows.wrong = QStringLiteral("\"%1\" is not %2, %3").arg(cells.join(u'\t'), name, span);
                return rows;
            }
            rows.cells.push_back(cells);
        }
    }
    return rows;
}
