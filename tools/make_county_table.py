#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/county_table.tsv, the table built into Veltrane, and
data/county_provenance.tsv, where each county's households come from.

Inputs, all in data/:
  sources/households_total.tsv                  real totals, 2006-2010 and 2013-2017, every county
  sources/households_by_race_acs5_15_counties.tsv  real households by race, 2008-2012 and 2013-2017, 15 counties
  sources/households_by_race_census_2010.tsv    2010 Census households by race, every county
  given_rows.tsv                                published county rows, kept exactly as they stand
  given_cells.tsv                               single published cells (county, column, text)

Households by race are real where a source gives them and estimated from the
2010 Census shares elsewhere (the model is estimate_split); every other cell
follows from the households by the relations the published rows obey. See the
Data section of README.md and docs/data.md. Standard library only; the output
is deterministic, and `--check` verifies that the committed files are current.
"""

import argparse
import csv
import math
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
WIDTH = 52
RACES = ("White", "Black", "Others")
ACTIVITIES = ("T120101", "T150402", "T100201")  # socializing, volunteering, civic

# Hours per household by race and activity, 2013-2017 and 2008-2012.
RATES = (
    (Fraction(49, 30), Fraction(11, 3), Fraction(19, 30)),
    (Fraction(9, 5), Fraction(9, 4), Fraction(227, 60)),
    (Fraction(19, 10), Fraction(59, 30), Fraction(0)),
)
EARLIER_RATES = (
    (Fraction(11, 6), Fraction(161, 60), Fraction(13, 12)),
    (Fraction(119, 60), Fraction(119, 60), Fraction(4, 15)),
    (Fraction(103, 60), Fraction(13, 12), Fraction(1, 4)),
)
DOLLARS_PER_HOUR = Fraction(33, 4)
NA_COUNTIES = 26  # counties without black households in 2008-2012

# 2006-2010, 2008-2012 and 2013-2017 centre on 2008, 2010 and 2015: the
# 2008-2012 total lies two sevenths of the way from the first to the last.
EARLIER_TOTAL_STEP = Fraction(2, 7)

# First column of each block of three; block b covers race b % 3.
HOURS, EARLIER, GROWTH, MONEY = 5, 17, 29, 41

# Where a county's households by race come from, for each period.
PUBLISHED, CENSUS, ESTIMATE = "published", "census", "estimate"


def column(block, race, activity):
    return block + 4 * race + activity


def header_rows():
    code = [""] * WIDTH
    unit = [""] * WIDTH
    code[0] = "Geography"
    for race, (name, caption) in enumerate(zip(RACES, ("Min.", "Min.", "Min"))):
        code[1 + race] = name
        unit[1 + race] = caption
    for race, name in enumerate(RACES):
        for act, activity in enumerate(ACTIVITIES):
            # The current-period codes are spelt as published: only socializing is upper case.
            code[column(HOURS, race, act)] = activity if act == 0 else activity.lower()
            code[column(EARLIER, race, act)] = activity + "_12"
            code[column(GROWTH, race, act)] = "G_" + activity + "_12"
            code[column(MONEY, race, act)] = "M_" + activity + "_12"
            unit[column(HOURS, race, act)] = name + " (Hrs)"
            unit[column(EARLIER, race, act)] = name + " (Hrs)"
            unit[column(GROWTH, race, act)] = name + " "
            unit[column(MONEY, race, act)] = name + " "
    return [code, unit]


def read_tsv(path, header=True):
    with open(path, newline="", encoding="ascii") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return rows[1:] if header else rows


def half_up(x):
    return math.floor(Fraction(x) + Fraction(1, 2))


def money_text(dollars):
    return f"{dollars:,}"


def growth_text(now, before):
    if before == 0:
        return "NA"
    rate = round(math.log(max(now, 1) / before) / 5, 2)
    text = f"{rate:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def number(text):
    return Fraction(text.replace(",", ""))


def invert(texts, rates):
    """The one household count whose hours, rounded half up, are the given texts."""
    guess = math.floor(number(texts[0]) / rates[0])  # rounding moves a count by less than 1 / rate
    fits = [n for n in range(max(guess - 2, 0), guess + 3) if all(half_up(n * r) == number(t) for t, r in zip(texts, rates))]
    if len(fits) != 1:
        sys.exit(f"hours {texts} fit {len(fits)} household counts, not one")
    return fits[0]


class Sources:
    """Everything the table is made from, keyed by stored county name in table order."""

    def __init__(self):
        totals = read_tsv(DATA / "sources/households_total.tsv")
        self.names = [r[0] for r in totals]
        self.total_2010 = {r[0]: int(r[1]) for r in totals}  # ACS 2006-2010
        self.total = {r[0]: int(r[2]) for r in totals}  # ACS 2013-2017
        self.census = {r[0]: [int(x) for x in r[2:5]] for r in read_tsv(DATA / "sources/households_by_race_census_2010.tsv")}
        self.acs = {"2008-2012": {}, "2013-2017": {}}
        for r in read_tsv(DATA / "sources/households_by_race_acs5_15_counties.tsv"):
            self.acs[r[1]][r[0]] = [int(x) for x in r[3:6]]
        self.given_rows = {r[0]: r for r in read_tsv(DATA / "given_rows.tsv", header=False)}
        self.given_cells = {}
        for county, col, text in read_tsv(DATA / "given_cells.tsv", header=False):
            self.given_cells.setdefault(county, {})[int(col)] = text
        if len(self.names) != 102 or list(self.census) != self.names:
            sys.exit("source files disagree on the counties or their order")

    def real_now(self):
        """Real 2013-2017 households by race, and where each comes from."""
        counts, origin = {}, {}
        for county, cells in self.given_cells.items():
            if all(c in cells for c in (1, 2, 3)):
                counts[county], origin[county] = [int(cells[c]) for c in (1, 2, 3)], PUBLISHED
        for county, counts_acs in self.acs["2013-2017"].items():
            counts[county], origin[county] = counts_acs, CENSUS
        for county, row in self.given_rows.items():
            counts[county], origin[county] = [int(x) for x in row[1:4]], PUBLISHED
        return counts, origin

    def real_earlier(self):
        """Real 2008-2012 households by race, and where each comes from: the
        published rows' follow from their stored hours."""
        counts, origin = {}, {}
        for county, counts_acs in self.acs["2008-2012"].items():
            counts[county], origin[county] = counts_acs, CENSUS
        for county, row in self.given_rows.items():
            counts[county] = [invert([row[column(EARLIER, r, a)] for a in range(3)], EARLIER_RATES[r]) for r in range(3)]
            origin[county] = PUBLISHED
        return counts, origin

    def earlier_total(self, county):
        """The 2008-2012 total, interpolated between the two real periods."""
        before, after = self.total_2010[county], self.total[county]
        return half_up(before + EARLIER_TOTAL_STEP * (after - before))


