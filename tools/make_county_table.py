#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/county_table.tsv, the table built into Veltrane, and
data/county_provenance.tsv, where each county's households come from.

Inputs, all in data/:
  sources/households_by_race_b25003_102_counties.tsv  every county, both periods: total, black
                                                 alone, white alone not Hispanic, Hispanic, Asian alone
  sources/households_by_race_acs5_15_counties.tsv  white / black / other, both periods, 15 counties
  sources/households_total.tsv                  totals of every county (a cross-check)
  given_rows.tsv                                reference rows, kept exactly as first given
  given_cells.tsv                               single reference cells (county, column, text)

Totals and black households are survey figures (American Community Survey
5-year data of the US Census Bureau) everywhere. White and other households
are real (survey or reference figures) where a source splits them and
estimated elsewhere, white within the bounds the survey figures set (the rule
is estimate_white); every other cell is derived from the households by the
relations the reference rows obey. See the Data section of README.md and docs/data.md. Standard library
only; the output is deterministic, and `--check` verifies that the committed
files are current.
"""

import argparse
import csv
import math
import sys
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
WIDTH = 52
RACES = ("White", "Black", "Others")
ACTIVITIES = ("T120101", "T150402", "T100201")  # socializing, volunteering, civic
PERIODS = ("2013-2017", "2008-2012")
WHITE, BLACK, OTHER = range(3)

# Hours per household by race and activity, 2013-2017 and 2008-2012: each a
# whole number of minutes (49/30 h = 98 min), for a period the sources do not
# state. The activities are American Time Use Survey activity codes.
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

# First column of each block of three; block b covers race b % 3.
HOURS, EARLIER, GROWTH, MONEY = 5, 17, 29, 41

# Where a county's households of one race come from, in one period: a
# reference figure, a survey figure or an estimate within bounds. The codes
# written to county_provenance.tsv, which the program reads, are older words.
REFERENCE, SURVEY, ESTIMATE = "published", "census", "estimate"


def race_origins(split_origin):
    """Where a county's white, black and other households of a period come
    from, given where its split into white and other comes from. All and black
    households are survey figures in every county and release: where a
    reference row gives them too it agrees with the survey to the household
    (Households checks it), so they are called survey figures there as well.
    Only the white and other-races households are reference figures or
    estimates."""
    return (split_origin, SURVEY, split_origin)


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
            # The current-period codes are spelt as first given: only socializing is upper case.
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


@dataclass(frozen=True)
class SurveyCounts:
    """One county's households in one period, by race of the householder:
    survey figures of the ACS 5-year tables B25003, B25003B, H, I and D."""

    total: int
    black: int  # black alone
    white_not_hispanic: int  # white alone, not Hispanic
    hispanic: int  # Hispanic or Latino, of any race
    asian: int  # Asian alone

    def white_bounds(self):
        """The fewest and most white-alone households these counts allow: white
        alone is the white not Hispanic plus the Hispanic householders who are
        white alone, and white, black and Asian alone exclude one another."""
        low = self.white_not_hispanic
        return low, min(low + self.hispanic, self.total - self.black - self.asian)

    def other_bounds(self):
        low, high = self.white_bounds()
        return self.total - self.black - high, self.total - self.black - low

    def hispanic_share(self):
        return self.hispanic / self.total


class Sources:
    """Everything the table is made from, keyed by stored county name in table order."""

    def __init__(self):
        self.survey = {period: {} for period in PERIODS}
        for r in read_tsv(DATA / "sources/households_by_race_b25003_102_counties.tsv"):
            self.survey[r[2]][r[0]] = SurveyCounts(*(int(x) for x in r[3:8]))
        self.names = list(self.survey["2013-2017"])
        totals = read_tsv(DATA / "sources/households_total.tsv")
        self.total_2010 = {r[0]: int(r[1]) for r in totals}  # ACS 2006-2010
        self.acs = {period: {} for period in PERIODS}
        for r in read_tsv(DATA / "sources/households_by_race_acs5_15_counties.tsv"):
            self.acs[r[1]][r[0]] = [int(x) for x in r[3:6]]
        self.given_rows = {r[0]: r for r in read_tsv(DATA / "given_rows.tsv", header=False)}
        self.given_cells = {}
        for county, col, text in read_tsv(DATA / "given_cells.tsv", header=False):
            self.given_cells.setdefault(county, {})[int(col)] = text
        if len(self.names) != 102 or list(self.survey["2008-2012"]) != self.names or [r[0] for r in totals] != self.names:
            sys.exit("source files disagree on the counties or their order")
        if any(int(r[2]) != self.survey["2013-2017"][r[0]].total for r in totals):
            sys.exit("the 2013-2017 totals of the two sources disagree")

    def real_split(self, period):
        """The households by race (white, black, other) of the counties that a
        source splits in full, and where each comes from. A reference row's
        2008-2012 households follow from its hours as given; where the survey
        splits the same county, the two agree to the household."""
        counts, origin = {}, {}
        if period == "2013-2017":
            for county, cells in self.given_cells.items():
                if all(c in cells for c in (1, 2, 3)):
                    counts[county], origin[county] = [int(cells[c]) for c in (1, 2, 3)], REFERENCE
        for county, counts_acs in self.acs[period].items():
            counts[county], origin[county] = counts_acs, SURVEY
        for county, row in self.given_rows.items():
            if period == "2013-2017":
                counts[county] = [int(x) for x in row[1:4]]
            else:
                counts[county] = [invert([row[column(EARLIER, r, a)] for a in range(3)], EARLIER_RATES[r]) for r in range(3)]
            survey = self.acs[period].get(county)
            if survey is not None and survey != counts[county]:
                sys.exit(f"{county} {period}: reference households {counts[county]} disagree with the survey figures {survey}")
            origin[county] = REFERENCE
        return {c: counts[c] for c in self.names if c in counts}, origin


@dataclass(frozen=True)
class ShareLine:
    """The white share of a county's Hispanic householders as a straight line
    in transform(its share of Hispanic householders), clamped to [0, 1]."""

    transform: object
    intercept: float
    slope: float

    def at(self, hispanic_share):
        return min(max(self.intercept + self.slope * self.transform(hispanic_share), 0), 1)

    def __call__(self, counts):
        return self.at(counts.hispanic_share())


def share_line(transform):
    """A rule for the white share of the Hispanic householders: takes the real
    (counts, white households) pairs and fits a ShareLine by least squares,
    each county weighted by its Hispanic householders (a share's sampling
    variance falls with their number)."""

    def fit(pairs):
        points = [(c.hispanic, transform(c.hispanic_share()), (white - c.white_not_hispanic) / c.hispanic) for c, white in pairs if c.hispanic]
        weights = sum(w for w, _, _ in points)
        mean_x = sum(w * x for w, x, _ in points) / weights
        mean_y = sum(w * y for w, _, y in points) / weights
        slope = sum(w * (x - mean_x) * (y - mean_y) for w, x, y in points) / sum(w * (x - mean_x) ** 2 for w, x, _ in points)
        return ShareLine(transform, mean_y - slope * mean_x, slope)

    return fit


# Chosen by leave-one-out on the real counties (docs/data.md).
WHITE_SHARE_RULE = share_line(math.sqrt)


def estimate_white(counts, share):
    """White alone: the white not Hispanic and the given share of the Hispanic
    householders, kept within the bounds."""
    low, high = counts.white_bounds()
    return low if not counts.hispanic else min(low + half_up(Fraction(share(counts)) * counts.hispanic), high)


class Households:
    """Households by race (white, black, other) for both periods, per county,
    with where each race group's count comes from and, for estimates, the
    bounds the survey figures set."""

    def __init__(self, sources):
        self.names = sources.names
        self.survey = sources.survey
        self.counts, self.origins = {}, {}
        self.shares = {}  # per period, the white share of the Hispanic householders as fitted
        for period in PERIODS:
            real, real_origin = sources.real_split(period)
            counts, origins = {}, {}
            for county, split in real.items():
                survey = self.survey[period][county]
                low, high = survey.white_bounds()
                if sum(split) != survey.total or split[BLACK] != survey.black or not low <= split[WHITE] <= high:
                    sys.exit(f"{county} {period}: households {split} disagree with the survey figures {survey}")
            # Fitted on the real counties before any estimate joins them.
            self.shares[period] = share = WHITE_SHARE_RULE([(self.survey[period][c], split[WHITE]) for c, split in real.items()])
            for county in self.names:
                survey = self.survey[period][county]
                if county in real:
                    counts[county], origins[county] = real[county], race_origins(real_origin[county])
                else:
                    white = estimate_white(survey, share)
                    counts[county] = [white, survey.black, survey.total - survey.black - white]
                    origins[county] = race_origins(ESTIMATE)
            self.counts[period], self.origins[period] = counts, origins

    def real(self, period):
        """The households of a period whose split by race is real, by county in table order."""
        return {c: n for c, n in self.counts[period].items() if ESTIMATE not in self.origins[period][c]}

    def provenance(self, county):
        """Per period and race: the origin and, for an estimate, the bounds the
        survey figures set, as display texts."""
        cells = []
        for period in PERIODS:
            survey = self.survey[period][county]
            bounds = {WHITE: survey.white_bounds(), OTHER: survey.other_bounds()}
            for race, origin in enumerate(self.origins[period][county]):
                if origin != ESTIMATE:
                    cells += [origin, "", ""]
                    continue
                low, high = bounds[race]
                if not low <= self.counts[period][county][race] <= high:
                    sys.exit(f"{county} {period}: estimate {self.counts[period][county]} outside {low}-{high}")
                cells += [origin, f"{low:,}", f"{high:,}"]
        return cells


def provenance_header():
    header = ["county"]
    for period in PERIODS:
        for race in ("white", "black", "other"):
            name = f"{race}_{period.replace('-', '_')}"
            header += [name, name + "_lowest", name + "_highest"]
    return header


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
            # No rate for a race group without households in one of the periods.
            if not (now[race] and earlier[race]):
                row[column(GROWTH, race, act)] = "NA"
            elif old:
                row[column(GROWTH, race, act)] = growth_text(hours, old)
            else:
                # A single household can round to no hours: the rate would divide by zero.
                code = ACTIVITIES[act] + "_12"
                sys.exit(
                    f"{county}: column {column(EARLIER, race, act)} ({code}), the 2008-2012 {RACES[race]} hours, "
                    f"rounds to 0 from {earlier[race]} household{'s' * (earlier[race] != 1)}: no growth rate can be worked out from it"
                )
            row[column(MONEY, race, act)] = money_text(half_up(exact * DOLLARS_PER_HOUR))
        if "NA" in row[column(GROWTH, race, 0) : column(GROWTH, race, 3)] and race != BLACK:
            sys.exit(f"{county}: no {RACES[race]} households in one period")
    return row


def build():
    """The table's rows and the provenance rows."""
    sources = Sources()
    households = Households(sources)
    table = header_rows()
    provenance = [provenance_header()]
    for county in sources.names:
        row = county_row(county, households.counts["2013-2017"][county], households.counts["2008-2012"][county])
        given = sources.given_rows.get(county)
        if given is not None:
            # The relations reproduce a reference row, money within five dollars,
            # but for the exceptions of column 5 as given.
            def off(c):
                tolerance = 5 if c >= MONEY else 0
                if c == HOURS or row[c] == given[c]:
                    return False
                return "NA" in (row[c], given[c]) or abs(number(row[c] or "0") - number(given[c] or "0")) > tolerance

            differ = [c for c in range(1, WIDTH) if off(c)]
            if differ:
                sys.exit(f"{county}: the relations disagree with reference columns {differ}")
            row = list(given)
        for col, text in sources.given_cells.get(county, {}).items():
            if number(text) != number(row[col]):
                sys.exit(f"{county}: reference cell {col} {text!r} disagrees with {row[col]!r}")
            row[col] = text
        table.append(row)
        provenance.append([county] + households.provenance(county))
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
