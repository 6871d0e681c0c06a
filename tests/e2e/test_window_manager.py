#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a real window manager (openbox), where windows are
raised and activated as on a desktop: a county chosen in the overview is
looked up in the first window, which comes to the front, active, to show it.
Run inside session.sh with VELTRANE_WINDOW_MANAGER=openbox; the executable's
path is the first argument."""

import os
import sys
import unittest

import pyatspi

import program
import test_e2e
from overview_tests import OverviewWindow, county_row
from shared_tests import cell


def active(frame):
    return frame.getState().contains(pyatspi.STATE_ACTIVE)


class UnderAWindowManager(unittest.TestCase):
    def setUp(self):
        self.program = test_e2e.Veltrane()
        self.addCleanup(self.program.end)
        program.wait_for("the window active", lambda: active(self.program.frame))

    def open_overview(self):
        p = self.program
        p.click(p.entry)
        p.key("ctrl+m")
        overview = OverviewWindow(p.app)
        # A new window comes to the front, active, with the focus on its measure.
        program.wait_for("the overview active", lambda: active(overview.frame))
        program.wait_for("focus on the measure", lambda: overview.chooser.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertFalse(active(p.frame))
        return overview

    def test_return_on_a_row_shows_the_county_in_the_first_window(self):
        p = self.program
        o = self.open_overview()
        p.key("Tab", "Tab")  # past the release of the table's households, into the table, ranked on white households
        program.wait_for("focus in the table", lambda: o.table_node.getState().contains(pyatspi.STATE_FOCUSED))
        p.key("Down", "Down")
        program.wait_for("a row selected", lambda: o.table.nSelectedRows == 1)
        name = o.table.getAccessibleAt(o.table.getSelectedRows()[0], 0).name
        p.key("Return")
        p.wait_for_cell(cell("White"), county_row(name + ", Illinois")[1])
        program.wait_for("the first window active", lambda: active(p.frame))
        self.assertFalse(active(o.frame))
        self.assertEqual(p.entry_text(), name)

    def test_a_click_on_the_map_shows_the_county_in_the_first_window(self):
        p = self.program
        o = self.open_overview()
        p.click_at(*o.where_county_is("Cook County, Illinois"))
        p.wait_for_cell(cell("White"), county_row("Cook County, Illinois")[1])
        program.wait_for("the first window active", lambda: active(p.frame))
        self.assertFalse(active(o.frame))


if __name__ == "__main__":
    test_e2e.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
