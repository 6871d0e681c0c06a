#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real veltrane executable in a real X server, as a person and a screen
reader use it: real input events from xdotool, and what the window shows read
back over the accessibility bus. Run inside session.sh; the executable's path
is the first argument."""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from Xlib import X, display, protocol

import program
from overview_tests import TITLE, OverviewInputTests, OverviewTests
from shared_tests import GROWTH, HOURS, HOUSEHOLDS, MONEY, SharedTests, cell  # noqa: F401 (used by test_syscalls)
from profile_tests import ProfileInputTests
from trends_tests import TrendsInputTests

PROGRAM = None
DOUBLE_CLICK = 0.5  # seconds: longer than Qt's double-click interval
last_click = 0.0  # when the last click was, time.monotonic()


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, stderr=subprocess.DEVNULL)


def pointer():
    """Where the pointer is on the screen."""
    x = display.Display()
    try:
        at = x.screen().root.query_pointer()
        return at.root_x, at.root_y
    finally:
        x.close()


class Veltrane(program.Veltrane):
    """The program driven by X input events."""

    def __init__(self, wrapper=(), env=None):
        super().__init__(PROGRAM, wrapper, env)

    def started(self):
        self.xid = int(program.wait_for("the X window", self._x_window))

    def x_windows(self):
        """The program's visible X windows."""
        found = []
        for pid in self.pids():
            found += subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                    capture_output=True, text=True).stdout.split()
        return found

    def _x_window(self):
        return next(iter(self.x_windows()), None)

    def click(self, node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.click_at(box.x + box.width // 2, box.y + box.height // 2)

    def click_at(self, x, y):
        # mousemove --sync waits for the pointer to move, which takes seconds to
        # give up where it is there already (as where the last test clicked).
        # There, a second click soon after the first would make a double click.
        global last_click
        if pointer() == (x, y):
            time.sleep(max(0.0, last_click + DOUBLE_CLICK - time.monotonic()))
            xdotool("click", 1)
        else:
            xdotool("mousemove", "--sync", x, y, "click", 1)
        last_click = time.monotonic()

    def type(self, text):
        self.click(self.entry)
        xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", 5, text)
        program.wait_for(f"the entry to show {text!r}", lambda: self.entry_text() == text)

    def key(self, *keys):
        xdotool("key", *keys)

    def press(self, button):
        self.press_node(self.buttons[button])

    def press_node(self, node):
        self.click(node)

    def open_figures_help(self):
        self.click(self.entry)
        xdotool("key", "F1")

    def open_overview(self):
        self.click(self.entry)  # the pointer over the window, where keys go without a window manager
        self.key("ctrl+m")

    def focus_overview(self):
        """Gives the overview the input focus, as a window manager would on a click."""
        found = program.wait_for("the overview's X window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"], capture_output=True, text=True).stdout.split())
        xdotool("windowfocus", "--sync", found[0])

    def clipboard(self):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True).stdout

    def close_first_window(self):
        self.close()

    def close(self):
        """Closes the window as a window manager does, with WM_DELETE_WINDOW."""
        x = display.Display()
        window = x.create_resource_object("window", self.xid)
        protocols = x.intern_atom("WM_PROTOCOLS")
        delete = x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        x.sync()  # a round trip: the server has delivered the event before we disconnect
        x.close()


class EndToEnd(SharedTests, OverviewTests, OverviewInputTests, TrendsInputTests, ProfileInputTests,
               unittest.TestCase):
    def setUp(self):
        self.program = Veltrane()
        self.addCleanup(self.program.end)

    def test_focus_starts_in_the_entry(self):
        p = self.program
        # Once the window has the input focus (a window manager's job; there is
        # none here), focus is in the entry.
        xdotool("windowfocus", "--sync", p.xid)
        program.wait_for("focus in the entry", lambda: p.entry.getState().contains(pyatspi.STATE_FOCUSED))

    def test_pick_a_suggestion_with_the_keyboard(self):
        p = self.program
        p.type("saint clair")
        p.key("Down", "Return")  # the list offers St. Clair; pick it
        # As much of the name as the entry shows whole, and the lookup finds.
        program.wait_for("the picked name", lambda: p.entry_text() == "St. Clair County")
        p.key("Tab", "space")  # on to "Population by Race", and press it
        households = cell("White")
        program.wait_for("St. Clair's households", lambda: p.cell(households) not in ("",))
        node = p.cells[households]
        self.assertTrue(node.description.startswith("St. Clair County, Illinois: white households, 2013–2017"),
                        node.description)

    def test_click_a_button_while_the_list_is_open(self):
        p = self.program
        p.type("Cook")  # matches Cook loosely and exactly: the list is open
        program.wait_for("the list, a second window", lambda: len(p.x_windows()) == 2)
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("White"), "1192408")
        self.assertEqual(p.entry_text(), "Cook")

    def test_keyboard(self):
        p = self.program
        p.type("Cook County")
        p.key("Return")
        p.key("Tab", "Tab", "space")  # focus: entry, households, hours: pressed
        p.wait_for_cell(cell("White", "socializing hours"), "1947600")
        self.assertEqual(p.cell(cell("White")), "")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
