// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A report to copy: a title, a few sentences, and tables, each with its
// heading, caption, column headers, rows, notes and source line, then how to
// reuse and cite the figures. Each cell carries the text shown on screen, the
// text a copy holds (a plain number for a figure, words as they are) and
// what a screen reader says of it on its own, so that one report feeds a
// window's tables, both forms of its copy and what is spoken.

#include <QString>
#include <QStringList>

#include <vector>

struct ReportCell {
    QString shown;  // on screen: "1,524", "36.9 %", "−4.8 %"
    QString copied; // in a copy: "1524", "36.9", "-4.8"; words as they are
    QString spoken; // on its own, naming its figure: "36.9 % of Alexander County's households are black households"
    bool number = false; // a figure, set right in its column

    // What a screen reader says: spoken, or the shown text where none is given.
    QString said() const { return spoken.isEmpty() ? shown : spoken; }
};

// A word or words, the same on screen, in a copy and spoken.
inline ReportCell text_cell(const QString &text)
{
    return {text, text, {}, false};
}

struct ReportColumn {
    QString header; // "Share of\nhouseholds": on screen, on as many lines as keep the column narrow
    QString unit;   // what a copied figure counts, where the header does not say: "%", "households"

    // The header a copy gives, on one line, its unit after it: "Share of households (%)".
    QString copied_header() const
    {
        const QString line = QString(header).replace(u'\n', u' ');
        return unit.isEmpty() ? line : line + u" ("_qs + unit + u')';
    }
};

struct ReportTable {
    QString heading; // "Households by race of the householder, 2013–2017"
    QString intro;   // what the figures are, in a line under the heading
    QString caption; // what the table is, whose and when, as a copy titles it
    std::vector<ReportColumn> columns;
    std::vector<std::vector<ReportCell>> rows; // each as many cells as columns; the first heads its row
    QStringList notes;                         // lines under the table
    QString source;                            // "Source: ..."
};

struct Report {
    QString title;
    QStringList summary; // a few sentences worked out from the figures
    std::vector<ReportTable> tables;
    QString reuse; // how the figures may be reused and cited
};
