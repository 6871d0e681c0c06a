# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The County Trends window of the real program: a mixin for a
unittest.TestCase whose setUp starts self.program, a Veltrane that can type,
press, click and key. The window is opened with its key and read over the
accessibility bus; the figures expected are read here from the release file."""

import csv
import os

import pyatspi

from overview_tests import county_row
from program import wait_for, walk
from shared_tests import HOUSEHOLDS, cell

RELEASES = os.path.join(os.path.dirname(__file__), "..", "..", "data", "release_households.tsv")
TITLE = "County Trends – Veltrane"


def release_rows(county):
    """A county's rows of the release file, oldest release first."""
    with open(RELEASES, newline="") as releases:
        return [row for row in csv.DictReader(releases, delimiter="\t") if row["county"] == county]


class TrendsWindow:
    """The trends as read over the accessibility bus."""

    def __init__(self, app):
        self.frame = wait_for("the trends", lambda: next(
            (f for f in walk(app) if f.getRole() == pyatspi.ROLE_FRAME and f.name == TITLE), None))
        nodes = list(walk(self.frame))
        self.table = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE).queryTable()
        self.chart = next(n for n in nodes if n.name == "Chart of households by race across the releases")

    def cell(self, row, column):
        return self.table.getAccessibleAt(row, column).name


class TrendsInputTests:
    def test_trends_opened_by_key_read_over_atspi(self):
        p = self.program
        p.type("Alexander")
        p.press(HOUSEHOLDS)
        first = release_rows("Alexander County, Illinois")[0]
        p.wait_for_cell(cell("Black"), county_row("Alexander County, Illinois")[2])
        p.click(p.entry)  # the pointer over the first window, where keys go
        p.key("ctrl+t")
        t = TrendsWindow(p.app)
        self.assertEqual(t.table.nRows, 10)
        self.assertEqual(t.table.nColumns, 9)
        # The 2005–2009 row, each cell whole as a screen reader reads it.
        self.assertEqual(t.cell(0, 0), "Release 2005–2009")
        self.assertEqual(t.cell(0, 1), f"{int(first['all']):,} all households, 2005–2009, survey figure")
        self.assertEqual(t.cell(0, 5), f"{int(first['black']):,} black households, 2005–2009, survey figure")
        # An estimate whose bounds are one figure reads as that figure, not "2,187 to 2,187".
        self.assertEqual(first["white_lowest"], first["white_highest"])
        self.assertEqual(t.cell(0, 4), f"estimate, {int(first['white_lowest']):,}")
        self.assertEqual(t.table.getColumnDescription(5), "Black\nhouseholds")
        # The change from 2005–2009 to 2013–2017, its ends said with their households.
        last = release_rows("Alexander County, Illinois")[-1]
        self.assertEqual(t.cell(9, 5), "Black households: continuous rate −0.0524 a year, −5.1 % a year, from "
                                       "2005–2009 to 2013–2017")
        self.assertEqual(t.cell(9, 4), f"From {int(first['white']):,} households in 2005–2009 (estimate, "
                                       f"{int(first['white']):,}) to {int(last['white']):,} in 2013–2017 (reference "
                                       "figure): an estimate set against a reference figure.")
        # The chart says the trend in words.
        last = release_rows("Alexander County, Illinois")[-1]
        self.assertIn(f"Black households fell from {int(first['black']):,} in 2005–2009 to "
                      f"{int(last['black']):,} in 2013–2017", t.chart.description)
