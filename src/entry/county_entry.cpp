// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_entry.h"

#include <QStyle>
#include <QStyleOptionFrame>

// QLineEdit keeps this many pixels free on each side of its text, and draws
// its cursor one pixel wide after the last character.
constexpr int qt_text_margin = 2;
constexpr int cursor_width = 1;

// QLineEdit sizes its text area for 17 'x' characters; swap that for the wanted width.
constexpr int qt_default_chars = 17;

CountyEntry::CountyEntry(int width_in_chars, QWidget *parent)
    : QLineEdit(parent)
    , width_in_chars(width_in_chars)
{
    setMaxLength(max_chars);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (++edits >= history_edits)
            forget_history();
    });
}

QSize CountyEntry::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    size.rwidth() += width_in_chars * metrics.averageCharWidth() - qt_default_chars * metrics.horizontalAdvance(u'x');
    return size;
}

int CountyEntry::visible_text_width() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * qt_text_margin - cursor_width;
}

void CountyEntry::forget_history()
{
    edits = 0;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = int(selectedText().size());
    setText(text()); // setText clears the undo history, and the cursor and selection with it
    if (start < 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
