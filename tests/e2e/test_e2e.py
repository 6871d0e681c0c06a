#!/usr/bin/python3
"""The real veltrane executable in a real X server, as a person and a screen
reader use it: real input events from xdotool, and what the window shows read
back over the accessibility bus. Run inside session.sh; the executable's path
is the first argument."""

import os
import subprocess
import sys
import time
import unittest
import warnings

import pyatspi
from Xlib import X, display, protocol

PROGRAM = None
TIMEOUT = 10.0
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, stderr=subprocess.DEVNULL)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


class Veltrane:
    """One run of the program, reached through its accessible tree."""

    def __init__(self, wrapper=(), env=None):
        """wrapper: a command that runs the program as its child, such as strace;
        env: variables to add to the program's environment."""
        self.process = subprocess.Popen([*wrapper, PROGRAM], env={**os.environ, **(env or {})},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = wait_for("the program on the accessibility bus", self._application)
        self.frame = wait_for("the window", lambda: self._find(pyatspi.ROLE_FRAME, "Veltrane", self.app))
        self.xid = int(wait_for("the X window", self._x_window))
        nodes = list(walk(self.frame))
        self.entry = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT)
        self.buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.cells = {n.description: n for n in nodes if n.description}

    def pids(self):
        """The started process and its descendants."""
        found, queue = [], [self.process.pid]
        while queue:
            pid = queue.pop()
            found.append(pid)
            try:
                for task in os.listdir(f"/proc/{pid}/task"):
                    with open(f"/proc/{pid}/task/{task}/children") as children:
                        queue.extend(int(c) for c in children.read().split())
            except OSError:
                pass
        return found

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        pids = self.pids()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() in pids:
                    return app
            except Exception:  # an application that left the bus meanwhile
                continue
        return None

    @staticmethod
    def _find(role, name, root):
        return next((n for n in walk(root) if n.getRole() == role and n.name == name), None)

    def _x_window(self):
        for pid in self.pids():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
        return None

    def click(self, node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", box.x + box.width // 2, box.y + box.height // 2, "click", 1)

    def type(self, text):
        self.click(self.entry)
        xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        if text:
            xdotool("type", "--delay", 5, text)
        wait_for(f"the entry to show {text!r}", lambda: self.entry_text() == text)

    def key(self, *keys):
        xdotool("key", *keys)

    def press(self, button):
        self.click(self.buttons[button])

    def entry_text(self):
        return self.entry.queryText().getText(0, -1)

    def cell(self, description):
        return self.cells[description].name

    def all_cells(self):
        return {d: n.name for d, n in self.cells.items()}

    def wait_for_cell(self, description, text):
        wait_for(f"{description} to show {text!r}", lambda: self.cell(description) == text)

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

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


HOUSEHOLDS = "Population by Race"
HOURS = "Time-Use Choices"
GROWTH = "Dynamics of Social Capital (ACGR)"
MONEY = "Monetary Values of Soc. Cap: "


def cell(race, what):
    return f"{race} households, {what}"


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.program = Veltrane()
        self.addCleanup(self.program.end)

    def test_start_state(self):
        p = self.program
        self.assertEqual(p.frame.name, "Veltrane")
        self.assertEqual(p.entry_text(), "County")
        self.assertEqual(p.entry.name, "County name")
        self.assertEqual(sorted(p.buttons), sorted([HOUSEHOLDS, HOURS, GROWTH, MONEY]))
        self.assertEqual(len(p.cells), 30)
        self.assertEqual(set(p.all_cells().values()), {""})
        # Once the window has the input focus (a window manager's job; there is
        # none here), focus is in the entry, whose label is the prompt.
        xdotool("windowfocus", "--sync", p.xid)
        wait_for("focus in the entry", lambda: p.entry.getState().contains(pyatspi.STATE_FOCUSED))
        labelled_by = [r for r in p.entry.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.assertEqual([r.getTarget(0).name for r in labelled_by],
                         ["Input County Name, for example, \"Adams County\":"])
        labels = {n.name for n in walk(p.frame) if n.getRole() == pyatspi.ROLE_LABEL}
        for text in ("   Veltrane", "Input County Name, for example, \"Adams County\":",
                     "Socializing Hours", "Volunteering Hours", "Civic Obligations Hours"):
            self.assertIn(text, labels)

    def test_each_button_shows_its_figures(self):
        p = self.program
        p.type("Cook County")
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("Other-races", "number of households"), "299121")
        self.assertEqual(p.cell(cell("White", "number of households")), "1192408")
        p.press(HOURS)
        p.wait_for_cell(cell("White", "socializing hours"), "1947600")
        self.assertEqual(p.cell(cell("Other-races", "civic obligations hours")), "0")
        p.type("Calhoun")
        p.press(GROWTH)
        p.wait_for_cell(cell("Black", "volunteering growth rate"), "NA")
        self.assertEqual(p.cell(cell("White", "socializing growth rate")), "-0.05")
        p.type("Henry County")
        p.press(MONEY)
        p.wait_for_cell(cell("White", "socializing money value"), "$259,760")
        # Each panel kept its own county.
        self.assertEqual(p.cell(cell("White", "number of households")), "1192408")
        self.assertEqual(p.cell(cell("White", "socializing hours")), "1947600")

    def test_unknown_county_changes_nothing(self):
        p = self.program
        p.type("Adams County")
        p.press(HOUSEHOLDS)
        p.wait_for_cell(cell("White", "number of households"), "26035")
        before = p.all_cells()
        p.type("adams county")
        for button in (HOUSEHOLDS, HOURS, GROWTH, MONEY):
            p.press(button)
        # Once a later query shows, the earlier presses have run.
        p.type("Bond County")
        p.press(HOURS)
        p.wait_for_cell(cell("White", "socializing hours"), "9,563")
        after = p.all_cells()
        for description, text in before.items():
            if not description.endswith("hours"):
                self.assertEqual(after[description], text, description)

    def test_keyboard(self):
        p = self.program
        p.type("Cook County")
        p.key("Return")
        p.key("Tab", "Tab", "space")  # focus: entry, households, hours: pressed
        p.wait_for_cell(cell("White", "socializing hours"), "1947600")
        self.assertEqual(p.cell(cell("White", "number of households")), "")

    def test_closing_the_window_ends_the_program(self):
        p = self.program
        p.close()
        self.assertEqual(p.process.wait(timeout=5), 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
