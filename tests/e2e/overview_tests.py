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
import math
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


RELEASES = os.path.join(HERE, "..", "..", "data", "sources", "households_by_release.tsv")


def release_row(name, release):
    """A county's households in a release as the survey's files give them:
    all, black, white not Hispanic, Hispanic."""
    with open(RELEASES, newline="") as table:
        return next(row for row in csv.reader(table, delimiter="\t")
                    if row[0] == name and row[2] == release)[3:]


MEASURED = os.path.join(HERE, "..", "..", "data", "social_capital.tsv")
# Hours per household by race (white, black, other) of volunteering, 2013–2017.
VOLUNTEERING = (11 / 3, 9 / 4, 59 / 30)


def measured_row(name):
    """A county's measured indicators, as their sources write them."""
    with open(MEASURED, newline="") as table:
        return next(row for row in csv.reader(table, delimiter="\t") if row[0] == name)[2:]


def measured_keys():
    with open(MEASURED, newline="") as table:
        return next(csv.reader(table, delimiter="\t"))[2:]


def spearman(xs, ys):
    """Spearman's rank correlation with average ranks for ties, worked out here
    from the data files, apart from the program."""
    def ranks(values):
        order = sorted(range(len(values)), key=lambda i: values[i])
        result = [0.0] * len(values)
        i = 0
        while i < len(order):
            j = i
            while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
                j += 1
            for k in range(i, j + 1):
                result[order[k]] = (i + j) / 2 + 1
            i = j + 1
        return result
    rx, ry = ranks(xs), ranks(ys)
    mx, my = sum(rx) / len(rx), sum(ry) / len(ry)
    cov = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    return cov / (sum((a - mx) ** 2 for a in rx) * sum((b - my) ** 2 for b in ry)) ** 0.5


def volunteering_per_household():
    """Each county's modelled volunteering hours per household, 2013–2017, in the table's order,
    worked out here from its households by race."""
    with open(TABLE, newline="") as table:
        rows = list(csv.reader(table, delimiter="\t"))[2:]
    figures = {}
    for row in rows:
        households = [int(row[c]) for c in (1, 2, 3)]
        figures[row[0]] = sum(h * r for h, r in zip(households, VOLUNTEERING)) / sum(households)
    return figures


def labelled_by(node):
    """The name of the label a node is labelled by, as a screen reader names it; None for none."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def rank_of(figures, name):
    """A county's competition rank, 1 for the greatest figure."""
    return 1 + sum(figure > figures[name] for figure in figures.values())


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
        self.copy_all = next(n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                             and n.name == "Copy All Figures")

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
        # Each cell says what it holds: the figure with its measure, the rank with what it is of.
        self.assertEqual(o.rows(2)[0], ("Cook County", f"{cook[1]}, White households, 2013–2017",
                                        "rank 1 of 102 on White households", "reference figure"))
        self.assertEqual(o.table.getRowDescription(0), "Cook County")
        self.assertIn("The table beside the map holds the same figures", o.map.description)

    def test_closing_the_first_window_ends_the_program_with_the_overview_open(self):
        p = self.program
        p.open_overview()
        OverviewWindow(p.app)
        p.close_first_window()
        self.assertEqual(p.process.wait(timeout=5), 0)


