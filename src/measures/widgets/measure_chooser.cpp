// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "measure_chooser.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

MeasureChooser::MeasureChooser(QWidget *parent)
    : QComboBox(parent)
{
    constexpr int shortest_title = 24;
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(shortest_title);
    // The text, not only the row: the overview lists another release's measure on the same row.
    connect(this, &QComboBox::currentTextChanged, this, &MeasureChooser::update_tooltip);
}

QString MeasureChooser::shown_text() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text a pixel in from either side of the field.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

void MeasureChooser::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shown_text();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void MeasureChooser::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    update_tooltip();
}

void MeasureChooser::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    update_tooltip();
}

void MeasureChooser::update_tooltip()
{
    // Hidden, it has no width of its own yet, and eliding to none would take
    // long for each row a window lists before it shows.
    if (!isVisible())
        return;
    setToolTip(shown_text() == currentText() ? QString() : currentText());
}
