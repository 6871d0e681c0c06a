#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""The table script's rows from households made up for the purpose: a race
group whose few 2008-2012 households round to no hours has no base for a
growth rate, and the script stops naming the county and the column."""

import importlib.util
import sys
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "make_county_table.py"
spec = importlib.util.spec_from_file_location("make_county_table", SCRIPT)
table = importlib.util.module_from_spec(spec)
spec.loader.exec_module(table)

COUNTY = "Fixture County, Illinois"
NOW = [100, 10, 20]  # white, black, other households, 2013-2017


class CountyRow(unittest.TestCase):
    def test_no_earlier_hours_stops_naming_county_and_column(self):
        # (race, earlier households, column, its code): one household is 0.27
        # black or 0.25 other-races civic hours, rounded to none.
        cases = [
            ("black civic", [100, 1, 20], 23, "T100201_12"),
            ("other civic", [100, 10, 1], 27, "T100201_12"),
        ]
        for name, earlier, col, code in cases:
            with self.subTest(name):
                with self.assertRaises(SystemExit) as stop:
                    table.county_row(COUNTY, NOW, earlier)
                message = str(stop.exception.code)
                self.assertTrue(message.startswith(COUNTY + ": "), message)
                self.assertIn(f"column {col} ({code})", message)

    def test_rates_where_the_earlier_hours_are_not_zero(self):
        # Two black households are 0.53 civic hours, rounded up to 1: a rate
        # against 38 hours now. None at all in one period is no rate.
        cases = [
            ("two households", [100, 2, 20], "0.73"),
            ("none in 2008-2012", [100, 0, 20], "NA"),
        ]
        black_civic_growth = table.column(table.GROWTH, table.BLACK, 2)
        for name, earlier, growth in cases:
            with self.subTest(name):
                row = table.county_row(COUNTY, NOW, earlier)
                self.assertEqual(row[table.column(table.HOURS, table.BLACK, 2)], "38")
                self.assertEqual(row[black_civic_growth], growth)


if __name__ == "__main__":
    sys.exit(not unittest.main(exit=False).result.wasSuccessful())
