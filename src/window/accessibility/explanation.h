// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Gives a widget a plain-text explanation twice: as its tooltip, in rich
// text so that Qt wraps a long one rather than drawing it as one line across
// the screen, and as its accessible description, in plain text, because a
// screen reader given the tooltip would read out its markup ("<p>", "&quot;").
// Line breaks in the text start new paragraphs of the tooltip.
void explain(QWidget &widget, const QString &plain);
