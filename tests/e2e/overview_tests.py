# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The overview window of the real program: mixins for a unittest.TestCase
whose setUp starts self.program. OverviewTests holds what any display server
allows (the program opened over the accessibility bus, as assistive
technologies drive it); OverviewInputTests what takes real input: keys,
clicks on the map and the table, the clipboard. A Veltrane for these can
open_overview() and close_first_window(); for the input tests also click_at,
key, focus_overview and clipboard."""

import csv
import os

import pyatspi

from program import wait_for, walk
from shared_tests import cell

HERE = os.path.dirname(__file__)
TABLE = os.path.join(HERE, "..", "..", "data", "county_table.tsv")
SHAPES = os.path.join(HERE, "..", "..", "data", "county_shapes.tsv")
TITLE = "Overview of All Counties – Veltrane"
MAP_MARGIN = 6  # pixels the map leaves around the state


def county_row(name):
    with open(TABLE, newline="") as table:
        return next(row for row in csv.reader(table, delimiter="\t") if row[0] == name)


def map_points():
    """Each county's label point and the box of every outline, in map units."""
    labels, xs, ys = {}, [], []
    with open(SHAPES) as shapes:
        lines = shapes.read().splitlines()[2:]  # after the unit line and the header
    for line in lines:
        name, _, _, label, outline = line.split("\t")
        labels[name] = tuple(map(int, label.split(",")))
        for point in outline.split():
            x, y = map(int, point.split(","))
            xs.append(x)
            ys.append(y)
    return labels, (min(xs), min(ys), max(xs), max(ys))


class OverviewWindow:
    """The overview as read over the accessibility bus."""

    def __init__(self, app):
        self.frame = wait_for("the overview", lambda: next(
            (f for f in walk(app) if f.getRole() == pyatspi.ROLE_FRAME and f.name == TITLE), None))
        nodes = list(walk(self.frame))
        self.chooser = next(n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX)
        self.table_node = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE)
        self.table = self.table_node.queryTable()
        self.map = next(n for n in nodes if n.name == "Map of the counties")
        self.copy = next(n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Copy Table")

    def rows(self, count):
        """The first rows as the table shows them: (county, figure, rank, provenance)."""
        return [tuple(self.table.getAccessibleAt(r, c).name for c in range(4)) for r in range(count)]

    def where_county_is(self, name):
        """The desktop point of a county's label on the map, as the map scales the state into itself."""
        labels, (x0, y0, x1, y1) = map_points()
        box = self.map.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        room_w, room_h = box.width - 2 * MAP_MARGIN, box.height - 2 * MAP_MARGIN
        scale = min(room_w / (x1 - x0), room_h / (y1 - y0))
        x, y = labels[name]
        # North up: the map's y grows north, the screen's down.
        return (round(box.x + box.width / 2 + scale * (x - (x0 + x1) / 2)),
                round(box.y + box.height / 2 - scale * (y - (y0 + y1) / 2)))


class OverviewTests:
    def test_overview_shows_every_county_ranked(self):
        p = self.program
        p.open_overview()
        o = OverviewWindow(p.app)
        self.assertEqual(o.chooser.name, "White households, 2013–2017")
        self.assertEqual(o.table.nRows, 102)
        self.assertEqual(o.table.nColumns, 4)
        self.assertEqual(o.table.getColumnDescription(1), "White households\n2013–2017")
        cook = county_row("Cook County, Illinois")
        self.assertEqual(o.rows(2)[0], ("Cook County", cook[1], "1", "reference figure"))
        self.assertEqual(o.table.getRowDescription(0), "Cook County")
        self.assertIn("The table beside the map holds the same figures", o.map.description)

    def test_closing_the_first_window_ends_the_program_with_the_overview_open(self):
        p = self.program
        p.open_overview()
        OverviewWindow(p.app)
        p.close_first_window()
        self.assertEqual(p.process.wait(timeout=5), 0)


class OverviewInputTests:
    def open_with_the_key(self):
        p = self.program
        p.click(p.entry)  # the pointer over the first window, where keys go
        p.key("ctrl+m")
        overview = OverviewWindow(p.app)
        p.focus_overview()
        wait_for("focus on the measure", lambda: overview.chooser.getState().contains(pyatspi.STATE_FOCUSED))
        return overview

    def test_pick_sort_click_and_look_up(self):
        p = self.program
        o = self.open_with_the_key()
        # The fifth measure, with the arrow keys: black households' share.
        p.key("Down", "Down", "Down", "Down")
        wait_for("the measure", lambda: o.chooser.name == "Black households, share of all households, 2013–2017")
        wait_for("the table on it", lambda: o.table.getColumnDescription(1).startswith("Black households,\nshare"))
        self.assertEqual(o.rows(1)[0][:3], ("Alexander County", "36.9 %", "1"))

        # Sorted by name with a click on its header, then the other way with another.
        county_header = o.table.getColumnHeader(0)
        p.click(county_header)
        wait_for("Adams first", lambda: o.rows(1)[0][0] == "Adams County")
        p.click(county_header)
        wait_for("Woodford first", lambda: o.rows(1)[0][0] == "Woodford County")

        # A click on Cook: the first window looks it up on the households panel.
        p.click_at(*o.where_county_is("Cook County, Illinois"))
        black = cell("Black")
        p.wait_for_cell(black, county_row("Cook County, Illinois")[2])
        self.assertEqual(p.entry_text(), "Cook County")  # as much of its name as shows whole
        self.assertEqual(p.cell(cell("White")), "1192408")

        # The map's click selected Cook's row and scrolled to it; the row above
        # it, in view, picked with a click, and Return looks it up.
        cook_row = o.table.getSelectedRows()[0]
        self.assertEqual(o.table.getAccessibleAt(cook_row, 0).name, "Cook County")
        above = cook_row - 1
        name = o.table.getAccessibleAt(above, 0).name
        p.focus_overview()
        p.click(o.table.getAccessibleAt(above, 2))
        wait_for("the row selected", lambda: o.table.isRowSelected(above))
        p.key("Return")
        p.wait_for_cell(black, county_row(name + ", Illinois")[2])
        self.assertEqual(p.entry_text(), name)

    def test_copy_table(self):
        p = self.program
        o = self.open_with_the_key()
        p.click(o.copy)
        text = wait_for("the table on the clipboard", lambda: (t := p.clipboard()).count("\n") == 103 and t)
        lines = text.split("\n")[:-1]
        self.assertEqual(len(lines), 103)
        header = lines[0].split("\t")
        self.assertEqual(header[:3], ["County", "White households, 2013–2017 (households)",
                                      "White households, 2013–2017, provenance"])
        self.assertEqual(len(header), 79)
        counties = {line.split("\t")[0]: line.split("\t") for line in lines[1:]}
        self.assertEqual(len(counties), 102)
        cook = county_row("Cook County, Illinois")
        # Every figure as a number a spreadsheet reads: "16,067,700" is copied as "16067700".
        self.assertEqual(counties["Cook County, Illinois"][1::2],
                         [c.replace(",", "") for i, c in enumerate(cook) if i and i % 4])
        self.assertEqual(set(counties["Cook County, Illinois"][2::2]), {"reference figure"})
        self.assertEqual(lines[1].split("\t")[0], "Cook County, Illinois")  # in the table's order: ranked
