// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// data/release_households.tsv, read here on its own, with the words and
// numbers a reader of the trends expects, spelt out apart from the program's.
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cmath>

struct ReleaseFigure {
    qint64 count = 0;
    QString origin; // "survey", "reference" or "estimate"
    qint64 lowest = 0;
    qint64 highest = 0;
};

class ReleaseFile
{
public:
    static constexpr int releases = 9;
    // The groups in the trends' order: all, white, black, other.
    using Row = std::array<ReleaseFigure, 4>;

    ReleaseFile()
    {
        QFile file(QStringLiteral(VELTRANE_DATA_DIR "/release_households.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // county release all white_not_hispanic hispanic black black_origin white white_origin white_lowest
        // white_highest other other_origin other_lowest other_highest
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines.at(i).split(u'\t');
            const qint64 all = cells.at(2).toLongLong();
            const qint64 black = cells.at(5).toLongLong();
            Row row{ReleaseFigure{all, QStringLiteral("survey"), all, all},
                    {cells.at(7).toLongLong(), cells.at(8), cells.at(9).toLongLong(), cells.at(10).toLongLong()},
                    {black, cells.at(6), black, black},
                    {cells.at(11).toLongLong(), cells.at(12), cells.at(13).toLongLong(), cells.at(14).toLongLong()}};
            rows[cells.at(0)].append(row);
            if (!spans.contains(cells.at(1)))
                spans << cells.at(1);
        }
    }

    const ReleaseFigure &figure(const QString &county, int release, int group) const
    {
        return rows.value(county).at(release).at(std::size_t(group));
    }

    // Illinois: the counties summed; an estimate where any county's is.
    ReleaseFigure illinois(int release, int group) const
    {
        ReleaseFigure sum{0, QStringLiteral("survey"), 0, 0};
        for (const QList<Row> &county : rows) {
            const ReleaseFigure &one = county.at(release).at(std::size_t(group));
            sum.count += one.count;
            sum.lowest += one.lowest;
            sum.highest += one.highest;
            if (one.origin == u"estimate")
                sum.origin = one.origin;
        }
        return sum;
    }

    // "2005–2009", with the en dash the program writes.
    QString span(int release) const { return QString(spans.at(release)).replace(u'-', u'–'); }

    // "1,366".
    static QString grouped(qint64 number)
    {
        QString digits = QString::number(number);
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, u',');
        return digits;
    }

    // What the table says of a figure's origin: "survey figure", "estimate, 1,234 to 1,260";
    // "estimate, 2,187" where the bounds are one figure.
    static QString origin_words(const ReleaseFigure &figure)
    {
        if (figure.origin == u"estimate" && figure.lowest == figure.highest)
            return QStringLiteral("estimate, %1").arg(grouped(figure.lowest));
        if (figure.origin == u"estimate")
            return QStringLiteral("estimate, %1 to %2").arg(grouped(figure.lowest), grouped(figure.highest));
        return figure.origin + QStringLiteral(" figure");
    }

    // The continuous rate a year between two releases' figures over so many years; NaN for none.
    static double rate(qint64 earlier, qint64 later, double years)
    {
        return earlier > 0 && later > 0 ? std::log(double(later) / double(earlier)) / years : std::nan("");
    }

private:
    QHash<QString, QList<Row>> rows;
    QStringList spans;
};
