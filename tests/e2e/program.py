# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real veltrane executable reached as a screen reader reaches it: its
accessible tree over AT-SPI. How input reaches it (X11 or Wayland) is left
to a subclass: type, press and close."""

import os
import subprocess
import time
import warnings

import pyatspi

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


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


class Veltrane:
    """One run of the program. It is ended however the test ends, even when
    it never showed up on the accessibility bus."""

    def __init__(self, program, wrapper=(), env=None):
        """wrapper: a command that runs the program as its child, such as strace;
        env: variables to add to the program's environment."""
        self.process = subprocess.Popen([*wrapper, program], env={**os.environ, **(env or {})},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.app = wait_for("the program on the accessibility bus", self._application)
            self.frame = wait_for("the window", lambda: self._find(pyatspi.ROLE_FRAME, "Veltrane", self.app))
            nodes = list(walk(self.frame))
            self.entry = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT)
            self.buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                            and n.getState().contains(pyatspi.STATE_SHOWING)}
            # Result cells, by what they show: "Black households", "Black households, volunteering hours".
            races = ("White households", "Black households", "Other-races households")
            self.cells = {n.description: n for n in nodes
                          if n.getRole() == pyatspi.ROLE_LABEL and n.description.startswith(races)}
            self.started()
        except BaseException:
            self.end()
            raise

    def started(self):
        """Whatever a subclass needs once the window is there."""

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

    def find(self, role, name):
        """A node of the window as it is now, or None."""
        return self._find(role, name, self.frame)

    def showing(self, role, name):
        """A node of the window that shows now, or None."""
        node = self.find(role, name)
        return node if node is not None and node.getState().contains(pyatspi.STATE_SHOWING) else None

    def find_window(self, role, name):
        """Another window of the program, such as a dialog, or None."""
        return self._find(role, name, self.app)

    def menu_item(self, name):
        return next(n for n in walk(self.frame) if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name)

    def status(self):
        """What the window says beside the entry: which county it shows, or that none was found."""
        node = next(n for n in walk(self.frame) if n.getRole() == pyatspi.ROLE_LABEL
                    and n.description == "Which county the figures show")
        return node.name

    def wait_for_status(self, text):
        # Its first line; a second names the counties of fainter panels.
        wait_for(f"the status to say {text!r}", lambda: self.status().split("\n")[0] == text)

    def extents(self):
        """Where the grid's labels, buttons and entry stand, by role and name."""
        found = {}
        for node in walk(self.frame):
            if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT) \
                    and node.description != "Which county the figures show" and node.name \
                    and node.getState().contains(pyatspi.STATE_SHOWING):
                box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                found[(node.getRole(), node.name)] = (box.x, box.y, box.width, box.height)
        return found

    def entry_text(self):
        return self.entry.queryText().getText(0, -1)

    def cell(self, description):
        return self.cells[description].name

    def all_cells(self):
        return {d: n.name for d, n in self.cells.items()}

    def wait_for_cell(self, description, text):
        wait_for(f"{description} to show {text!r}", lambda: self.cell(description) == text)

    def end(self):
        for pid in reversed(self.pids()):
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        self.process.wait()
