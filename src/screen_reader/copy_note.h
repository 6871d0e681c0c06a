// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QMimeData;
class ScreenReaderNotice;

// Beside a copy button: puts a text on the clipboard and says what was
// copied, in the window and to screen readers, so that a copy that changes
// nothing on screen is not taken for one that did not happen.
class CopyNote : public QLabel
{
public:
    explicit CopyNote(QWidget *parent);

    // Copies text and says "Copied " followed by what.
    void copy(const QString &text, const QString &what);
    // The same for data in several forms (HTML and text, a picture), which the clipboard takes over.
    void copy(QMimeData *data, const QString &what);

private:
    void say_copied(const QString &what);

    ScreenReaderNotice *notice;
};
