// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

// A header whose titles break at spaces into lines, each line no wider than
// the longest word of any title: narrow columns under long titles. A title's
// own line breaks stay; its lines are as even as that many lines allow. It
// leaves no room for a sort arrow: it is for a table that does not sort.
class WrappingHeader : public QHeaderView
{
    Q_OBJECT

public:
    WrappingHeader(Qt::Orientation orientation, QWidget *parent);

    void setModel(QAbstractItemModel *model) override;
    // A section's title as the header writes it, line by line.
    QString wrapped_title(int section) const;

protected:
    void changeEvent(QEvent *event) override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void wrap() const;

    // Each section's title in lines, worked out when first asked for.
    mutable std::vector<QString> wrapped;
};
