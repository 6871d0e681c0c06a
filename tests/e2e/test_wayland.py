#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real veltrane executable as a native Wayland client of a headless
Weston, driven and read over the accessibility bus: a headless compositor
takes no input events from outside, so text goes in through the entry's
editable text and buttons are pressed through their actions, as assistive
technologies do. Run inside wayland_session.sh; the executable's path is the
first argument."""

import os
import signal
import sys
import unittest

import pyatspi

import program
from overview_tests import OverviewTests
from program import walk
from shared_tests import SharedTests

PROGRAM = None
APP_ID = "org.veltrane.Veltrane"


class Veltrane(program.Veltrane):
    def __init__(self):
        super().__init__(PROGRAM, env={"QT_QPA_PLATFORM": "wayland"})

    def type(self, text):
        self.entry.queryEditableText().setTextContents(text)
        program.wait_for(f"the entry to show {text!r}", lambda: self.entry_text() == text)

    def press(self, button):
        self.press_node(self.buttons[button])

    def press_node(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
        # Qt presses the button down and clicks it a moment later, as a click
        # looks on screen: the query has run once the button is up again.
        program.wait_for(f"{node.name!r} to come up", lambda: not node.getState().contains(pyatspi.STATE_PRESSED))

    def open_figures_help(self):
        # No key reaches a headless compositor: the Help menu's item, as a screen reader chooses it.
        item = self.menu_item("About the Figures")
        action = item.queryAction()
        action.doAction(0)

    def open_overview(self):
        """Chooses View, Overview of All Counties, through the menu item's action."""
        item = next(n for n in walk(self.frame)
                    if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Overview of All Counties")
        action = item.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))

    def close(self):
        # Only the compositor can ask a Wayland window to close; the session's
        # Weston does so for every window on SIGUSR1 (weston_close_windows.c).
        os.kill(int(os.environ["VELTRANE_WESTON_PID"]), signal.SIGUSR1)

    def close_first_window(self):
        # ... and on SIGUSR2 for the first window alone.
        os.kill(int(os.environ["VELTRANE_WESTON_PID"]), signal.SIGUSR2)


class WaylandEndToEnd(SharedTests, OverviewTests, unittest.TestCase):
    def setUp(self):
        self.program = Veltrane()
        self.addCleanup(self.program.end)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
