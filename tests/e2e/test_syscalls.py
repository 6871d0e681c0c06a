#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program writes no file and opens no network socket: run under strace
through a session of real use (start, a query per button, the county
profile copied as tables and as a picture, which is pasted, close), every
file it opens is opened for reading and every socket it makes is a local
one (its display and its D-Bus and accessibility buses). Run inside
session.sh; the executable's path is the first argument."""

import os
import re
import sys
import tempfile
import unittest

import test_e2e
from profile_tests import ProfileWindow, clipboard
from program import wait_for
from test_e2e import GROWTH, HOURS, HOUSEHOLDS, MONEY, Veltrane, cell

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
# Devices a GUI program may open read-write without writing any file.
DEVICES = re.compile(r'"/dev/(null|tty|dri/.*|shm/.*)"')


class NoFilesNoNetwork(unittest.TestCase):
    def test_use_writes_nothing_and_stays_local(self):
        log = tempfile.NamedTemporaryFile(suffix=".strace", delete=False).name
        self.addCleanup(os.unlink, log)
        traced = ["strace", "-f", "-qq", "-o", log, "-e",
                  "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,"
                  "unlink,unlinkat,truncate,socket,connect,bind,sendto"]
        # LeakSanitizer cannot run under ptrace; the end-to-end tests cover leaks.
        program = Veltrane(wrapper=traced, env={"ASAN_OPTIONS": "detect_leaks=0"})
        self.addCleanup(program.end)
        program.type("Cook County")
        for button in (HOUSEHOLDS, HOURS, GROWTH, MONEY):
            program.press(button)
        program.wait_for_cell(cell("White", "money value of socializing hours"), "$16,067,700")
        # The profile's copies: the picture's PNG is written when a paste asks for it, into memory.
        program.click(program.entry)
        program.key("ctrl+i")
        profile = ProfileWindow(program.app)
        program.click(profile.buttons["Copy Profile"])
        program.click(profile.buttons["Copy Image"])
        self.assertTrue(wait_for("the picture", lambda: clipboard("image/png").startswith(b"\x89PNG")))
        program.close()
        self.assertEqual(program.process.wait(timeout=10), 0)

        with open(log) as f:
            calls = [line.split(None, 1)[1] for line in f if " " in line]
        problems = []
        for call in calls:
            name = call.split("(", 1)[0]
            if name in ("open", "openat", "openat2", "creat") and (name == "creat" or WRITE_FLAGS.search(call)):
                if not DEVICES.search(call) and "= -1" not in call:
                    problems.append(call)
            elif name in ("mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink", "unlinkat", "truncate"):
                if "= -1" not in call:
                    problems.append(call)
            elif name == "socket" and "AF_UNIX" not in call and "AF_LOCAL" not in call:
                problems.append(call)
            elif name in ("connect", "bind", "sendto") and re.search(r"AF_INET6?|AF_PACKET", call):
                problems.append(call)
        sockets = [c for c in calls if c.startswith("socket(")]
        opened = [c for c in calls if c.startswith(("open(", "openat("))]
        print(f"\n{len(calls)} calls traced: {len(opened)} opens, {len(sockets)} sockets, "
              f"{len(problems)} problems", file=sys.stderr)
        self.assertEqual(problems, [])


if __name__ == "__main__":
    test_e2e.PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
