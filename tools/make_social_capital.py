#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/social_capital.tsv, the county indices and indicators of
social capital of the 102 counties that Veltrane holds its modelled hours
against.

Inputs, in data/sources/social_capital/ (README.md there names where they
come from and what each column is):
  jec_2018.tsv         the Illinois rows of the Joint Economic Committee's
                       county index, its subindices and indicators
                       (published April 2018)
  penn_state_2014.tsv  the Illinois rows of the Penn State (NERCRD) social
                       capital variables for 2014

Each extract holds a county's FIPS code, its name as the source writes it and
the chosen columns, every figure the shortest text that reads back as the
number the source stores (an empty cell where the source has none). The
output joins them to the counties of data/county_table.tsv by FIPS code,
after checking the names agree, and keeps every figure's text as it stands.

Output: nine lines that describe the indicators (key, name, group, source,
year, unit, direction, direction_text, definition; the first cell names the
line), then one line per county in table order: its table name, its FIPS code
and one figure per indicator, empty where the source has none. Standard
library only; `--check` verifies that the committed file is current.

`--extract DIR` writes the extracts afresh from the original spreadsheets in
DIR, under their original file names; it needs openpyxl (python3-openpyxl).
The committee's workbook also republishes the Penn State index in its
"County Benchmarks" sheet; that copy is not extracted, as the Penn State
file carries the index itself and the copy is not the committee's own work.
"""

import argparse
import math
import sys
from pathlib import Path

from make_county_table import DATA, read_tsv, write_or_check

SOURCES = DATA / "sources/social_capital"
OUTPUT = DATA / "social_capital.tsv"
JEC = "jec_2018.tsv"
PENN_STATE = "penn_state_2014.tsv"

JEC_WORKBOOK = "social-capital-project-social-capital-index-data .xlsx"
PENN_STATE_WORKBOOK = "social-capital-variables-spreadsheet-for-2014.xlsx"

# Per sheet, the columns kept after FIPS code and name, by their header text.
# Left out: the informal civic engagement and confidence in institutions
# subindices, survey figures of areas wider than a county that are one and
# the same for every county of Illinois, so they order none of them.
JEC_SHEETS = {
    "County Index": ("County-Level Index", "Family Unity", "Community Health", "Institutional Health", "Collective Efficacy"),
    "County Index Indicators": (
        "Non-religious non-profit organizations p 1,000",
        "Religious congregations p 1,000",
        "Presidential election voting rate, 2012 & 2016",
        "Mail-back census response rate",
        "Violent Crimes p 100,000",
    ),
}
PENN_STATE_COLUMNS = ("sk2014", "assn2014", "pvote2012")

# The committee's file gives a data year only for the voting rate; of the
# rest it gives only when it was published (April 11, 2018).
JEC_GROUP = "Joint Economic Committee (published 2018)"
JEC_SOURCE = "Joint Economic Committee, Social Capital Project"
PUBLISHED = "published 2018"
PENN_STATE_GROUP = "Penn State NERCRD (2014)"
PENN_STATE_SOURCE = "Penn State Northeast Regional Center for Rural Development"
MORE = ("higher_more", "higher means more social capital")
# An index's unit: the program colours such a measure either side of 0.
INDEX = "index"
# Two JEC subindices rest partly on such figures, which rank no Illinois
# county above another (see the columns left out above).
WIDE_SURVEY = "a survey figure of areas wider than a county, the same for every Illinois county"

# key, name, group, source, year, unit, direction, definition; extract and column.
# Every definition says what the source's own words say, no more: a rate's
# denominator only where the source names one.
INDICATORS = (
    ("jec_county_index", "County social capital index", JEC_GROUP, JEC_SOURCE, PUBLISHED, INDEX, MORE,
     "The index of all four subindices (family unity, community health, institutional health, collective "
     "efficacy) where they are available, or the index excluding collective efficacy where that is unavailable, "
     "as the committee's file defines it. Community and institutional health rest partly on survey figures of "
     "areas wider than a county.",
     JEC, "County-Level Index"),
    ("jec_family_unity", "Family unity", JEC_GROUP, JEC_SOURCE, PUBLISHED, INDEX, MORE,
     "Subindex of the per cent of births to unmarried women, of women currently married and of children with a "
     "single parent.",
     JEC, "Family Unity"),
    ("jec_community_health", "Community health", JEC_GROUP, JEC_SOURCE, PUBLISHED, INDEX, MORE,
     "Subindex of non-religious non-profit organizations and religious congregations per 1,000 and of an informal "
     f"civic engagement subindex, {WIDE_SURVEY}.",
     JEC, "Community Health"),
    ("jec_institutional_health", "Institutional health", JEC_GROUP, JEC_SOURCE, PUBLISHED, INDEX, MORE,
     "Subindex of the presidential election voting rate (2012 and 2016), the mail-back census response rate and a "
     f"confidence in institutions subindex, {WIDE_SURVEY}.",
     JEC, "Institutional Health"),
    ("jec_collective_efficacy", "Collective efficacy", JEC_GROUP, JEC_SOURCE, PUBLISHED, INDEX, MORE,
     "Subindex of violent crimes per 100,000 alone; its figures fall as the crime rate rises.",
     JEC, "Collective Efficacy"),
    ("jec_nonprofits", "Non-religious non-profits", JEC_GROUP, JEC_SOURCE, PUBLISHED, "per 1,000", MORE,
     "Non-religious non-profit organizations per 1,000, as the file gives them (\"p 1,000\").",
     JEC, "Non-religious non-profit organizations p 1,000"),
    ("jec_congregations", "Religious congregations", JEC_GROUP, JEC_SOURCE, PUBLISHED, "per 1,000", MORE,
     "Religious congregations per 1,000, as the file gives them (\"p 1,000\").",
     JEC, "Religious congregations p 1,000"),
    ("jec_voting", "Presidential voting rate", JEC_GROUP, JEC_SOURCE, "2012 and 2016", "per cent", MORE,
     "The presidential election voting rate of 2012 and 2016; the file does not say what it is a share of, nor "
     "how the two elections make one rate.",
     JEC, "Presidential election voting rate, 2012 & 2016"),
    ("jec_census_response", "Census mail-back response", JEC_GROUP, JEC_SOURCE, PUBLISHED, "per cent", MORE,
     "The mail-back census response rate; the file gives no year of the census.",
     JEC, "Mail-back census response rate"),
    ("jec_violent_crime", "Violent crime", JEC_GROUP, JEC_SOURCE, PUBLISHED, "per 100,000",
     ("higher_less", "higher means more violent crime, so less social capital"),
     "Violent crimes per 100,000, as the file gives them (\"p 100,000\").",
     JEC, "Violent Crimes p 100,000"),
    ("psu_index", "Penn State social capital index", PENN_STATE_GROUP, PENN_STATE_SOURCE, "2014", INDEX, MORE,
     "sk2014: the first principal component of four factors, each standardized to mean 0 and standard deviation 1: "
     "associations per 1,000 people, voter turnout, census response and non-profits per 10,000 people. The index "
     "itself is not scaled to standard deviation 1: over US counties it has mean 0 and standard deviation 1.26.",
     PENN_STATE, "sk2014"),
    ("psu_associations", "Associations", PENN_STATE_GROUP, PENN_STATE_SOURCE, "2014", "per 1,000 people", MORE,
     "assn2014: establishments of religious, civic and social, business, political, professional and labour "
     "organizations, bowling centres, fitness and recreational sports centres, golf courses and country clubs, and "
     "sports teams and clubs, per 1,000 people.",
     PENN_STATE, "assn2014"),
    ("psu_turnout", "Voter turnout", PENN_STATE_GROUP, PENN_STATE_SOURCE, "2012", "share (0 to 1)", MORE,
     "pvote2012, \"voter turnout\" in the data dictionary, which names neither the election nor what it is a "
     "share of.",
     PENN_STATE, "pvote2012"),
)
META_ROWS = ("key", "name", "group", "source", "year", "unit", "direction", "direction_text", "definition")

# Where a source spells a county's name differently from the table.
PENN_STATE_SPELLINGS = {"LaSalle County, Illinois": "La Salle County, IL"}


def penn_state_name(table_name):
    return PENN_STATE_SPELLINGS.get(table_name, table_name.replace(", Illinois", ", IL"))


# The name each extract gives a county of the table.
SOURCE_NAME = {JEC: lambda name: name, PENN_STATE: penn_state_name}


def counties():
    """The table's counties in table order, each with its FIPS code."""
    table = [row[0] for row in read_tsv(DATA / "county_table.tsv", header=False)[2:]]
    fips = {}
    for row in read_tsv(DATA / "sources/households_by_race_b25003_102_counties.tsv"):
        fips.setdefault(row[0], row[1])
    if len(table) != 102 or set(table) != set(fips):
        sys.exit("the county table and the census source disagree on the counties")
    return [(name, fips[name]) for name in table]


