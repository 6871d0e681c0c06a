#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/sources/households_by_release.tsv: the households by race of
the householder of every Illinois county in the nine ACS 5-year releases
from 2005-2009 to 2013-2017, one tidy line per county and release; and
data/release_tenure.tsv, which the build embeds: per county and release all
households and black households (black alone) with the owner-occupied of
each, and the Hispanic or Latino householders.

Input: a folder of the files acs5_<YEAR>_<TABLE>_counties.csv of GitHub
datadesk/census-data-downloader (data/processed/), YEAR the last year of a
release (2009 ... 2017), TABLE one of
  tenure        B25003, all occupied housing units (households)
  tenureblack   B25003B, householder black alone
  tenurewhite   B25003H, householder white alone, not Hispanic or Latino
  tenurelatino  B25003I, householder Hispanic or Latino
The committed folder data/sources/acs5_releases/ holds the Illinois rows of
those files as they stand, header included; the files of the repository
itself read the same, as only rows of state 17 are kept. Rows are read by
state and county code, never by position: the files hold them in no fixed
order.

The first count column (housing_units; universe in 2017) must equal owner
plus renter occupied units on every row, so owners never exceed it; black
owners and renters must fit in all owners and renters. A missing,
duplicated or malformed row stops the tool with a message naming the file
and the line. Standard library only; `--check` verifies that the committed
files are current.
"""

import argparse
import csv
import math
import sys
from pathlib import Path

from make_county_table import DATA, read_tsv, write_or_check

SOURCES = DATA / "sources/acs5_releases"
OUTPUT = DATA / "sources/households_by_release.tsv"
TENURE_OUTPUT = DATA / "release_tenure.tsv"
YEARS = range(2009, 2018)
# Output column, then the table it comes from.
TABLES = (("all", "tenure"), ("black", "tenureblack"), ("white_not_hispanic", "tenurewhite"), ("hispanic", "tenurelatino"))
HEADER_TAIL = ["owner_occupied", "renter_occupied", "county", "state"]
ILLINOIS = "17"


def release(year):
    return f"{year - 4}-{year}"


def counties():
    """The table's counties in table order, each with its FIPS code."""
    names, fips = [], {}
    for row in read_tsv(DATA / "sources/households_by_race_b25003_102_counties.tsv"):
        if row[0] not in fips:
            names.append(row[0])
            fips[row[0]] = row[1]
    return [(name, fips[name]) for name in names]


def count(text, where):
    """A count as the files write it, "26700.0" or "26700": a whole number, not negative."""
    try:
        value = float(text)
    except ValueError:
        sys.exit(f"{where}: {text!r} is not a number")
    if not math.isfinite(value) or value < 0 or value != int(value):
        sys.exit(f"{where}: {text!r} is not a count of households")
    return int(value)


def read_release_file(path, places):
    """The Illinois households of one file and the owner-occupied of them, by FIPS code."""
    if not path.exists():
        sys.exit(f"{path}: missing")
    with path.open(encoding="utf-8", newline="") as stream:
        rows = list(csv.reader(stream))
    if not rows or len(rows[0]) != 7 or rows[0][:2] != ["geoid", "name"] or rows[0][2] not in ("housing_units", "universe") or rows[0][3:] != HEADER_TAIL:
        sys.exit(f"{path}:1: the header is not geoid, name, housing_units or universe, {', '.join(HEADER_TAIL)}")
    found = {}
    for line, row in enumerate(rows[1:], start=2):
        where = f"{path}:{line}"
        if len(row) != 7:
            sys.exit(f"{where}: has {len(row)} fields, not 7")
        geoid, name, total, owner, renter, county, state = row
        if state != ILLINOIS:
            continue
        if geoid != state + county or len(geoid) != 5 or not geoid.isdigit():
            sys.exit(f"{where}: geoid {geoid!r} is not state {state} and county {county!r}")
        if geoid not in places:
            sys.exit(f"{where}: {geoid} is not a county of the table")
        if geoid in found:
            sys.exit(f"{where}: {geoid} ({places[geoid]}) comes twice")
        if name != places[geoid]:
            sys.exit(f"{where}: {name!r} is not the table's {places[geoid]!r}")
        households = count(total, where)
        if count(owner, where) + count(renter, where) != households:
            sys.exit(f"{where}: {owner} owners and {renter} renters are not {total} households")
        # Neither count is negative, so owners never exceed the households.
        found[geoid] = households, count(owner, where)
    missing = [fips for fips in places if fips not in found]
    if missing:
        sys.exit(f"{path}: no row for {missing[0]} ({places[missing[0]]})")
    return found


def build(folder):
    """The tidy lines of both files: a header, then each county's releases in table order."""
    table = counties()
    if len(table) != 102:
        sys.exit("the table's source does not have 102 counties")
    places = {fips: name for name, fips in table}
    figures = {}
    for year in YEARS:
        for column, name in TABLES:
            figures[year, column] = read_release_file(Path(folder) / f"acs5_{year}_{name}_counties.csv", places)
    lines = [["county", "geoid", "release"] + [column for column, _ in TABLES]]
    tenure = [["county", "release", "all", "all_owner", "black", "black_owner", "hispanic"]]
    for name, fips in table:
        for year in YEARS:
            counts = [figures[year, column][fips][0] for column, _ in TABLES]
            all_, black, white_not_hispanic, hispanic = counts
            # Black alone and white alone not Hispanic exclude one another.
            if max(counts[1:]) > all_ or black + white_not_hispanic > all_:
                sys.exit(f"{name} {release(year)}: the race groups {counts[1:]} do not fit in {all_} households")
            lines.append([name, fips, release(year)] + [str(c) for c in counts])
            all_owner, black_owner = figures[year, "all"][fips][1], figures[year, "black"][fips][1]
            if black_owner > all_owner or black - black_owner > all_ - all_owner:
                sys.exit(f"{name} {release(year)}: {black_owner} black owners and {black - black_owner} renters do not fit in {all_owner} owners and {all_ - all_owner} renters")
            tenure.append([name, release(year)] + [str(c) for c in (all_, all_owner, black, black_owner, hispanic)])
    return lines, tenure


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed file differs from what would be written")
    parser.add_argument("--from", dest="folder", default=SOURCES, metavar="DIR", help="the folder of the 36 files (default: the committed Illinois rows)")
    parser.add_argument("--output", type=Path, default=OUTPUT, help=argparse.SUPPRESS)
    parser.add_argument("--tenure-output", type=Path, default=TENURE_OUTPUT, help=argparse.SUPPRESS)
    args = parser.parse_args()
    households, tenure = build(args.folder)
    texts = ("".join("\t".join(line) + "\n" for line in lines) for lines in (households, tenure))
    write_or_check(dict(zip((args.output, args.tenure_output), texts)), args.check, "tools/make_acs_releases.py")


if __name__ == "__main__":
    main()