def census_share(sources, county, race):
    households = sources.census[county]
    return households[race] / sum(households)


def fit_powers(sources, real, counties):
    """For black and other households, the power p for which census share ** p
    best fits the real share (least squares on the logarithms, through the
    origin, over the given real counties)."""
    powers = [None]
    for race in (1, 2):
        pairs = []
        for county in counties:
            households = real[county]
            share = census_share(sources, county, race)
            if households[race] and share:
                pairs.append((math.log(share), math.log(households[race] / sum(households))))
        powers.append(sum(x * y for x, y in pairs) / sum(x * x for x, _ in pairs))
    return powers


def estimate_split(sources, county, total, powers, no_black=False):
    """White, black, other households summing exactly to total: black and other
    from the county's 2010 Census shares raised to the fitted powers, white the rest."""
    black = 0 if no_black else half_up(Fraction(total) * Fraction(census_share(sources, county, 1) ** powers[1]))
    other = half_up(Fraction(total) * Fraction(census_share(sources, county, 2) ** powers[2]))
    return [total - black - other, black, other]


def black_free_counties(sources, real, estimated):
    """Counties taken to have had no black households in 2008-2012: the real
    ones that had none, and the estimated ones with the lowest share of black
    households in the 2010 Census, 26 in all."""
    free = [c for c, counts in real.items() if counts[1] == 0]
    ranked = sorted(estimated, key=lambda c: census_share(sources, c, 1))
    return set(free + ranked[: NA_COUNTIES - len(free)])


