// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An independent model of what the 30 result cells should show: it reads the
// table's source file itself, finds counties with QString::contains, and
// spells out every button's cells, sharing no code with the program.
#include <QFile>
#include <QMap>
#include <QPair>
#include <QStringList>

class QueryModel
{
public:
    using Cell = QPair<int, int>;

    QueryModel()
    {
        QFile file(QStringLiteral(VELTRANE_DATA_DIR "/county_table.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = 2; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                counties.append(QString::fromLatin1(lines[i]).split(u'\t'));
        }
        if (counties.size() != 102)
            qFatal("expected 102 counties");
    }

    // The button in grid row button_row pressed with typed in the entry.
    void press(int button_row, const QString &typed)
    {
        const QStringList *county = nullptr;
        for (const QStringList &row : counties) {
            if (row[0].contains(typed)) {
                county = &row;
                break;
            }
        }
        if (county == nullptr)
            return;
        if (button_row == 5) {
            for (int race = 0; race < 3; ++race)
                cells[{6 + race, 1}] = (*county)[1 + race];
            return;
        }
        // Per panel: the table column of each race's first figure, and the prefix.
        const int first_columns[3][3] = {{5, 9, 13}, {29, 33, 37}, {41, 45, 49}};
        const int panel = (button_row - 9) / 4;
        const QString prefix = panel == 2 ? QStringLiteral("$") : QString();
        for (int race = 0; race < 3; ++race) {
            for (int activity = 0; activity < 3; ++activity)
                cells[{button_row + 1 + race, 1 + activity}] =
                    prefix + (*county)[first_columns[panel][race] + activity];
        }
    }

    QString shown(int row, int column) const { return cells.value({row, column}); }

    QStringList county_names() const
    {
        QStringList names;
        for (const QStringList &row : counties)
            names << row[0];
        return names;
    }

private:
    QList<QStringList> counties;
    QMap<Cell, QString> cells;
};
