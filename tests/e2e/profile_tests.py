# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The County Profile window of the real program: a mixin for a
unittest.TestCase whose setUp starts self.program, a Veltrane that can type,
press, click and key. The window is opened from the View menu and read over
the accessibility bus; its copies are read back from the X clipboard."""

import subprocess

import pyatspi

from program import wait_for, walk
from shared_tests import HOUSEHOLDS, cell

TITLE = "County Profile – Veltrane"


class ProfileWindow:
    """The profile as read over the accessibility bus."""

    def __init__(self, app):
        self.frame = wait_for("the profile", lambda: next(
            (f for f in walk(app) if f.getRole() == pyatspi.ROLE_FRAME and f.name == TITLE), None))
        nodes = list(walk(self.frame))
        self.tables = {n.name: n.queryTable() for n in nodes if n.getRole() == pyatspi.ROLE_TABLE}
        self.headings = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_HEADING
                         and n.getState().contains(pyatspi.STATE_SHOWING)]
        self.buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.nodes = nodes

    def cell(self, table, row, column):
        return self.tables[table].getAccessibleAt(row, column).name


def clipboard(target):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target], capture_output=True).stdout


class ProfileInputTests:
    def test_profile_opened_from_the_view_menu_read_over_atspi(self):
        p = self.program
        p.type("Alexander")
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("Black"), "898")
        p.click(p.entry)  # the pointer over the first window, where keys go
        p.key("alt+v")  # the View menu, then its item by its letter
        wait_for("the View menu", lambda: p.find(pyatspi.ROLE_MENU_ITEM, "County Profile") is not None
                 and p.find(pyatspi.ROLE_MENU_ITEM, "County Profile").getState().contains(pyatspi.STATE_SHOWING))
        p.key("p")
        w = ProfileWindow(p.app)
        self.assertEqual(w.headings[:3], ["County profile: Alexander County, Illinois",
                                          "Households by race of the householder, 2013–2017",
                                          "Beside its neighbours, 2013–2017"])
        households = "Households by race of the householder, 2013–2017"
        self.assertEqual(w.tables[households].nRows, 4)
        self.assertEqual(w.tables[households].nColumns, 7)
        # Each cell says what it is on its own.
        self.assertEqual(w.cell(households, 2, 1), "898 black households, Alexander County, 2013–2017, survey figure")
        self.assertEqual(w.cell(households, 2, 3), "36.9 % of Alexander County's households are black households")
        self.assertEqual(w.cell(households, 2, 5), "rank 1 of 102 by share of black households")
        neighbours = "Beside its neighbours, 2013–2017"
        self.assertEqual([w.cell(neighbours, r, 0) for r in range(4)],
                         ["Alexander County", "Pulaski County", "Union County", "Illinois as a whole"])
        # The whole described in words, its sentences first.
        described = next(n for n in w.nodes if n.name == "County profile: Alexander County, Illinois"
                         and n.getRole() != pyatspi.ROLE_HEADING)
        self.assertTrue(described.description.startswith(
            "Alexander County has 2,432 households (ACS 5-year 2013–2017): rank 94 of 102 by number. Alexander "
            "County has the highest share of black households in Illinois: 36.9 %, against 13.8 % for the state."),
            described.description)

        # Copy Profile: HTML tables and plain text on the X clipboard; Copy Image: a PNG.
        p.click(w.buttons["Copy Profile"])
        wait_for("the plain copy", lambda: p.clipboard().startswith("County profile: Alexander County, Illinois\n"))
        self.assertIn("Black households\t898\tsurvey figure\t36.9\t25 of 102\t1 of 102\t13.8\n", p.clipboard())
        html = clipboard("text/html").decode()
        self.assertIn("<caption>Households by race of the householder, Alexander County, Illinois, ACS 5-year "
                      "2013–2017</caption>", html)
        p.click(w.buttons["Copy Image"])
        png = wait_for("the picture", lambda: (lambda data: data if data.startswith(b"\x89PNG") else None)(
            clipboard("image/png")))
        # At twice the scale at least: wider than twice the widest table it holds.
        width = int.from_bytes(png[16:20], "big")
        widest = max(n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width for n in w.nodes
                     if n.getRole() == pyatspi.ROLE_TABLE)
        self.assertGreater(width, 2 * widest)