def is_figure(text):
    """A source's figure: a finite number, or empty where it has none."""
    if text == "":
        return True
    try:
        return math.isfinite(float(text))
    except ValueError:
        return False


def read_extract(name, places):
    """An extract's rows by FIPS code, each a dict from column to text."""
    path = SOURCES / name
    rows = read_tsv(path, header=False)
    header = rows[0]
    if header[:2] != ["fips", "county"] or len(set(header)) != len(header):
        sys.exit(f"{path}:1: the header does not start fips, county or repeats a column")
    by_fips = {}
    for line, row in enumerate(rows[1:], start=2):
        if len(row) != len(header):
            sys.exit(f"{path}:{line}: has {len(row)} cells, not {len(header)}")
        record = dict(zip(header, row))
        if record["fips"] not in places or record["fips"] in by_fips:
            sys.exit(f"{path}:{line}: FIPS code {record['fips']!r} is not one more county of the table")
        bad = [c for c in header[2:] if not is_figure(record[c])]
        if bad:
            sys.exit(f"{path}:{line}: {bad[0]} {record[bad[0]]!r} is not a number")
        table_name = places[record["fips"]]
        if record["county"] != SOURCE_NAME[name](table_name):
            sys.exit(f"{path}:{line}: {record['county']!r} is not the table's {table_name!r}")
        by_fips[record["fips"]] = record
    missing = sorted(set(places) - set(by_fips))
    if missing:
        sys.exit(f"{path}: no row for FIPS code {missing[0]} ({places[missing[0]]})")
    return by_fips


