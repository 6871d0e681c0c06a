// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_county_entry.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>

AccessibleCountyEntry::AccessibleCountyEntry(QLineEdit *entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

QLineEdit *AccessibleCountyEntry::entry() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleCountyEntry::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && !entry()->text().isEmpty())
        return entry()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleCountyEntry::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        entry()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State AccessibleCountyEntry::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (entry()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void *AccessibleCountyEntry::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleCountyEntry::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = entry()->selectionStart();
    *endOffset = *startOffset + int(entry()->selectedText().size());
}

int AccessibleCountyEntry::selectionCount() const
{
    return entry()->hasSelectedText() ? 1 : 0;
}

void AccessibleCountyEntry::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleCountyEntry::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        entry()->deselect();
}

void AccessibleCountyEntry::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        entry()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleCountyEntry::cursorPosition() const
{
    return entry()->cursorPosition();
}

void AccessibleCountyEntry::setCursorPosition(int position)
{
    entry()->setCursorPosition(position);
}

QString AccessibleCountyEntry::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return entry()->text().mid(startOffset, endOffset - startOffset);
}

// Screen readers ask with offset -2 for the cursor's position.
int AccessibleCountyEntry::at_cursor_if_asked(int offset) const
{
    return offset == -2 ? cursorPosition() : offset;
}

QString AccessibleCountyEntry::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textBeforeOffset(at_cursor_if_asked(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleCountyEntry::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                               int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(at_cursor_if_asked(offset), boundaryType, startOffset, endOffset);
}

QString AccessibleCountyEntry::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    offset = at_cursor_if_asked(offset);
    switch (boundaryType) {
    case QAccessible::WordBoundary: return item_at(offset, QTextBoundaryFinder::Word, startOffset, endOffset);
    case QAccessible::SentenceBoundary: return item_at(offset, QTextBoundaryFinder::Sentence, startOffset, endOffset);
    default: return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
}

// Qt 6.4's own search for the word or sentence at an offset, but for where it
// never returns, freezing the program: when it comes to rest at the end of
// the text (asked at the end of the text, where the cursor often is, or at
// offset -1, which stands for the end) or before its start (asked at the start
// of a text with no word). There it finds no item, as Qt answers for a
// character at the end of the text.
QString AccessibleCountyEntry::item_at(int offset, QTextBoundaryFinder::BoundaryType type, int *startOffset,
                                       int *endOffset) const
{
    *startOffset = *endOffset = -1;
    const QString text = entry()->text();
    if (offset == -1) // the end of the text
        offset = int(text.size());
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};
    const auto item_edge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder boundary(type, text);
    boundary.setPosition(offset);
    do {
        if (boundary.boundaryReasons() & item_edge)
            break;
    } while (boundary.toPreviousBoundary() > 0);
    const qsizetype start = boundary.position();
    if (start < 0 || start >= text.size())
        return {};
    // From inside the text, the next boundaries lead to its end at the latest.
    while (boundary.toNextBoundary() < text.size()) {
        if (boundary.boundaryReasons() & item_edge)
            break;
    }
    *startOffset = int(start);
    *endOffset = int(boundary.position());
    return text.mid(start, boundary.position() - start);
}

int AccessibleCountyEntry::characterCount() const
{
    return int(entry()->text().size());
}

// Where the character is drawn: its advance in a one-line layout of the
// text, at the top text margin, in screen coordinates.
QRect AccessibleCountyEntry::characterRect(int offset) const
{
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return {};
    const QFontMetrics metrics(entry()->font());
    const int width = metrics.horizontalAdvance(character);
    if (width == 0)
        return {};
    QTextLayout layout(entry()->text(), entry()->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPoint top_left(int(line.cursorToX(offset)), entry()->textMargins().top());
    return {entry()->mapToGlobal(top_left), QSize(width, metrics.height())};
}

int AccessibleCountyEntry::offsetAtPoint(const QPoint &point) const
{
    return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
}

void AccessibleCountyEntry::scrollToSubstring(int startIndex, int endIndex)
{
    entry()->setCursorPosition(endIndex);
    entry()->setCursorPosition(startIndex);
}

// No attributes, over the whole text.
QString AccessibleCountyEntry::attributes(int /*offset*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleCountyEntry::deleteText(int startOffset, int endOffset)
{
    entry()->setText(entry()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleCountyEntry::insertText(int offset, const QString &text)
{
    entry()->setText(entry()->text().insert(offset, text));
}

void AccessibleCountyEntry::replaceText(int startOffset, int endOffset, const QString &text)
{
    entry()->setText(entry()->text().replace(startOffset, endOffset - startOffset, text));
}
