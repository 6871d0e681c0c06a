// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_list.h"

#include "figure_words.h"
#include "measure_words.h"
#include "measures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

// Fills a combo box with measures under group headings and turns rows back into indices. Each
// measure's row carries its index in measures as the row's data, while a heading carries none, and
// listed_measure tells the two apart by that alone. row_listing searches the same data, and relist
// rewrites it in place, so that rows and headings keep their positions.
class MeasureList
{
    Q_DECLARE_TR_FUNCTIONS(MeasureList)
};

// One integer type for storing and searching, so that findData compares like with like.
QVariant measure_data(std::size_t measure)
{
    return QVariant::fromValue(qulonglong(measure));
}

} // namespace

void list_measures(QComboBox &chooser, std::span<const std::size_t> listed)
{
    // Null for a chooser with another kind of model: the measures are then listed without
    // headings.
    auto *items = qobject_cast<QStandardItemModel *>(chooser.model());
    QFont bold = chooser.font();
    bold.setBold(true);
    QString group;
    for (const std::size_t index : listed) {
        const Measure &measure = measures.at(index);
        // Groups A, A, B give heading, measure, measure, heading, measure.
        if (const QString its_group = measure_group(measure); its_group != group && items != nullptr) {
            group = its_group;
            auto *heading = new QStandardItem(group);
            // Without flags the row is neither enabled nor selectable, so a user cannot choose it.
            heading->setFlags(Qt::NoItemFlags);
            heading->setFont(bold);
            heading->setAccessibleDescription(MeasureList::tr("Heading"));
            // What the county indices are, for whoever stops at their heading.
            if (measure.indicator())
                heading->setToolTip(county_indices_definition());
            items->appendRow(heading);
        }
        chooser.addItem(measure_title(measure), measure_data(index));
        chooser.setItemData(chooser.count() - 1, measure_description(measure), Qt::ToolTipRole);
    }
}

std::optional<std::size_t> listed_measure(const QComboBox &chooser, int row)
{
    const QVariant index = chooser.itemData(row);
    if (!index.isValid())
        return std::nullopt;
    return std::size_t(index.toULongLong());
}

int row_listing(const QComboBox &chooser, std::size_t measure)
{
    return chooser.findData(measure_data(measure));
}

void relist(QComboBox &chooser, int row, std::size_t measure)
{
    chooser.setItemText(row, measure_title(measures.at(measure)));
    chooser.setItemData(row, measure_data(measure));
    chooser.setItemData(row, measure_description(measures.at(measure)), Qt::ToolTipRole);
}
