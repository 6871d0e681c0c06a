// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CountyEntry;

// Suggestions while typing: as the user edits the entry, a list offers the
// counties whose names match the text loosely (see loose_matches). Picking
// one, by mouse or keyboard, puts that county's name in the entry, as long a
// name as shows whole there, so the next query finds it exactly. The list changes nothing else: the entry's
// text changes only on a pick, Return picks rather than runs a query, Tab
// still moves on, and a click on a button while the list is open closes the
// list and presses the button.
void attach_county_suggestions(CountyEntry *entry);
