// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// The county entry: a line edit whose natural width is a given number of
// average characters of its font, rather than QLineEdit's built-in guess.
//
// QLineEdit keeps every edit, character by character, for undo, without
// bound: repeated long pastes grow the program by megabytes. The entry holds
// at most max_chars (far more than any county name, so no lookup changes) and
// forgets its undo history every history_edits edits, which bounds it.
class CountyEntry : public QLineEdit
{
public:
    static constexpr int max_chars = 255;
    static constexpr int history_edits = 100;

    CountyEntry(int width_in_chars, QWidget *parent);

    QSize sizeHint() const override;

    // How wide a text the entry shows whole, in pixels.
    int visible_text_width() const;

private:
    void forget_history();

    int width_in_chars;
    int edits = 0;
};
