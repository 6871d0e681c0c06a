// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A report written out for a copy, in the two forms a clipboard offers: HTML
// that a word processor pastes as headed tables with captions, and plain
// tab-separated text that a spreadsheet reads, figures as plain numbers.

#include "report.h"

#include <QString>

QString report_html(const Report &report);
QString report_text(const Report &report);
