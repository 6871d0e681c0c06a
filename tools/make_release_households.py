#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/release_households.tsv: every county's households by race of
the householder (all, white, black, other races) in the nine ACS 5-year
releases, each race group with where it comes from and, for an estimate,
the bounds the survey figures set. The program embeds it at build time.

Input: data/sources/households_by_release.tsv (tools/make_acs_releases.py)
and, for the table's two periods, what tools/make_county_table.py makes of
its sources.

- All and black households are survey figures in every release, the
  reference rows' included (race_origins in make_county_table.py).
- In 2008-2012 and 2013-2017 the white and other households are the table's
  own: survey or reference figures where a source splits the county, its
  estimates within bounds elsewhere.
- In the other seven releases no source splits white from other races, so
  both are estimates within bounds: white = white alone not Hispanic + s x
  Hispanic householders, kept within [white not Hispanic, white not Hispanic
  + Hispanic] and within the households that are not black, other = the rest.
  The share s is the table's rule (a line in the square root of the
  county's Hispanic share) fitted on the real counties of both periods
  together, as no release of its own has any. The releases have no Asian
  count, so their upper bound is a little looser than the table's.

Standard library only; `--check` verifies that the committed file is current.
"""

import argparse
import sys

from make_county_table import (
    BLACK,
    DATA,
    ESTIMATE,
    OTHER,
    PERIODS,
    REFERENCE,
    SURVEY,
    WHITE,
    WHITE_SHARE_RULE,
    Households,
    Sources,
    SurveyCounts,
    estimate_white,
    race_origins,
    read_tsv,
    write_or_check,
)

SOURCE = DATA / "sources/households_by_release.tsv"
OUTPUT = DATA / "release_households.tsv"
RELEASES = tuple(f"{year - 4}-{year}" for year in range(2009, 2018))
ORIGIN_WORDS = {REFERENCE: "reference", SURVEY: "survey", ESTIMATE: "estimate"}
HEADER = ["county", "release", "all", "white_not_hispanic", "hispanic", "black", "black_origin"] + [
    f"{race}{part}" for race in ("white", "other") for part in ("", "_origin", "_lowest", "_highest")
]


def release_counts():
    """The survey figures of every release, by county and release."""
    counts = {}
    for county, _, release, *figures in read_tsv(SOURCE):
        all_, black, white_not_hispanic, hispanic = (int(x) for x in figures)
        counts[county, release] = SurveyCounts(all_, black, white_not_hispanic, hispanic, 0)
    return counts


def pooled_pairs(households, leave_out=None):
    """The real counties of both periods as (survey counts, white households)."""
    return [
        (households.survey[period][county], split[WHITE])
        for period in PERIODS
        for county, split in households.real(period).items()
        if county != leave_out
    ]


def release_share_rule(households):
    """The white share of the Hispanic householders for releases without a real split."""
    return WHITE_SHARE_RULE(pooled_pairs(households))


def estimate(counts, share):
    """White and other households of a release as an estimate within bounds."""
    white = estimate_white(counts, share)
    return white, counts.total - counts.black - white


def build():
    sources = Sources()
    households = Households(sources)
    counts = release_counts()
    if len(counts) != len(sources.names) * len(RELEASES) or {c for c, _ in counts} != set(sources.names):
        sys.exit(f"{SOURCE}: not every county of the table in every release")
    share = release_share_rule(households)
    lines = [HEADER]
    for county in sources.names:
        for release in RELEASES:
            survey = counts[county, release]
            if release in PERIODS:
                table = sources.survey[release][county]
                if (table.total, table.black, table.white_not_hispanic, table.hispanic) != (survey.total, survey.black, survey.white_not_hispanic, survey.hispanic):
                    sys.exit(f"{county} {release}: the release's survey figures are not the table's source")
                split, origins = households.counts[release][county], households.origins[release][county]
                white_bounds, other_bounds = table.white_bounds(), table.other_bounds()
            else:
                split = [0, survey.black, 0]
                split[WHITE], split[OTHER] = estimate(survey, share)
                origins = race_origins(ESTIMATE)
                white_bounds, other_bounds = survey.white_bounds(), survey.other_bounds()
            cells = [county, release, str(survey.total), str(survey.white_not_hispanic), str(survey.hispanic)]
            cells += [str(split[BLACK]), ORIGIN_WORDS[origins[BLACK]]]
            for race, bounds in ((WHITE, white_bounds), (OTHER, other_bounds)):
                low, high = bounds if origins[race] == ESTIMATE else (split[race], split[race])
                if not low <= split[race] <= high:
                    sys.exit(f"{county} {release}: {split[race]} households outside {low}-{high}")
                cells += [str(split[race]), ORIGIN_WORDS[origins[race]], str(low), str(high)]
            lines.append(cells)
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed file differs from what would be written")
    args = parser.parse_args()
    text = "".join("\t".join(line) + "\n" for line in build())
    write_or_check({OUTPUT: text}, args.check, "tools/make_release_households.py")


if __name__ == "__main__":
    main()
