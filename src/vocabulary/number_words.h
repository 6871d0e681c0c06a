// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the program writes a number, each kind in one function, so that a
// figure reads alike in every window, tooltip, copy and spoken text.
//
// On screen a number is grouped by thousands in one locale (English, United
// States) and a negative one takes the true minus sign, U+2212. A copy for a
// spreadsheet writes a plain number: an ASCII minus, no separators. What
// rounds to zero has no sign, but for the limit of an interval, where the
// sign is what a reader looks for. Which decimals a kind of figure takes is
// the caller's to say; how a number is then written is said here.

#include <QLocale>
#include <QSize>
#include <QString>

#include <optional>

// The locale the figures are written in, made once.
const QLocale &figures_locale();

// On screen.
// Grouped, to fixed decimals: "1,192,408", "−0.0524", "2.50"; "0.00", never "−0.00".
QString shown_number(double value, int decimals = 0);
// A change, its direction written out: "+0.0123", "−0.0524"; "0.0000" where it rounds to 0.
QString signed_number(double value, int decimals);
// The limit of an interval, its sign kept where it rounds to 0: "−0.00"; "0.00" only for 0 itself.
QString limit_number(double value, int decimals);
// A share of a whole as per cent: "36.9 %"; two decimals below 1 %, where a tenth
// is too coarse to tell counties apart: "0.16 %".
QString percent_text(double share);
// A continuous rate a year as the yearly change it stands for, (e^rate − 1) × 100,
// signed: "−5.1 %", "+78.6 %"; a second decimal where one would read as no
// change: "+0.04 %"; "0.0 %" for none.
QString yearly_percent(double rate);
// Its size alone, for a sentence that says which way: "5.1 %".
QString yearly_percent_size(double rate);
// A picture's size, for the note on a copy of it: "1,204 by 1,536 pixels".
QString size_in_pixels(QSize size);

// In a copy.
// "16067700", "-0.0524193": up to 15 significant digits; "NA" for none or what is not finite.
QString plain_number(std::optional<double> value);
// To fixed decimals, as a spreadsheet reads it: "-0.0524"; "0.0000", never "-0.0000".
QString fixed_number(double value, int decimals);
// The same without trailing zeros, as the table writes its rates: "-0.02", "0.1", "0".
QString trimmed_number(double value, int decimals);
// A share as per cent, to the decimals percent_text shows: "36.9", "0.41".
QString percent_number(double share);
// A continuous rate a year as per cent a year, to the decimals yearly_percent shows: "-4.8", "0.04".
QString yearly_number(double rate);
