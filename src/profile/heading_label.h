// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A heading of a page, bold and a size up for a title, that screen readers
// are told is a heading (Qt gives a label no such role of its own), so that
// a page can be read by its headings.
class HeadingLabel : public QLabel
{
    Q_OBJECT

public:
    // A title is the page's first heading, larger than a section's.
    enum class Level : unsigned char { title, section };

    HeadingLabel(Level level, QWidget *parent);
};
