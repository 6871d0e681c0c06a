// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture of widgets for a report: the widgets drawn side by side (a map
// and its legend, a chart, a plot, a profile), a title above them and a
// legend under them drawn in, so that the picture says what it shows
// wherever it is pasted. Drawn at twice the screen's scale at least, so that
// it stays sharp in print; never written to a file.

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// The scale a picture is drawn at: twice the widget's screen's, 2 at the least.
qreal picture_scale(const QWidget &widget);

// The widgets, each at its own size, top-aligned from left to right under
// the title, the legend wrapped under them; in the first widget's palette
// and font, at scale (picture_scale when 0).
QImage widget_picture(const QList<QWidget *> &widgets, const QString &title, const QString &legend, qreal scale = 0);
