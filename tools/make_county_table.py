#!/usr/bin/env python3
"""Writes data/county_table.tsv, the table built into Veltrane.

Inputs, all in data/:
  sources/households_total.tsv         real household totals, 2006-2010 and 2013-2017
  sources/persons_by_race_2013_2017.tsv persons by race, 2013-2017
  given_rows.tsv                        published county rows, kept exactly as they stand
  given_cells.tsv                       single published cells (county, column, text)

Every other cell is derived from the household counts with the relations the
published rows obey; the race split and the earlier period are estimates (see
the Data section of README.md). Standard library only; the output is
deterministic, and `--check` verifies that the committed table is up to date.
"""

import argparse
import csv
import math
import statistics
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
WIDTH = 52
RACES = ("White", "Black", "Others")
ACTIVITIES = ("T120101", "T150402", "T100201")  # socializing, volunteering, civic

# Hours per household in 2013-2017, by race and activity.
RATES = (
    (Fraction(49, 30), Fraction(11, 3), Fraction(19, 30)),
    (Fraction(9, 5), Fraction(9, 4), Fraction(227, 60)),
    (Fraction(19, 10), Fraction(59, 30), Fraction(0)),
)
DOLLARS_PER_HOUR = Fraction(33, 4)
NA_COUNTIES = 26  # counties without black households in the earlier period

# First column of each block of three; block b covers race b % 3.
HOURS, EARLIER, GROWTH, MONEY = 5, 17, 29, 41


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


def estimate_weights(given_counts, persons):
    """Households per person of black and other householders, relative to white.

    The median of the ratios over the published counties: household shares are
    person shares times these weights, renormalised.
    """
    weights = [Fraction(1)]
    for race in (1, 2):
        ratios = []
        for county, counts in given_counts.items():
            p = persons[county]
            if p[race] and counts[0]:
                ratios.append(Fraction(counts[race], p[race]) / Fraction(counts[0], p[0]))
        weights.append(Fraction(statistics.median(ratios)))
    return weights


def split_households(total, persons, weights, white=None):
    """White, black, other households summing exactly to total."""
    scaled = [persons[r] * weights[r] for r in range(3)]
    if white is None:
        white = half_up(total * scaled[0] / sum(scaled))
        black = half_up(total * scaled[1] / sum(scaled))
    else:
        rest = total - white
        black = half_up(rest * scaled[1] / (scaled[1] + scaled[2]))
    return [white, black, total - white - black]


def build():
    totals = {r[0]: (int(r[1]), int(r[2])) for r in read_tsv(DATA / "sources/households_total.tsv")}
    persons = {r[0]: tuple(int(x) for x in r[1:4]) for r in read_tsv(DATA / "sources/persons_by_race_2013_2017.tsv")}
    names = list(totals)
    if names != list(persons) or len(names) != 102:
        sys.exit("source files disagree on the counties or their order")

    given_rows = {r[0]: r for r in read_tsv(DATA / "given_rows.tsv", header=False)}
    given_cells = {}
    for county, col, text in read_tsv(DATA / "given_cells.tsv", header=False):
        given_cells.setdefault(county, {})[int(col)] = text

    # Household counts: published where known, estimated elsewhere.
    given_counts = {c: [int(x) for x in r[1:4]] for c, r in given_rows.items()}
    for county, cells in given_cells.items():
        if all(c in cells for c in (1, 2, 3)):
            given_counts[county] = [int(cells[c]) for c in (1, 2, 3)]
    weights = estimate_weights(given_counts, persons)

    counts = {}
    for county in names:
        total = totals[county][1]
        if county in given_counts:
            counts[county] = given_counts[county]
        else:
            white = None
            hours = given_cells.get(county, {}).get(HOURS)
            if hours is not None:  # a published white socializing figure fixes the white count
                target = number(hours)
                white = next(n for n in range(total + 1) if half_up(n * RATES[0][0]) == target)
            counts[county] = split_households(total, persons[county], weights, white)
        if sum(counts[county]) != total:
            sys.exit(f"{county}: households do not add up to {total}")

    # Earlier period: the 2006-2010 total split by this period's shares.
    black_free = {c for c, r in given_rows.items() if r[column(EARLIER, 1, 0)] == "0"}
    ranked = sorted((c for c in names if c not in given_rows), key=lambda c: counts[c][1])
    black_free.update(ranked[: NA_COUNTIES - len(black_free)])

    def earlier_households(county):
        old_total, total = totals[county]
        out = [half_up(Fraction(old_total * n, total)) for n in counts[county]]
        if county in black_free:
            out[1] = 0
        return out

    earlier_rates = []
    for race in range(3):
        households = sum(earlier_households(c)[race] for c in given_rows)
        earlier_rates.append(
            tuple(
                Fraction(sum(int(given_rows[c][column(EARLIER, race, a)]) for c in given_rows), households)
                for a in range(3)
            )
        )

    table = header_rows()
    for county in names:
        if county in given_rows:
            table.append(list(given_rows[county]))
            continue
        row = [""] * WIDTH
        row[0] = county
        before = earlier_households(county)
        for race in range(3):
            row[1 + race] = str(counts[county][race])
            for act in range(3):
                exact = counts[county][race] * RATES[race][act]
                hours = half_up(exact)
                old = half_up(before[race] * earlier_rates[race][act])
                row[column(HOURS, race, act)] = str(hours)
                row[column(EARLIER, race, act)] = str(old)
                row[column(GROWTH, race, act)] = growth_text(hours, old)
                row[column(MONEY, race, act)] = money_text(half_up(exact * DOLLARS_PER_HOUR))
        for col, text in given_cells.get(county, {}).items():
            if number(text) != number(row[col]):
                sys.exit(f"{county}: published cell {col} {text!r} disagrees with {row[col]!r}")
            row[col] = text
        table.append(row)
    return table


def render(table):
    return "".join("\t".join(row) + "\n" for row in table)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DATA / "county_table.tsv")
    parser.add_argument("--check", action="store_true", help="fail if --out differs from what would be written")
    args = parser.parse_args()
    text = render(build())
    if args.check:
        current = args.out.read_text(encoding="ascii") if args.out.exists() else ""
        if current != text:
            sys.exit(f"{args.out} is out of date: run tools/make_county_table.py")
        print(f"{args.out} is up to date")
        return
    args.out.write_text(text, encoding="ascii")


if __name__ == "__main__":
    main()