class Households:
    """Households by race for both periods, per county, with where they come
    from and what the estimates were made with."""

    def __init__(self, sources):
        self.names = sources.names
        self.now, self.now_origin = sources.real_now()
        self.earlier, self.earlier_origin = sources.real_earlier()
        # Fitted on the real counties, before any estimate joins them.
        self.powers = {"2013-2017": fit_powers(sources, self.now, self.now),
                       "2008-2012": fit_powers(sources, self.earlier, self.earlier)}
        estimated_earlier = [c for c in sources.names if c not in self.earlier]
        self.black_free = black_free_counties(sources, self.earlier, estimated_earlier)
        for county in sources.names:
            if county not in self.now:
                self.now[county] = estimate_split(sources, county, sources.total[county], self.powers["2013-2017"])
                self.now_origin[county] = ESTIMATE
            if county not in self.earlier:
                total = sources.earlier_total(county)
                self.earlier[county] = estimate_split(
                    sources, county, total, self.powers["2008-2012"], county in self.black_free
                )
                self.earlier_origin[county] = ESTIMATE
            if sum(self.now[county]) != sources.total[county]:
                sys.exit(f"{county}: households do not add up to {sources.total[county]}")
            earlier = self.earlier[county]
            if min(earlier[0], earlier[2]) < 1 or (earlier[1] == 0) != (county in self.black_free):
                sys.exit(f"{county}: 2008-2012 households {earlier} break the rule for NA")

    def real(self, period):
        """The real households of a period ("2013-2017" or "2008-2012"), by county in table order."""
        counts, origin = (self.now, self.now_origin) if period == "2013-2017" else (self.earlier, self.earlier_origin)
        return {c: counts[c] for c in self.names if origin[c] != ESTIMATE}


def county_row(county, now, earlier):
    row = [""] * WIDTH
    row[0] = county
    for race in range(3):
        row[1 + race] = str(now[race])
        for act in range(3):
            exact = now[race] * RATES[race][act]
            hours = half_up(exact)
            old = half_up(earlier[race] * EARLIER_RATES[race][act])
            row[column(HOURS, race, act)] = str(hours)
            row[column(EARLIER, race, act)] = str(old)
            row[column(GROWTH, race, act)] = growth_text(hours, old)
            row[column(MONEY, race, act)] = money_text(half_up(exact * DOLLARS_PER_HOUR))
    return row


def build():
    """The table's rows and the provenance rows."""
    sources = Sources()
    households = Households(sources)
    table = header_rows()
    provenance = [["county", "households_2013_2017", "households_2008_2012"]]
    for county in sources.names:
        row = county_row(county, households.now[county], households.earlier[county])
        given = sources.given_rows.get(county)
        if given is not None:
            # The relations reproduce a published row, money within five dollars,
            # but for the published exceptions of column 5.
            def off(c):
                tolerance = 5 if c >= MONEY else 0
                if c == HOURS or row[c] == given[c]:
                    return False
                return "NA" in (row[c], given[c]) or abs(number(row[c] or "0") - number(given[c] or "0")) > tolerance

            differ = [c for c in range(1, WIDTH) if off(c)]
            if differ:
                sys.exit(f"{county}: the relations disagree with published columns {differ}")
            row = list(given)
        for col, text in sources.given_cells.get(county, {}).items():
            if number(text) != number(row[col]):
                sys.exit(f"{county}: published cell {col} {text!r} disagrees with {row[col]!r}")
            row[col] = text
        table.append(row)
        provenance.append([county, households.now_origin[county], households.earlier_origin[county]])
    return table, provenance


def render(rows):
    return "".join("\t".join(row) + "\n" for row in rows)


def write_or_check(outputs, check, tool):
    """Writes each path's text or, with check, fails unless the path holds it already."""
    for path, text in outputs.items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path} is out of date: run {tool}")
            print(f"{path} is up to date")
        else:
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed files differ from what would be written")
    args = parser.parse_args()
    table, provenance = build()
    outputs = {DATA / "county_table.tsv": render(table), DATA / "county_provenance.tsv": render(provenance)}
    write_or_check(outputs, args.check, "tools/make_county_table.py")


if __name__ == "__main__":
    main()
