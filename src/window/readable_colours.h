// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// WCAG 2 contrast ratio of two colours, from 1 (none) to 21.
double contrast_ratio(const QColor &a, const QColor &b);

// Pure red, darkened on a light background or lightened on a dark one just
// enough to reach the 4.5:1 contrast WCAG AA asks of text: still plainly red.
QColor readable_red(const QColor &background);

// The text colour moved towards the background, as far as it can go while
// still reaching 4.5:1: plainly fainter than the text, and still readable.
QColor muted_text(const QColor &text, const QColor &background);