class OverviewInputTests:
    def open_compare(self):
        p = self.program
        p.click(p.entry)
        p.key("ctrl+k")
        return wait_for("the Compare window", lambda: next(
            (f for f in walk(p.app) if f.getRole() == pyatspi.ROLE_FRAME and f.name.startswith("Compare Measures")), None))

    def test_compare_reads_rank_correlation(self):
        """Modelled volunteering hours per household against the JEC county index:
        ρ, its interval and n as worked out here from the data files, and the
        note of what the hours follow."""
        p = self.program
        frame = self.open_compare()
        line = wait_for("the correlation", lambda: next(
            (n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Spearman's ρ")),
            None))
        per_household = volunteering_per_household()
        index = [float(measured_row(name)[measured_keys().index("jec_county_index")]) for name in per_household]
        rho = spearman(list(per_household.values()), index)
        # Its approximate 95 % interval: Fisher's z with the Bonett–Wright standard error.
        half = 1.959964 * math.sqrt((1 + rho * rho / 2) / (102 - 3))
        low, high = math.tanh(math.atanh(rho) - half), math.tanh(math.atanh(rho) + half)
        clear = "" if low > 0 or high < 0 else ": no clear relation"
        self.assertEqual(line, f"Spearman's ρ = {rho:.2f} (95 % interval {low:.2f} to {high:.2f}{clear}), "
                               f"n = 102 counties".replace("-", "−"))
        # Under it, read as a label too: what the modelled side follows, and what its ρ is not.
        note = wait_for("what the modelled side follows", lambda: next(
            (n.name for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("The measure ")),
            None))
        self.assertTrue(note.startswith("The measure across, “All households, volunteering hours per household, "
                                        "2013–2017”, is modelled"), note)
        self.assertIn("“White households, share of all households, 2013–2017”", note)
        self.assertTrue(note.endswith("not a measure of time use."), note)

    def compare_table(self, frame):
        node = wait_for("Compare's table", lambda: next(
            (n for n in walk(frame) if n.getRole() == pyatspi.ROLE_TABLE and n.name == "Counties on both measures"),
            None))
        return node.queryTable()

    def test_compare_row_says_its_measures_and_ranks(self):
        """A row of Compare's table as a screen reader gets it: each figure with its measure, each
        rank with what it is of. Modelled volunteering hours per household against the JEC county
        index, Alexander's figures and ranks worked out here from the data files."""
        frame = self.open_compare()
        table = self.compare_table(frame)
        self.assertEqual(table.nColumns, 5)
        # Sorted by county: Adams, then Alexander.
        wait_for("Alexander's row", lambda: table.getAccessibleAt(1, 0).name == "Alexander County")
        said = [table.getAccessibleAt(1, column).name for column in range(5)]
        hours = volunteering_per_household()
        column = measured_keys().index("jec_county_index")
        index = {name: float(measured_row(name)[column]) for name in hours}
        alexander = "Alexander County, Illinois"
        # The index's source and year, as its column's header has them under its name.
        period = table.getColumnDescription(3).split("\n")[-1]
        self.assertEqual(said, [
            "Alexander County",
            f"{hours[alexander]:.3f}, All households, volunteering hours per household, 2013–2017",
            f"rank {rank_of(hours, alexander)} of 102 on All households, volunteering hours per household",
            # On screen and to a screen reader, the true minus.
            f"{measured_row(alexander)[column].replace('-', '−')}, County social capital index, {period}",
            f"rank {rank_of(index, alexander)} of 102 on County social capital index"])
        # The headers say what they said.
        self.assertEqual(table.getColumnDescription(2), "Rank\nacross")
        self.assertEqual(table.getColumnDescription(4), "Rank\nup")

    def test_compare_rho_line_is_read(self):
        """The rank correlation's line under the plot is on the accessibility bus, shown in the
        window, named by its text; the plot's description says it too."""
        frame = self.open_compare()
        # The line itself, not the note under it of what the modelled side follows, which cites a ρ too.
        line = wait_for("the ρ line", lambda: next(
            (n for n in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Spearman's ρ =")),
            None))
        self.assertIn("n =", line.name)
        self.assertTrue(line.getState().contains(pyatspi.STATE_SHOWING))
        # What a screen reader says on reaching the plot holds it too.
        plot = next(n for n in walk(frame) if n.name == "Scatter plot of the counties")
        self.assertIn(line.name, plot.description)
        box = line.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        window = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertGreater(box.width, 0)
        self.assertGreater(box.height, 0)
        self.assertTrue(window.x <= box.x and box.x + box.width <= window.x + window.width, (box, window))
        self.assertTrue(window.y <= box.y and box.y + box.height <= window.y + window.height, (box, window))

    def test_measured_index_of_cook_and_hamilton(self):
        p = self.program
        o = self.open_with_the_key()
        # The last measure, then up past Penn State's three and its heading to the JEC's first.
        p.key("End")
        p.key(*["Up"] * 12)
        wait_for("the JEC county index", lambda: o.chooser.name.startswith("County social capital index"))
        wait_for("the table on it", lambda: o.rows(1)[0][3].startswith("JEC"))
        values = {r[0]: r[1] for r in o.rows(102)}
        column = measured_keys().index("jec_county_index")
        # Each figure to its source's decimals, with the true minus, then the measure chosen.
        for county in ("Cook County", "Hamilton County"):
            figure = measured_row(county + ", Illinois")[column].replace("-", "−")
            self.assertEqual(values[county], f"{figure}, {o.chooser.name}")

    def test_release_picked_by_keyboard_and_copied(self):
        """Black households in the 2005–2009 release, picked with the keys alone: the measure, then
        the release chooser beside it, which a screen reader finds by its name; the table ranks the
        release's survey figures and Copy Table copies them as shown."""
        p = self.program
        o = self.open_with_the_key()
        # A combo box's name is its current item; a screen reader names it by the label it is labelled by.
        release = next(n for n in walk(o.frame) if n.getRole() == pyatspi.ROLE_COMBO_BOX
                       and labelled_by(n) == "Release:")
        self.assertEqual(release.name, "2013–2017")
        # The table's households are the latest release's: the release beside them can be chosen.
        self.assertTrue(release.getState().contains(pyatspi.STATE_ENABLED))
        p.key("Down")
        wait_for("black households", lambda: o.chooser.name == "Black households, 2013–2017")
        p.key("Tab")
        wait_for("focus on the release", lambda: release.getState().contains(pyatspi.STATE_FOCUSED))
        p.key("Home")
        wait_for("the earliest release", lambda: o.chooser.name == "Black households, ACS 2005–2009")
        self.assertEqual(release.name, "2005–2009")
        cook = int(release_row("Cook County, Illinois", "2005-2009")[1])
        wait_for("the table on it", lambda: o.rows(1)[0][0] == "Cook County")
        first = o.rows(1)[0]
        self.assertEqual(first[1], f"{cook:,}, Black households, ACS 2005–2009")
        self.assertTrue(first[2].startswith("rank 1 of 102 on Black households"), first)
        self.assertEqual(first[3], "survey figure")

        p.click(o.copy)
        # The header, the 102 rows, then after a blank line how to reuse the figures.
        text = wait_for("the table on the clipboard", lambda: (t := p.clipboard()).count("\n") == 105 and t)
        lines = text.split("\n")[:-1]
        self.assertEqual(lines[103], "")
        self.assertTrue(lines[104].startswith("Reuse: "), lines[104])
        header = lines[0].split("\t")
        title = "Black households, ACS 2005–2009"
        self.assertEqual(header, ["County", f"{title} (households)", f"{title}, rank", f"{title}, provenance"])
        # As the table shows them: ranked, Cook first.
        self.assertEqual(lines[1].split("\t"), ["Cook County", str(cook), "1", "survey figure"])
        copied = {line.split("\t")[0]: line.split("\t") for line in lines[1:103]}
        for county in ("Alexander County", "Woodford County"):
            figure = release_row(county + ", Illinois", "2005-2009")[1]
            self.assertEqual(copied[county][1::2], [figure, "survey figure"])

    def test_few_households_heard(self):
        """Black households' change from 2005–2009 to 2013–2017, picked with the arrow keys: Hancock's,
        4 and 24 households, ranks first, and its row is heard with both ends' households and why
        the change says little."""
        p = self.program
        o = self.open_with_the_key()
        # From white households past the other households, the shares, hours, growth, money and hours per
        # household.
        p.key(*["Down"] * 53)
        title = "Yearly change of black households, ACS 2005–2009 to 2013–2017"
        wait_for("the change of black households", lambda: o.chooser.name == title)
        wait_for("the table on it", lambda: o.rows(1)[0][0] == "Hancock County")
        county, figure, rank, provenance = o.rows(1)[0]
        self.assertEqual(figure, f"+0.2240 (+25.1 % a year), {title}; rests on 4 and 24 households: too few for the "
                                 "change to mean much")
        self.assertTrue(rank.startswith("rank 1 of "), rank)
        self.assertEqual(provenance, "derived: survey figure")
        self.assertIn("From 4 households in 2005–2009 (survey figure) to 24 in 2013–2017 (survey figure).",
                      o.table.getAccessibleAt(0, 1).description)

    def test_growth_measure_tells_counties_apart(self):
        """Shown on the map from the growth panel's button: white socializing growth, ranked by the
        rates of the unrounded hours, in per cent a year beside the stored text."""
        p = self.program
        p.click(p.entry)
        p.key("Tab", "Tab", "Tab")  # the entry, households, hours, growth
        p.key("Menu")  # its first entry that can be taken is highlighted: Show on Map
        p.key("Return")
        o = OverviewWindow(p.app)
        wait_for("white socializing growth", lambda: o.chooser.name.startswith(
            "White households, growth rate of socializing hours"))
        rows = o.rows(102)
        said = ", " + o.chooser.name
        self.assertTrue(all(r[1].endswith(said) for r in rows), rows)
        figures = {r[1].removesuffix(said) for r in rows}
        ranks = {r[2] for r in rows}
        self.assertGreaterEqual(len(figures), 20)
        self.assertGreaterEqual(len(ranks), 20)
        self.assertTrue(all(f.endswith("% a year)") for f in figures), figures)
        on = " of 102 on White households, growth rate of socializing hours"
        self.assertTrue(all(r.startswith("rank ") and on in r for r in ranks), ranks)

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
        self.assertEqual(o.rows(1)[0][:3], ("Alexander County",
                                            "36.9 %, Black households, share of all households, 2013–2017",
                                            "rank 1 of 102 on Black households, share of all households"))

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

    def test_copy_all_figures(self):
        p = self.program
        o = self.open_with_the_key()
        p.click(o.copy_all)
        # The header, the 102 counties, then after a blank line how to reuse the figures.
        text = wait_for("the figures on the clipboard", lambda: (t := p.clipboard()).count("\n") == 105 and t)
        lines = text.split("\n")[:-3]
        self.assertEqual(len(lines), 103)
        header = lines[0].split("\t")
        self.assertEqual(header[:3], ["County", "White households, 2013–2017 (households)",
                                      "White households, 2013–2017, provenance"])
        # The table's 39 figures, each with its provenance, then the 13 measured indicators.
        self.assertEqual(len(header), 1 + 2 * 39 + 13)
        counties = {line.split("\t")[0]: line.split("\t") for line in lines[1:]}
        self.assertEqual(len(counties), 102)
        cook = county_row("Cook County, Illinois")
        copied = counties["Cook County, Illinois"]
        # Every figure as a number a spreadsheet reads: "16,067,700" is copied as "16067700".
        self.assertEqual(copied[1:79:2], [c.replace(",", "") for i, c in enumerate(cook) if i and i % 4])
        # The white and other counts are reference figures, the black count a survey figure as in every county;
        # the 36 hours, growth rates and money values are worked out from them, a race group at a time.
        by_race = ["derived: reference figure"] * 3 + ["derived: survey figure"] * 3 + ["derived: reference figure"] * 3
        self.assertEqual(copied[2:79:2], ["reference figure", "survey figure", "reference figure"] + by_race * 4)
        self.assertEqual(copied[79:], measured_row("Cook County, Illinois"))
        # Said beside the button, for whoever cannot see the clipboard.
        wait_for("the copy said", lambda: any(n.name.startswith("Copied all figures: 102 counties")
                                              for n in walk(o.frame) if n.getRole() == pyatspi.ROLE_LABEL))
        self.assertEqual(lines[1].split("\t")[0], "Cook County, Illinois")  # in the table's order: ranked
