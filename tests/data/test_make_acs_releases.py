#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The releases' extract: its 2008-2012 and 2013-2017 lines are the table's
own survey figures, its owners are the files' owner-occupied, and a missing,
duplicated or malformed row of a source file stops the tool with a message
naming the file and the line."""

import importlib.util
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
spec = importlib.util.spec_from_file_location("make_acs_releases", TOOLS / "make_acs_releases.py")
releases = importlib.util.module_from_spec(spec)
spec.loader.exec_module(releases)

BLACK_2013 = "acs5_2013_tenureblack_counties.csv"
ALL_2013 = "acs5_2013_tenure_counties.csv"


class Extract(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        for path in releases.SOURCES.glob("*.csv"):
            shutil.copy(path, self.folder)

    def lines(self, name):
        return (self.folder / name).read_text(encoding="utf-8").splitlines(keepends=True)

    def rewrite(self, name, lines):
        (self.folder / name).write_text("".join(lines), encoding="utf-8")

    def stops(self, *expected):
        with self.assertRaises(SystemExit) as stop:
            releases.build(self.folder)
        message = str(stop.exception.code)
        for part in expected:
            self.assertIn(part, message)
        return message

    def test_the_described_periods_are_the_tables_survey_figures(self):
        tidy = {(row[0], row[2]): row[3:] for row in releases.read_tsv(releases.OUTPUT)}
        source = releases.read_tsv(releases.DATA / "sources/households_by_race_b25003_102_counties.tsv")
        self.assertEqual(len(source), 204)
        for county, _, period, total, black, white_not_hispanic, hispanic, _ in source:
            with self.subTest(county=county, period=period):
                self.assertEqual(tidy[county, period], [total, black, white_not_hispanic, hispanic])

    def test_owners_are_the_files_owner_occupied(self):
        tenure = {(row[0], row[1]): row[2:] for row in releases.read_tsv(releases.TENURE_OUTPUT)}
        self.assertEqual(len(tenure), 102 * 9)
        # Read off the files by hand: tenure, tenureblack, tenurelatino.
        self.assertEqual(tenure["Adams County, Illinois", "2005-2009"], ["27579", "20150", "769", "300", "131"])
        self.assertEqual(tenure["Calhoun County, Illinois", "2013-2017"], ["1881", "1546", "0", "0", "6"])
        # The same files' households as the extract's.
        for county, _, period, total, black, _, hispanic in releases.read_tsv(releases.OUTPUT):
            with self.subTest(county=county, period=period):
                all_, _, black_, _, hispanic_ = tenure[county, period]
                self.assertEqual([all_, black_, hispanic_], [total, black, hispanic])

    def test_black_owners_fit_in_all_owners(self):
        # Adams 2009-2013 with every household renting: its 186 black owners have no room.
        lines = self.lines(ALL_2013)
        self.assertTrue(lines[1].startswith('17001,"Adams County, Illinois",26912.0,19373.0,7539.0,'))
        self.rewrite(ALL_2013, lines[:1] + [lines[1].replace("19373.0,7539.0", "0.0,26912.0")] + lines[2:])
        self.stops("Adams County, Illinois 2009-2013", "black owners", "do not fit in 0 owners")

    def test_rows_in_any_order_read_the_same(self):
        lines = self.lines(BLACK_2013)
        self.rewrite(BLACK_2013, lines[:1] + lines[:0:-1])
        self.assertEqual(releases.build(self.folder), releases.build(releases.SOURCES))

    def test_other_states_rows_are_passed_over(self):
        lines = self.lines(BLACK_2013)
        indiana = '18001,"Adams County, Indiana",12.0,5.0,7.0,001,18\n'
        self.rewrite(BLACK_2013, lines[:1] + [indiana] + lines[1:])
        self.assertEqual(releases.build(self.folder), releases.build(releases.SOURCES))

    def test_faults_stop_naming_file_and_line(self):
        # (what, how the file's lines change, what the message must name)
        cases = [
            ("missing row", lambda l: l[:5] + l[6:], [BLACK_2013, "no row for"]),
            ("duplicated row", lambda l: l + [l[7]], [f"{BLACK_2013}:104", "comes twice"]),
            ("owners and renters", lambda l: l[:2] + [l[2].replace(".0,", "1.0,", 1)] + l[3:], [f"{BLACK_2013}:3", "renters"]),
            ("not a number", lambda l: l[:4] + [l[4].replace(".0,", "x,", 1)] + l[5:], [f"{BLACK_2013}:5", "not a number"]),
            ("short row", lambda l: l[:6] + [l[6].rsplit(",", 1)[0] + "\n"] + l[7:], [f"{BLACK_2013}:7", "fields"]),
            ("wrong header", lambda l: ["geoid,name,households,owner_occupied,renter_occupied,county,state\n"] + l[1:], [f"{BLACK_2013}:1"]),
            ("misnamed county", lambda l: l[:1] + [l[1].replace(" County", " Co.", 1)] + l[2:], [f"{BLACK_2013}:2", "is not the table's"]),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                original = self.lines(BLACK_2013)
                self.rewrite(BLACK_2013, change(original))
                self.stops(*expected)
                self.rewrite(BLACK_2013, original)

    def test_a_missing_file_stops(self):
        (self.folder / "acs5_2010_tenurelatino_counties.csv").unlink()
        self.stops("acs5_2010_tenurelatino_counties.csv", "missing")


if __name__ == "__main__":
    unittest.main()
