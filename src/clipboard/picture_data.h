// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a copy puts on the clipboard: a report as HTML and plain text, or a
// picture as PNG. The PNG is written only when a program pasting asks for
// it, into memory: never into a file.

#include "report.h"

#include <QImage>

class QMimeData;

// For QClipboard::setMimeData, which takes them over.
QMimeData *report_data(const Report &report);
QMimeData *picture_data(const QImage &picture);
