#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the county table's estimates against the real counts: writes
docs/data.md and docs/validation.svg.

Leave one out: each county whose households by race are real is estimated as
if it were not (the model fitted on the other real counties only) and the
estimate compared with its real count, race by race, for both periods. The
same is done for two simpler models, for comparison. Standard library only;
`--check` verifies that the committed files are current.
"""

import argparse
import math
import statistics

from make_county_table import (
    CENSUS,
    ESTIMATE,
    NA_COUNTIES,
    PUBLISHED,
    ROOT,
    Households,
    Sources,
    black_free_counties,
    estimate_split,
    fit_powers,
    read_tsv,
    write_or_check,
)

DOCS = ROOT / "docs"
RACE_NAMES = ("white", "black", "other")
PERIODS = ("2013-2017", "2008-2012")
TARGETS = {"2013-2017": (1.5, 8, 12), "2008-2012": (2, 8, 15)}
ORIGIN_WORDS = {PUBLISHED: "published row", CENSUS: "ACS count"}


def short(county):
    return county.removesuffix(" County, Illinois")


def dashed(period):
    return period.replace("-", "–")


def person_shares(persons, county):
    """White (not Hispanic), black (not Hispanic) and all other persons."""
    white, black, _, _, others, _ = persons[county]
    return [white, black, others]


def person_model(sources, persons, real, calibration):
    """The former model: person shares weighted by households per person of
    each race relative to white, the weights medians over the real counties."""
    weights = [1]
    for race in (1, 2):
        ratios = []
        for c in calibration:
            p = person_shares(persons, c)
            if real[c][race] and real[c][0]:
                ratios.append((real[c][race] / p[race]) / (real[c][0] / p[0]))
        weights.append(statistics.median(ratios))

    def split(county, total, no_black):
        scaled = [p * w for p, w in zip(person_shares(persons, county), weights)]
        black = 0 if no_black else round(total * scaled[1] / sum(scaled))
        other = round(total * scaled[2] / sum(scaled))
        return [total - black - other, black, other]

    return split


def leave_one_out(sources, persons, period, real):
    """For each real county: its real counts, and the estimates of the model,
    of census shares alone and of the former model, fitted without it."""
    estimated = [c for c in sources.names if c not in real]
    results = {}
    for county in real:
        calibration = [c for c in real if c != county]
        if period == "2013-2017":
            total, no_black = sources.total[county], False
        else:
            total = sources.earlier_total(county)
            others = {c: real[c] for c in calibration}
            no_black = county in black_free_counties(sources, others, estimated + [county])
        powers = fit_powers(sources, real, calibration)
        results[county] = {
            "real": real[county],
            "model": estimate_split(sources, county, total, powers, no_black),
            "census": estimate_split(sources, county, total, [None, 1, 1], no_black),
            "former": person_model(sources, persons, real, calibration)(county, total, no_black),
        }
    return results


def error(estimate, real):
    return abs(estimate - real) / real * 100


def medians(results, key):
    return [statistics.median(error(r[key][i], r["real"][i]) for r in results.values() if r["real"][i]) for i in range(3)]


def svg_plot(validation):
    """Estimate against real count on log scales, one mark per county and race."""
    size, margin, gap = 360, 56, 40
    width, height = 2 * size + 2 * margin + gap, size + 2 * margin
    low, high = 0, 7  # 10^0 to 10^7 households
    colours = ("#1b6ca8", "#b3261e", "#2e7d32")
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
    ]
    for p, period in enumerate(PERIODS):
        left = margin + p * (size + gap)

        def x(v, left=left):
            return left + (math.log10(max(v, 1)) - low) / (high - low) * size

        def y(v):
            return margin + size - (math.log10(max(v, 1)) - low) / (high - low) * size

        out.append(f'<rect x="{left}" y="{margin}" width="{size}" height="{size}" fill="none" stroke="#444"/>')
        for k in range(low, high + 1):
            label = "1" if k == 0 else f"10{''.join('⁰¹²³⁴⁵⁶⁷'[int(d)] for d in str(k))}"
            out.append(f'<line x1="{x(10**k):.1f}" y1="{margin}" x2="{x(10**k):.1f}" y2="{margin + size}" stroke="#ddd"/>')
            out.append(f'<line x1="{left}" y1="{y(10**k):.1f}" x2="{left + size}" y2="{y(10**k):.1f}" stroke="#ddd"/>')
            out.append(f'<text x="{x(10**k):.1f}" y="{margin + size + 16}" text-anchor="middle">{label}</text>')
            out.append(f'<text x="{left - 6}" y="{y(10**k) + 4:.1f}" text-anchor="end">{label}</text>')
        out.append(
            f'<line x1="{x(1):.1f}" y1="{y(1):.1f}" x2="{x(10**high):.1f}" y2="{y(10**high):.1f}" stroke="#888" stroke-dasharray="4 3"/>'
        )
        out.append(f'<text x="{left + size / 2}" y="{margin - 12}" text-anchor="middle" font-weight="bold">{period}</text>')
        out.append(f'<text x="{left + size / 2}" y="{margin + size + 36}" text-anchor="middle">real households</text>')
        out.append(
            f'<text transform="translate({left - 40},{margin + size / 2}) rotate(-90)" text-anchor="middle">'
            "estimated households (left out)</text>"
        )
        for result in validation[period].values():
            for race in range(3):
                if not result["real"][race]:
                    continue  # no place on a log scale
                rx, ry = x(result["real"][race]), y(result["model"][race])
                colour = colours[race]
                if race == 0:
                    out.append(f'<circle cx="{rx:.1f}" cy="{ry:.1f}" r="3.5" fill="none" stroke="{colour}" stroke-width="1.5"/>')
                elif race == 1:
                    out.append(f'<rect x="{rx - 3:.1f}" y="{ry - 3:.1f}" width="6" height="6" fill="{colour}"/>')
                else:
                    out.append(f'<path d="M{rx:.1f},{ry - 4:.1f} l4,7 h-8 z" fill="none" stroke="{colour}" stroke-width="1.5"/>')
    for race, name in enumerate(RACE_NAMES):
        out.append(f'<text x="{margin + 10 + race * 90}" y="{margin + 18}" fill="{colours[race]}">{"○■△"[race]} {name}</text>')
    out.append("</svg>\n")
    return "\n".join(out)


def table_row(cells):
    return "| " + " | ".join(str(c) for c in cells) + " |"


def report(sources, households, validation):
    now, now_origin = households.now, households.now_origin
    earlier, earlier_origin = households.earlier, households.earlier_origin
    real_now, real_earlier = households.real("2013-2017"), households.real("2008-2012")
    black_free = sorted(households.black_free, key=sources.names.index)
    powers = households.powers
    share = sum(sources.total[c] for c in real_now) / sum(sources.total.values()) * 100
    total_errors = [error(sources.earlier_total(c), sum(earlier[c])) for c in real_earlier]

    lines = [
        "# The county figures: what is real, what is estimated, and how far off",
        "",
        "Written by `tools/validate_estimates.py` from the sources in `data/sources/`; do not edit by hand.",
        "",
        "## Real counts",
        "",
        f"Households by race of the householder are real for {len(real_now)} counties in 2013–2017 "
        f"({share:.0f} % of the state's households) and for {len(real_earlier)} in 2008–2012:",
        "",
        table_row(["county", "2013–2017", "2008–2012"]),
        table_row(["---", "---", "---"]),
    ]
    for c in sources.names:
        if c in real_now or c in real_earlier:
            lines.append(table_row([short(c), ORIGIN_WORDS.get(now_origin[c], ESTIMATE), ORIGIN_WORDS.get(earlier_origin[c], ESTIMATE)]))
    lines += [
        "",
        "A published row's 2008–2012 households follow, uniquely, from its stored 2008–2012 hours. "
        "The 2013–2017 totals of all 102 counties are real; so is every 2006–2010 total.",
        "",
        "## The estimates",
        "",
        "For every other county and period the split by race is estimated:",
        "",
        "- **Black and other households** = total × (the county's share of such households in the 2010 Census) "
        "raised to a power fitted on the real counties of that period (least squares on the logarithms, through "
        "the origin); **white households** are the rest, so the three add up to the total. Fitted powers: "
        + "; ".join(f"{dashed(p)}: black {powers[p][1]:.4f}, other {powers[p][2]:.4f}" for p in PERIODS)
        + ". A power near 1 keeps the Census share; above 1 it shrinks small shares.",
        "- **Totals.** 2013–2017: real. 2008–2012: interpolated two sevenths of the way from the 2006–2010 total "
        "to the 2013–2017 total (the three surveys centre on 2008, 2010 and 2015); over the "
        f"{len(real_earlier)} real counties this is off by a median {statistics.median(total_errors):.1f} % "
        f"(largest {max(total_errors):.1f} %).",
        f"- **No black households in 2008–2012** ({NA_COUNTIES} counties, whose black growth rates read \"NA\"): "
        "Calhoun, as published, and the estimated counties with the lowest share of black households in the "
        "2010 Census: " + ", ".join(short(c) for c in black_free if c not in sources.given_rows) + ".",
        "- **Prisons.** The model starts from households, not persons, so prison inmates (counted as persons, "
        "not households) do not inflate it: Brown's 2010 Census count is "
        f"{sources.census['Brown County, Illinois'][1]} black households against its 1,446 black persons.",
        "",
        "Why this model: the 2010 Census is a full count of the same race groups in every county, taken within "
        "2008–2012; the fitted power corrects its share where the surveys systematically differ. Person shares "
        "(the former model below) did worse for every race; blends of person and Census shares, tried while "
        "choosing the model, did no better than Census shares alone.",
        "",
        "## Leave-one-out validation",
        "",
        "Each real county is estimated as if it were not real: the powers (and, for the former model, its "
        "weights) are fitted without it, its 2008–2012 total is interpolated, and the estimate is compared with "
        "the real count. Median absolute error in per cent, over the real counties with a non-zero count:",
        "",
        table_row(["period", "race", "this model", "2010 Census shares alone", "former model (person shares)", "target", ""]),
        table_row(["---", "---", "---:", "---:", "---:", "---:", "---"]),
    ]
    verdicts = []
    census_medians, medians_by = {}, {}
    for period in PERIODS:
        model, census, former = (medians(validation[period], k) for k in ("model", "census", "former"))
        census_medians[period], medians_by[period] = census, model
        for race in range(3):
            target = TARGETS[period][race]
            met = model[race] <= target
            verdicts.append((period, race, model[race], target, met))
            lines.append(
                table_row(
                    [dashed(period), RACE_NAMES[race], f"{model[race]:.1f}", f"{census[race]:.1f}", f"{former[race]:.1f}", f"≤ {target}", "met" if met else "**not met**"]
                )
            )
    missed = [v for v in verdicts if not v[4]]
    lines.append("")
    if missed:
        both = [c for c in real_now if c in real_earlier]
        floor = noise_floor(now, earlier, both)
        lines += [
            "Not met: "
            + "; ".join(f"{RACE_NAMES[r]} households {dashed(p)}, {m:.1f} % against {t} %" for p, r, m, t, _ in missed)
            + ". Why: the real counts are survey estimates of small groups, and their sampling noise is as large as "
            "the target. Knowing a county's own real 2008–2012 shares and applying them to its 2013–2017 total "
            f"predicts its 2013–2017 counts only to a median {floor[1]:.1f} % for black and {floor[2]:.1f} % for other "
            f"households (over the {len(both)} counties real in both periods): five years of change plus the noise of two surveys. "
            + " ".join(
                f"Census shares alone give {census_medians[p][r]:.1f} % for {RACE_NAMES[r]} households {dashed(p)}; "
                "the fitted power, which helps elsewhere (see the table), is kept as one rule for every county and "
                "period rather than chosen cell by cell on the validation itself."
                for p, r, *_ in missed
                if census_medians[p][r] < medians_by[p][r]
            ),
            "",
        ]
    lines += [
        "![Estimate against real count, one mark per county and race, both periods, log scales](validation.svg)",
        "",
        "## Per county",
        "",
        "Real count, leave-one-out estimate, and the error in per cent (\"–\" where the real count is 0).",
        "",
        table_row(["county", "period", "white real", "estimate", "error", "black real", "estimate", "error", "other real", "estimate", "error"]),
        table_row(["---", "---"] + ["---:"] * 9),
    ]
    for period in PERIODS:
        for county, r in validation[period].items():
            cells = [short(county), dashed(period)]
            for race in range(3):
                real, est = r["real"][race], r["model"][race]
                cells += [real, est, f"{error(est, real):.1f}" if real else "–"]
            lines.append(table_row(cells))
    return "\n".join(lines) + "\n"


def noise_floor(now, earlier, counties):
    """How well a county's own real 2008-2012 shares predict its real 2013-2017 counts."""
    floor = []
    for race in range(3):
        errs = [error(earlier[c][race] / sum(earlier[c]) * sum(now[c]), now[c][race]) for c in counties if now[c][race]]
        floor.append(statistics.median(errs))
    return floor


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed files differ from what would be written")
    args = parser.parse_args()
    sources = Sources()
    persons = {r[0]: [int(x) for x in r[1:]] for r in read_tsv(ROOT / "data/sources/persons_by_race_2013_2017.tsv")}
    households = Households(sources)
    validation = {period: leave_one_out(sources, persons, period, households.real(period)) for period in PERIODS}
    outputs = {DOCS / "data.md": report(sources, households, validation), DOCS / "validation.svg": svg_plot(validation)}
    write_or_check(outputs, args.check, "tools/validate_estimates.py")


if __name__ == "__main__":
    main()
