#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says of the real veltrane executable, driven from the keyboard
as a blind user drives it. Run inside screen_reader_session.sh; the
executable's path is the first argument. What Orca would say is read from its
debug file, one utterance per SPEECH OUTPUT line (written through a terminal,
so its lines end in \r\n)."""

import csv
import os
import re
import sys
import time
import unittest

import program
import test_e2e
from test_e2e import xdotool
from trends_tests import release_rows

TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "county_table.tsv")
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)
QUIET = 2.0  # seconds without the speech that must not come


def county_row(name):
    with open(TABLE, newline="") as table:
        return next(row for row in csv.reader(table, delimiter="\t") if row[0] == name)


class Orca:
    """What the running Orca has said, from its debug file."""

    def __init__(self, log):
        self.log = log

    def utterances(self):
        with open(self.log, errors="replace") as debug:
            return UTTERANCE.findall(debug.read().replace("\r", ""))

    def mark(self):
        return len(self.utterances())

    def said_since(self, mark):
        return self.utterances()[mark:]

    def wait_to_say(self, text, since):
        self.wait_until(f"Orca to say {text!r}", lambda said: text in said, since)

    def wait_until(self, what, probe, since):
        """Waits for probe to hold of what Orca has said since the mark."""
        try:
            program.wait_for(what, lambda: probe(self.said_since(since)))
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; Orca said {self.said_since(since)}") from None


class ScreenReader(unittest.TestCase):
    def setUp(self):
        self.orca = Orca(os.environ["VELTRANE_ORCA_LOG"])
        self.start = self.orca.mark()
        self.program = program.Veltrane(test_e2e.PROGRAM)
        self.addCleanup(self.program.end)
        # The window is active and Orca has read the entry, with its selected text.
        self.orca.wait_until("Orca to read the entry", lambda said: any(s.endswith(" selected.") for s in said),
                             self.start)

    def type(self, text):
        xdotool("type", "--delay", 20, text)
        program.wait_for(f"the entry to show {text!r}", lambda: self.program.entry_text() == text)

    def press_key(self, key, then_says):
        """Presses a key and waits for Orca to say then_says; returns the mark before the key."""
        mark = self.orca.mark()
        xdotool("key", key)
        self.orca.wait_to_say(then_says, mark)
        return mark

    def assert_said_once(self, text, since):
        time.sleep(QUIET)
        said = self.orca.said_since(since)
        self.assertEqual(said.count(text), 1, said)

    def test_each_successful_query_is_spoken_once(self):
        row = county_row("Lake County, Illinois")
        households = (f"notification Lake County, Illinois, 2013–2017: White households {row[1]}, "
                      f"Black households {row[2]}, Other-races households {row[3]}.")
        races = ["White households:", "Black households:", "Other-races households:"]
        activities = ["socializing", "volunteering", "civic obligations"]
        hours = "notification Lake County, Illinois, 2013–2017: " + ". ".join(
            race + " " + ", ".join(f"{activity} {row[5 + 4 * r + a]}" for a, activity in enumerate(activities))
            for r, race in enumerate(races)) + "."

        self.type("Lake County")
        self.press_key("Tab", "Population by Race push button.")
        self.assert_said_once(households, self.press_key("space", households))
        self.press_key("Tab", "Time-Use Choices push button.")
        self.assert_said_once(hours, self.press_key("space", hours))

    def test_entry_is_read_in_full(self):
        self.assertIn("County selected.", self.orca.said_since(self.start))
        # Then what the entry is for, in words: none of its tooltip's markup.
        self.orca.wait_until("Orca to explain the entry",
                             lambda said: any(s.startswith("A county's name, or part of one") for s in said), self.start)
        explained = next(s for s in self.orca.said_since(self.start) if s.startswith("A county's name"))
        self.assertIn('as in "DeKalb", "St. Clair" or "LaSalle".', explained)
        self.type("Lake County")
        self.press_key("Tab", "Population by Race push button.")
        self.press_key("shift+Tab", "Lake County selected.")

    def test_overview_table_row_is_read(self):
        """The overview's table is read as a table: a row in full, each figure with its measure
        and the rank with what it is of; a column by its header."""
        dupage = county_row("DuPage County, Illinois")
        self.press_key("ctrl+m", "Measure: combo box.")
        self.press_key("Tab", "Release: combo box.")  # the table's households are 2013–2017's
        self.press_key("Tab", "table with 102 rows 4 columns.")
        # The table is ranked on white households; Down moves to the second row.
        mark = self.press_key("Down", "survey figure.")
        said = self.orca.said_since(mark)
        start = said.index("DuPage County.")
        self.assertEqual(said[start:start + 4], ["DuPage County.", f"{dupage[1]}, White households, 2013–2017.",
                                                 "rank 2 of 102 on White households.", "survey figure."])
        mark = self.orca.mark()
        xdotool("key", "Right")  # onto the figure: its column's header, then the figure
        self.orca.wait_until("Orca to name the column", lambda said: any(" column header " in s for s in said), mark)
        header = next(s for s in self.orca.said_since(mark) if " column header " in s)
        self.assertEqual(" ".join(header.split()),
                         f"White households 2013–2017 column header {dupage[1]}, White households, 2013–2017.")

    def test_compare_table_row_is_read_with_both_figures(self):
        """Compare's table, the plot's alternative: a row is read in full, the county with its
        figure and rank on both measures, each named with its measure: the numbers alone would
        not tell a figure from a rank, nor one measure from the other."""
        mark = self.orca.mark()
        xdotool("key", "ctrl+k")
        self.orca.wait_until("Orca to name the first chooser", lambda said: any("Across" in s for s in said), mark)
        mark = self.orca.mark()
        xdotool("key", "Tab", "Tab", "Tab")  # the second chooser, the plot, the table
        self.orca.wait_until("Orca to name the table", lambda said: any("table with 102 rows" in s for s in said),
                             mark)
        mark = self.orca.mark()
        xdotool("key", "Down")  # the second row, by county name: Alexander
        self.orca.wait_until("Orca to read Alexander's row", lambda said: "Alexander County." in said and any(
            s.startswith("rank 102 of 102 on") for s in said), mark)
        said = self.orca.said_since(mark)
        start = said.index("Alexander County.")
        row = said[start:start + 5]
        self.assertEqual(row[0], "Alexander County.")
        self.assertEqual(row[1], "3.137, All households, volunteering hours per household, 2013–2017.")
        self.assertEqual(row[2], "rank 101 of 102 on All households, volunteering hours per household.")
        # The JEC county index to its source's decimals, with the true minus, then its name and source.
        self.assertTrue(row[3].startswith("−4.139466, County social capital index, "), row)
        self.assertEqual(row[4], "rank 102 of 102 on County social capital index.")  # the lowest index

    def test_trends_table_row_is_read(self):
        """The trends, opened with their key on the county looked up: a row of the table is read cell by
        cell, each cell whole, what it is with its release and origin."""
        rows = release_rows("Alexander County, Illinois")
        self.type("Alexander County")
        self.press_key("Tab", "Population by Race push button.")
        mark = self.orca.mark()
        xdotool("key", "space")
        found = "notification Alexander County, Illinois, 2013–2017: White households"
        self.orca.wait_until("Orca to say the figures", lambda said: any(s.startswith(found) for s in said), mark)
        # The trends open with the focus in their own entry, holding the county's name.
        mark = self.orca.mark()
        xdotool("key", "ctrl+t")
        self.orca.wait_until("Orca to read the trends' entry", lambda said: any("Alexander County" in s for s in said),
                             mark)
        mark = self.orca.mark()
        xdotool("key", "Tab", "Tab", "Tab", "Tab", "Tab")  # the index switch, the chart, From and To, the table
        self.orca.wait_until("Orca to name the table", lambda said: any("table with 10 rows" in s for s in said), mark)
        mark = self.orca.mark()
        xdotool("key", "Down")  # the second release: 2006–2010
        second = rows[1]
        black = f"{int(second['black']):,} black households, 2006–2010, {second['black_origin']} figure."
        self.orca.wait_to_say(black, mark)
        said = self.orca.said_since(mark)
        start = said.index("Release 2006–2010.")
        self.assertEqual(said[start:start + 3], [
            "Release 2006–2010.", f"{int(second['all']):,} all households, 2006–2010, survey figure.",
            "survey figure."])
        self.assertIn(black, said[start:])

    def test_profile_row_is_read(self):
        """The profile, opened with its key on the county looked up: a row of its first table is read cell
        by cell, each figure named with whose it is."""
        self.type("Alexander County")
        self.press_key("Tab", "Population by Race push button.")
        mark = self.orca.mark()
        xdotool("key", "space")
        found = "notification Alexander County, Illinois, 2013–2017: White households"
        self.orca.wait_until("Orca to say the figures", lambda said: any(s.startswith(found) for s in said), mark)
        # The profile opens with the focus in its own entry, holding the county's name.
        mark = self.orca.mark()
        xdotool("key", "ctrl+i")
        self.orca.wait_until("Orca to read the profile's entry",
                             lambda said: any("Alexander County" in s for s in said), mark)
        mark = self.orca.mark()
        xdotool("key", "Tab", "Tab")  # the sentences, the first table
        self.orca.wait_until("Orca to name the table", lambda said: any("table with 4 rows" in s for s in said), mark)
        mark = self.orca.mark()
        xdotool("key", "Down")  # the white households
        white = "1,524 white households, Alexander County, 2013–2017, reference figure."
        self.orca.wait_to_say(white, mark)
        said = self.orca.said_since(mark)
        start = said.index("White households.")
        self.assertIn(white, said[start:])
        self.assertIn("62.7 % of Alexander County's households are white households.", said[start:])
        self.assertIn("rank 101 of 102 by share of white households.", said[start:])

    def test_failed_lookup_says_so_and_offers_the_county(self):
        self.type("saint clair")
        self.press_key("Tab", "Population by Race push button.")
        message = "notification No county name contains “saint clair”. Show St. Clair County instead: Alt+S."
        self.assert_said_once(message, self.press_key("space", message))
        # Taking the offer finds the county, and says so.
        found = "notification St. Clair County, Illinois, 2013–2017: White households"
        mark = self.orca.mark()
        xdotool("key", "alt+s")
        self.orca.wait_until(f"Orca to say {found!r}", lambda said: any(s.startswith(found) for s in said), mark)

    def test_f1_opens_help_to_read_line_by_line(self):
        # Orca names the dialog, then the text, which has the focus; a key pressed
        # before Orca has taken in that focus moves a caret it does not follow.
        self.press_key("F1", "About the Figures label.")
        # The arrow keys move a caret through the text, and Orca reads each line it reaches.
        mark = self.orca.mark()
        xdotool("key", "Down")
        line = "Every figure of a county follows from its households"
        self.orca.wait_until(f"Orca to read {line!r}", lambda said: any(s.startswith(line) for s in said), mark)


if __name__ == "__main__":
    test_e2e.PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