def build():
    """The output's lines as lists of cells."""
    table = counties()
    places = {fips: name for name, fips in table}
    extracts = {name: read_extract(name, places) for name in (JEC, PENN_STATE)}
    lines = []
    for row, name in enumerate(META_ROWS):
        cells = [name, "fips" if row == 0 else ""]
        for key, title, group, source, year, unit, (direction, direction_text), definition, _, _ in INDICATORS:
            cells.append({"key": key, "name": title, "group": group, "source": source, "year": year, "unit": unit,
                          "direction": direction, "direction_text": direction_text, "definition": definition}[name])
        lines.append(cells)
    for name, fips in table:
        lines.append([name, fips] + [extracts[extract][fips][column] for *_, extract, column in INDICATORS])
    return lines


def render(rows):
    return "".join("\t".join(row) + "\n" for row in rows)


def figure_text(value):
    """A stored cell as text: Python's shortest text that reads back as the
    very number stored, so nothing is rounded; empty for an empty cell."""
    if value is None:
        return ""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        sys.exit(f"a figure {value!r} is not a number")
    return repr(value)


def sheet_rows(sheet, header_line):
    """The Illinois rows of a sheet, keyed by FIPS code, each a dict by header text."""
    lines = list(sheet.iter_rows(values_only=True))
    header = lines[header_line]
    rows = {}
    for line in lines[header_line + 1 :]:
        if line[0] is not None and f"{int(line[0]):05d}".startswith("17"):
            rows[f"{int(line[0]):05d}"] = dict(zip(header, line))
    return rows


def extract(directory):
    import openpyxl  # only for extracting; the rest is standard library

    def workbook(name):
        path = Path(directory) / name
        if not path.exists():
            sys.exit(f"{path} is missing")
        return openpyxl.load_workbook(path, read_only=True, data_only=True)

    jec = workbook(JEC_WORKBOOK)
    header = ["fips", "county"]
    merged = {}
    for sheet, columns in JEC_SHEETS.items():
        rows = sheet_rows(jec[sheet], 2)  # two lines of headings above the column names
        header += columns
        for fips, row in rows.items():
            entry = merged.setdefault(fips, [fips, row["County, State"]])
            if entry[1] != row["County, State"]:
                sys.exit(f"{fips}: sheet {sheet!r} names it {row['County, State']!r}, not {entry[1]!r}")
            entry += [figure_text(row[c]) for c in columns]
    outputs = {SOURCES / JEC: render([header] + [merged[f] for f in sorted(merged)])}

    penn = workbook(PENN_STATE_WORKBOOK)
    rows = sheet_rows(penn.worksheets[0], 0)
    lines = [["fips", "county", *PENN_STATE_COLUMNS]]
    lines += [[f, rows[f]["County_Name"]] + [figure_text(rows[f][c]) for c in PENN_STATE_COLUMNS] for f in sorted(rows)]
    outputs[SOURCES / PENN_STATE] = render(lines)
    SOURCES.mkdir(parents=True, exist_ok=True)
    write_or_check(outputs, False, "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed file differs from what would be written")
    parser.add_argument("--extract", metavar="DIR", help="write the extracts from the original spreadsheets in DIR")
    args = parser.parse_args()
    if args.extract:
        extract(args.extract)
        return
    write_or_check({OUTPUT: render(build())}, args.check, "tools/make_social_capital.py")


if __name__ == "__main__":
    main()
