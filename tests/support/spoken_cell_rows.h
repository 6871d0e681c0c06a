// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is to hear of a county's figure and rank cells on
// each kind of measure, ties and a county without a figure among them: rows
// for a _data function of a table model's test. The figures and ranks are
// the data files', ranked by hand.
#include "measure_from.h"
#include "measures.h"

#include <QTest>

// A cell's accessible text, as Qt's table cell gives it to a screen reader for its name.
inline QString said(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data(Qt::AccessibleTextRole).toString();
}

// Rows of the measure's kind and column (as measure_from takes them), the
// county's short name, and what its figure and rank cells say.
inline void spoken_cell_rows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column"); // as measure_from takes it
    QTest::addColumn<QString>("county");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("rank");
    const auto row = [](const char *name, MeasureKind kind, int column, const char *county, const QString &figure,
                        const QString &rank) {
        QTest::newRow(name) << int(kind) << column << QString::fromUtf8(county) << figure << rank;
    };
    row("a count, the greatest", MeasureKind::figure, 1, "Cook", u"1192408, White households, 2013–2017"_qs,
        u"rank 1 of 102 on White households"_qs);
    row("a count, tied", MeasureKind::figure, 2, "Saline", u"321, Black households, 2013–2017"_qs,
        u"rank 34 of 102 on Black households, tied with 1 other county"_qs);
    row("a share", MeasureKind::share, 2, "Alexander",
        u"36.9 %, Black households, share of all households, 2013–2017"_qs,
        u"rank 1 of 102 on Black households, share of all households"_qs);
    row("hours per household", MeasureKind::per_household, 6, "Alexander",
        u"3.137, All households, volunteering hours per household, 2013–2017"_qs,
        u"rank 101 of 102 on All households, volunteering hours per household"_qs);
    row("an indicator, below 0", MeasureKind::indicator, 0, "Alexander",
        u"−4.139466, County social capital index, JEC, published 2018"_qs,
        u"rank 102 of 102 on County social capital index"_qs);
    row("an indicator, tied first", MeasureKind::indicator, 8, "Jasper",
        u"86, Census mail-back response, JEC, published 2018"_qs,
        u"rank 1 of 102 on Census mail-back response, tied with 1 other county"_qs);
    // 26 counties have no black households, or none in one period: 76 growth rates are ranked.
    row("a growth rate, of the counties with one", MeasureKind::figure, 33, "Pike",
        u"+0.37 (+44.7 % a year), Black households, growth rate of socializing hours, 2008–2012 to 2013–2017"_qs,
        u"rank 2 of 76 on Black households, growth rate of socializing hours, tied with 1 other county"_qs);
    row("no figure", MeasureKind::figure, 33, "Calhoun",
        u"no figure, Black households, growth rate of socializing hours, 2008–2012 to 2013–2017"_qs,
        u"no rank: no figure on Black households, growth rate of socializing hours"_qs);
    row("three tied", MeasureKind::figure, 39, "Mason",
        u"−0.14, Other-races households, fall to no civic obligations hours (not a growth rate), "
        u"2008–2012 to 2013–2017"_qs,
        u"rank 1 of 102 on Other-races households, fall to no civic obligations hours (not a growth rate), tied "
        u"with 2 other counties"_qs);
}
