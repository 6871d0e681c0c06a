#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the county table's estimates against the real counts: writes
docs/data.md and docs/validation.svg.

Real counts are survey figures (ACS 5-year data) and reference figures (the
rows given with the program); what the table estimates are estimates within
bounds; hours, growth rates and money values are derived. docs/data.md says
what each is in these words.

Leave one out: each county whose white and other households are real is
estimated as if they were not (the rule fitted on the other real counties
only) and the estimate compared with its real count, for both periods. The
same is done for other rules that were candidates and for the former model,
which estimated every race group from 2010 Census shares. Standard library
only; `--check` verifies that the committed files are current.
"""

import argparse
import math
import statistics
import sys
from fractions import Fraction

from make_county_table import (
    ACTIVITIES,
    BLACK,
    DOLLARS_PER_HOUR,
    EARLIER_RATES,
    ESTIMATE,
    GROWTH,
    HOURS,
    OTHER,
    PERIODS,
    RATES,
    REFERENCE,
    ROOT,
    SURVEY,
    WHITE,
    WHITE_SHARE_RULE,
    Households,
    Sources,
    column,
    estimate_white,
    half_up,
    number,
    read_tsv,
    share_line,
    write_or_check,
)

DOCS = ROOT / "docs"
# Median absolute error in per cent over the real counties: white, other.
TARGETS = (0.5, 10)
ORIGIN_WORDS = {REFERENCE: "reference figure", SURVEY: "survey figure", ESTIMATE: "estimate within bounds"}
RACE_NAMES = ("white", "black", "other races")
# The activities of the table's column codes, in the American Time Use Survey's activity lexicon.
ACTIVITY_NAMES = ("socializing", "volunteering", "civic obligations")
LEXICON = (
    ("T120101", "Socializing and communicating with others", "12 Socializing, relaxing, and leisure"),
    ("t150402", "Serving at volunteer events & cultural activities", "15 Volunteer activities"),
    ("t100201", "Civic obligations & participation", "10 Government services and civic obligations"),
)


def short(county):
    return county.removesuffix(" County, Illinois")


def dashed(period):
    return period.replace("-", "–")


def pooled_share(pairs):
    share = sum(white - c.white_not_hispanic for c, white in pairs) / sum(c.hispanic for c, _ in pairs)
    return lambda counts: share


def median_share(pairs):
    share = statistics.median((white - c.white_not_hispanic) / c.hispanic for c, white in pairs if c.hispanic)
    return lambda counts: share


# The rules tried for the white share of the Hispanic householders, the chosen one among them.
CANDIDATES = (
    ("one share, pooled over the real counties", pooled_share),
    ("one share, the real counties' median", median_share),
    ("a line in the Hispanic share h", share_line(lambda h: h)),
    ("a line in √h", WHITE_SHARE_RULE),
    ("a line in ln h", share_line(math.log)),
)


def chosen_rule_name():
    return next(name for name, rule in CANDIDATES if rule is WHITE_SHARE_RULE)


def leave_one_out(households, period, rule):
    """Each real county's white, black and other households as the rule,
    fitted without it, estimates them."""
    real, survey = households.real(period), households.survey[period]
    estimates = {}
    for county in real:
        share = rule([(survey[c], real[c][WHITE]) for c in real if c != county])
        white = estimate_white(survey[county], share)
        estimates[county] = [white, survey[county].black, survey[county].total - survey[county].black - white]
    return estimates


class FormerModel:
    """The model the table used before the black households and totals of every
    county were known: black and other households = total x (the county's 2010
    Census share) ** a power fitted on the real counties, white the rest; the
    2008-2012 total interpolated between the 2006-2010 and 2013-2017 totals;
    no black households in 2008-2012 in the 26 counties with none known or the
    lowest 2010 Census share."""

    NA_COUNTIES = 26
    # 2006-2010, 2008-2012 and 2013-2017 centre on 2008, 2010 and 2015.
    EARLIER_TOTAL_STEP = Fraction(2, 7)

    def __init__(self, sources):
        self.sources = sources
        self.census_2010 = {r[0]: [int(x) for x in r[2:5]] for r in read_tsv(ROOT / "data/sources/households_by_race_census_2010.tsv")}

    def share(self, county, race):
        households = self.census_2010[county]
        return households[race] / sum(households)

    def total(self, county, period):
        now = self.sources.survey["2013-2017"][county].total
        if period == "2013-2017":
            return now
        before = self.sources.total_2010[county]
        return half_up(before + self.EARLIER_TOTAL_STEP * (now - before))

    def powers(self, real, counties):
        """Least squares on the logarithms, through the origin."""
        powers = [None]
        for race in (BLACK, OTHER):
            pairs = [(math.log(self.share(c, race)), math.log(real[c][race] / sum(real[c]))) for c in counties if real[c][race] and self.share(c, race)]
            powers.append(sum(x * y for x, y in pairs) / sum(x * x for x, _ in pairs))
        return powers

    def black_free(self, real, estimated):
        free = [c for c, counts in real.items() if counts[BLACK] == 0]
        ranked = sorted(estimated, key=lambda c: self.share(c, BLACK))
        return set(free + ranked[: self.NA_COUNTIES - len(free)])

    def split(self, county, period, powers, no_black):
        total = self.total(county, period)
        black = 0 if no_black else half_up(Fraction(total) * Fraction(self.share(county, BLACK) ** powers[BLACK]))
        other = half_up(Fraction(total) * Fraction(self.share(county, OTHER) ** powers[OTHER]))
        return [total - black - other, black, other]

    def no_black(self, county, period, real, estimated):
        return period == "2008-2012" and county in self.black_free(real, estimated)

    def leave_one_out(self, households, period):
        real = households.real(period)
        estimated = [c for c in self.sources.names if c not in real]
        estimates = {}
        for county in real:
            others = {c: real[c] for c in real if c != county}
            no_black = self.no_black(county, period, others, estimated + [county])
            estimates[county] = self.split(county, period, self.powers(real, others), no_black)
        return estimates

    def estimates(self, households, period):
        """What the table showed for the counties without a real split."""
        real = households.real(period)
        estimated = [c for c in self.sources.names if c not in real]
        powers = self.powers(real, real)
        return {c: self.split(c, period, powers, self.no_black(c, period, real, estimated)) for c in estimated}


def error(estimate, real):
    return abs(estimate - real) / real * 100


def median_errors(estimates, real):
    """Median absolute error in per cent per race, over the counties with a non-zero real count."""
    return [statistics.median(error(estimates[c][race], real[c][race]) for c in estimates if real[c][race]) for race in range(3)]


def svg_plot(households, validation, former):
    """Estimate against real count on log scales, one mark per county and race
    (white, other), both periods; the former model's in grey."""
    size, margin, gap = 360, 56, 40
    width, height = 2 * size + 2 * margin + gap, size + 2 * margin
    low, high = 0, 7  # 1 to 10^7 households
    colours = {WHITE: "#1b6ca8", OTHER: "#2e7d32"}
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
    ]

    def mark(race, cx, cy, colour):
        if race == WHITE:
            return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="3.5" fill="none" stroke="{colour}" stroke-width="1.5"/>'
        return f'<path d="M{cx:.1f},{cy - 4:.1f} l4,7 h-8 z" fill="none" stroke="{colour}" stroke-width="1.5"/>'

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
            f'<line x1="{x(10**low):.1f}" y1="{y(10**low):.1f}" x2="{x(10**high):.1f}" y2="{y(10**high):.1f}" stroke="#888" stroke-dasharray="4 3"/>'
        )
        out.append(f'<text x="{left + size / 2}" y="{margin - 12}" text-anchor="middle" font-weight="bold">{dashed(period)}</text>')
        out.append(f'<text x="{left + size / 2}" y="{margin + size + 36}" text-anchor="middle">real households</text>')
        out.append(
            f'<text transform="translate({left - 40},{margin + size / 2}) rotate(-90)" text-anchor="middle">'
            "estimated households (left out)</text>"
        )
        real = households.real(period)
        for estimates, colour in ((former[period], None), (validation[period], "model")):
            for county, estimate in estimates.items():
                for race in (WHITE, OTHER):
                    out.append(mark(race, x(real[county][race]), y(estimate[race]), colours[race] if colour else "#bbb"))
    legend = ((WHITE, colours[WHITE], "white"), (OTHER, colours[OTHER], "other races"), (OTHER, "#bbb", "former model"))
    for i, (race, colour, name) in enumerate(legend):
        cx = margin + 14 + i * 100
        out.append(mark(race, cx, margin + 14, colour))
        out.append(f'<text x="{cx + 9}" y="{margin + 18}">{name}</text>')
    out.append("</svg>\n")
    return "\n".join(out)


def table_row(cells):
    return "| " + " | ".join(str(c) for c in cells) + " |"


def percent(part, whole):
    return f"{part / whole * 100:.0f} %"


def reference_checks(sources):
    """Which reference figures a survey figure of the same county checks, as
    words; stops if a cell disagrees (Sources.real_split checks the rows)."""
    both = [c for c in sources.given_rows if all(c in sources.acs[p] for p in PERIODS)]
    checked = [" and ".join(f"{short(c)}'s" for c in both) + " white, black and other households in both periods"]
    for county, cells in sources.given_cells.items():
        survey = sources.acs["2013-2017"].get(county)
        for col, text in cells.items():
            race, activity = divmod(col - HOURS, 4)
            if survey is None or not 0 <= race < 3 or activity == 3:
                continue
            if half_up(survey[race] * RATES[race][activity]) != number(text):
                sys.exit(f"{county}: the hours given, {text!r}, disagree with the survey figures")
            checked.append(
                f"{short(county)}'s {RACE_NAMES[race]} households of 2013–2017 ({survey[race]:,}), which give its "
                f"{RACE_NAMES[race]} {ACTIVITY_NAMES[activity]} hours as given, \"{text}\""
            )
    return ", and ".join(checked)


def minutes(rate):
    """A rate in hours per household as whole minutes; stops if it is not whole."""
    value = rate * 60
    if value.denominator != 1:
        sys.exit(f"a rate of {rate} hours per household is not a whole number of minutes")
    return value.numerator


def derived_section(households):
    """The hours, growth rates and money values: how each is worked out and from what."""
    table = read_tsv(ROOT / "data/county_table.tsv", header=False)[2:]
    civic = column(GROWTH, OTHER, 2)
    stored = {number(row[civic]): row[civic].replace("-", "−") for row in table}

    def where(value):
        """"−0.14 (Calhoun, Hamilton and Mason)"."""
        counties = [short(row[0]) for row in table if number(row[civic]) == value]
        named = counties[0] if len(counties) == 1 else ", ".join(counties[:-1]) + " and " + counties[-1]
        return f"{stored[value]} ({named})"

    lines = [
        "## Derived figures: hours, growth rates and money",
        "",
        "The hours, growth rates and money values are worked out from the households, not counted. A race group's "
        "figures follow from that group's households: survey figures for the black households everywhere, survey or "
        "reference figures for white and other households in the counties listed above, and estimates within bounds "
        "for white and other households elsewhere (so the figures of an estimate are derived from an estimate).",
        "",
        "**What an hour figure is.** The table's column codes are activity codes of the American Time Use Survey "
        "(ATUS) of the US Bureau of Labor Statistics, from its activity lexicon: "
        + "; ".join(f"{code} \"{name}\" (category {category})" for code, name, category in LEXICON)
        + ". An hour figure is the households × a fixed number of minutes per household for the race group and "
        "activity, rounded half up to whole hours: 2013–2017 households for the hours of columns 5–15, 2008–2012 "
        "households for the second set, columns 17–27. Every rate is a whole number of minutes, the form in which "
        "that survey reports average time. The rates are per household, for a period the source does not state; "
        "no period is claimed for the hours.",
        "",
        table_row(["minutes per household", "period"] + [f"{n} ({code})" for n, (code, _, _) in zip(ACTIVITY_NAMES, LEXICON)]),
        table_row(["---", "---", "---:", "---:", "---:"]),
    ]
    for period, rates in zip(PERIODS, (RATES, EARLIER_RATES)):
        for race, name in enumerate(RACE_NAMES):
            lines.append(table_row([name, dashed(period)] + [minutes(r) for r in rates[race]]))
    dollars = f"${float(DOLLARS_PER_HOUR):.2f}"
    lines += [
        "",
        "**Growth rates**, columns 29–39: ln(hours 2013–2017 ÷ hours 2008–2012) ÷ 5, the annual compound growth "
        "rate (ACGR) over the five years between the periods as a continuous rate, shown as a fraction to two "
        "decimals (−0.02 is about −2 % a year). \"NA\" stands in all three columns of a race group with no "
        "households in one of the two periods: the black households of the counties listed above.",
        "",
        f"**Other races, civic obligations (column {civic})** is not a growth rate. Their 2013–2017 rate is 0 "
        "minutes, so their 2013–2017 hours are 0 in every county, and the stored figure is ln(1 ÷ the 2008–2012 "
        f"hours) ÷ 5, from {where(min(stored))} to {where(max(stored))}: it only shows the fall to "
        "none.",
        "",
        f"**Money values**, columns 41–51: the unrounded 2013–2017 hours × {dollars}, rounded to whole dollars "
        "(the reference rows' money values lie within five dollars of this). The 2008–2012 hours have no money values.",
        "",
    ]
    lines += growth_parts_section(table, households)
    return lines


def growth_parts_section(table, households):
    """A growth rate taken apart: the households' own change and the fixed minutes' change."""
    years = 5

    def minutes_part(race, activity):
        now, before = minutes(RATES[race][activity]), minutes(EARLIER_RATES[race][activity])
        return math.log(now / before) / years if now else None

    # Where the rate is not the parts' sum: no minutes now, or hours now below the one hour the rate counts.
    apart, fewest = {}, None
    for row in table:
        county = row[0]
        for race in range(3):
            now, before = int(row[1 + race]), households.counts["2008-2012"][county][race]
            if not (now and before):
                continue  # "NA"
            for activity in range(3):
                hours = now * RATES[race][activity]
                if minutes_part(race, activity) is None or hours < 1:
                    apart.setdefault(column(GROWTH, race, activity), []).append(short(county))
                elif fewest is None or hours < fewest[0]:
                    fewest = (hours, short(county), race, activity)
    peoria = next(row for row in table if row[0] == "Peoria County, Illinois")
    before, now = households.counts["2008-2012"][peoria[0]][BLACK], int(peoria[1 + BLACK])
    own, fixed = math.log(now / before) / years, minutes_part(BLACK, 2)
    stored = peoria[column(GROWTH, BLACK, 2)]
    lines = [
        "**What a growth rate is made of.** The hours are households × fixed minutes per household, so a race "
        "group's growth rate, ln(hours 2013–2017 ÷ hours 2008–2012) ÷ 5, is the sum of two parts: the group's own "
        "change of households, ln(households 2013–2017 ÷ households 2008–2012) ÷ 5, and the change of the fixed "
        "minutes, ln(minutes 2013–2017 ÷ minutes 2008–2012) ÷ 5, which is the same in every county. Where the "
        "minutes' part is large it is most of the rate, and the rate says nothing of time use beyond it; money "
        "values are the hours at a fixed wage, so they grow as the hours do. The minutes' part, a year:",
        "",
        table_row(["minutes' part of the rate", *ACTIVITY_NAMES]),
        table_row(["---", "---:", "---:", "---:"]),
    ]
    for race, name in enumerate(RACE_NAMES):
        parts = [minutes_part(race, activity) for activity in range(3)]
        lines.append(table_row([name] + [f"{part:.4f}".replace("-", "−") if part is not None else "none (0 minutes now)" for part in parts]))
    rest = [
        f"column {c} ({RACE_NAMES[(c - GROWTH) // 4]}, {ACTIVITY_NAMES[(c - GROWTH) % 4]}) in "
        f"{'all ' if len(n) == len(table) else ''}{len(n)} counties{'' if len(n) == len(table) else ' (' + ', '.join(n) + ')'}"
        for c, n in sorted(apart.items())
    ]
    hours, county, race, activity = fewest
    lines += [
        "",
        f"For example Peoria's black civic obligations: households {before:,} → {now:,}, {own:.4f} a year; minutes "
        f"{minutes(EARLIER_RATES[BLACK][2])} → {minutes(RATES[BLACK][2])} a household, ln({minutes(RATES[BLACK][2])} ÷ "
        f"{minutes(EARLIER_RATES[BLACK][2])}) ÷ 5 = {fixed:.4f}; together {own + fixed:.4f}, stored as \"{stored}\": "
        "almost all of it the change of the fixed minutes.".replace("-", "−"),
        "",
        "The two parts sum to the unrounded rate in every county and column with a rate but "
        + ", ".join(rest)
        + ": the other races' 2013–2017 rate for civic obligations is 0 minutes, so their hours now are 0, the "
        "rate counts them as one hour (max(hours, 1)) and is −ln(hours 2008–2012) ÷ 5, with no minutes' part. "
        f"Nowhere else do the hours now fall below one hour (the fewest: {float(hours):g} hours, {county}'s "
        f"{RACE_NAMES[race]} {ACTIVITY_NAMES[activity]}).",
        "",
    ]
    return lines


def real_counts_section(sources, households):
    survey = households.survey
    real = {p: households.real(p) for p in PERIODS}
    none = {p: [c for c in sources.names if survey[p][c].black == 0] for p in PERIODS}
    none_either = [c for c in sources.names if any(c in none[p] for p in PERIODS)]
    all_households = sum(c.total for c in survey["2013-2017"].values())
    split_households = sum(survey["2013-2017"][c].total for c in real["2013-2017"])
    lines = [
        "## Real for every county",
        "",
        "For all 102 counties and both periods, 2008–2012 and 2013–2017, the **total households** and the **black "
        "households** (black alone) are survey figures: American Community Survey 5-year tables B25003 and B25003B, in "
        "`data/sources/households_by_race_b25003_102_counties.tsv`. They equal every total and black count of the "
        "reference figures and of the 15-county file (`tools/make_county_table.py` checks this), and the 2013–2017 "
        "totals equal `households_total.tsv`. No estimate of this program's enters them; as survey estimates they "
        "carry a margin of error that none of the stored sources gives.",
        "",
        f"Black households are none in {len(none['2008-2012'])} counties in 2008–2012 and in "
        f"{len(none['2013-2017'])} in 2013–2017; {len(none_either)} counties have none in one of the two periods, "
        "so their black growth rates read \"NA\": " + ", ".join(short(c) for c in none_either) + ".",
        "",
        f"White and other households are real, split by a source, for {len(real['2013-2017'])} counties in 2013–2017 "
        f"({percent(split_households, all_households)} of the state's households) and {len(real['2008-2012'])} in "
        "2008–2012:",
        "",
        table_row(["county", "2013–2017", "2008–2012"]),
        table_row(["---", "---", "---"]),
    ]
    for c in sources.names:
        if any(c in real[p] for p in PERIODS):
            lines.append(table_row([short(c)] + [ORIGIN_WORDS[households.origins[p][c][WHITE]] for p in PERIODS]))
    lines += [
        "",
        "A reference row's 2008–2012 households follow, uniquely, from its 2008–2012 hours as given. Where the "
        "15-county file (ACS table B25006) splits the same county, the reference figures agree with its survey figures "
        "to the household: " + reference_checks(sources) + ". Brown's 2008–2012 total and black households are survey "
        "figures; its white and other households of that period are estimates within bounds.",
        "",
    ]
    return lines


def estimates_section(sources, households):
    survey = households.survey
    lines = [
        "## The estimates: white and other households elsewhere",
        "",
        "The same tables count, in every county, the householders who are white alone and not Hispanic "
        "(B25003H), Hispanic or Latino of any race (B25003I) and Asian alone (B25003D). White alone is the white "
        "not Hispanic plus the Hispanic householders who are white alone, and white, black and Asian alone exclude "
        "one another, so these survey figures bound the white households:",
        "",
        "- **lowest** = white alone not Hispanic;",
        "- **highest** = the lesser of white alone not Hispanic + Hispanic, and total − black − Asian alone;",
        "- **other households** = total − white − black, so their bounds follow.",
        "",
        "Every real white count lies within these bounds. Where no source splits white from other, the table's "
        "estimate within bounds is **white = white alone not Hispanic + s × Hispanic householders**, rounded half up and kept within "
        "the bounds, and other = total − white − black. The share *s* is a straight line in the square root of the "
        "county's share *h* of Hispanic householders, clamped to [0, 1], fitted by least squares on the real "
        "counties of the same period, each weighted by its Hispanic householders (the sampling variance of a share "
        "falls with their number):",
        "",
    ]
    for period in PERIODS:
        line = households.shares[period]
        at = ", ".join(f"{line.at(h):.2f} at h = {h * 100:g} %" for h in (0.005, 0.01, 0.05, 0.2))
        lines.append(f"- {dashed(period)}: s = {line.intercept:.3f} {'−' if line.slope < 0 else '+'} {abs(line.slope):.3f} √h ({at}).")
    lines += [""]
    widths = {race: [] for race in (WHITE, OTHER)}
    for period in PERIODS:
        for county, origins in households.origins[period].items():
            if origins[WHITE] != ESTIMATE:
                continue
            counts = households.counts[period][county]
            bounds = {WHITE: survey[period][county].white_bounds(), OTHER: survey[period][county].other_bounds()}
            for race in (WHITE, OTHER):
                widths[race].append((bounds[race][1] - bounds[race][0]) / counts[race] * 100)
    estimated = [c for c in sources.names if households.origins["2013-2017"][c][WHITE] == ESTIMATE]
    lines += [
        f"The estimated counties ({len(estimated)} in 2013–2017, "
        f"{sum(households.origins['2008-2012'][c][WHITE] == ESTIMATE for c in sources.names)} in 2008–2012) "
        "hold few Hispanic householders, so the bounds are tight: the range from lowest to highest is a median "
        f"{statistics.median(widths[WHITE]):.1f} % of the white estimate and {statistics.median(widths[OTHER]):.0f} % of "
        "the other-races estimate (largest: "
        f"{max(widths[WHITE]):.1f} % and {max(widths[OTHER]):.0f} %). Each estimated figure's tooltip in the program "
        "names its range; the ranges are in `data/county_provenance.tsv` and at the end of this page.",
        "",
    ]
    dewitt = "De Witt County, Illinois"
    now, before = survey["2013-2017"][dewitt], survey["2008-2012"][dewitt]
    former_other = FormerModel(sources).census_2010[dewitt][OTHER]
    lines += [
        f"**De Witt, 2013–2017, as the survey gives it.** {now.total:,} households, {now.black or 'none'} black, "
        f"{now.white_not_hispanic:,} white not Hispanic and {now.hispanic} Hispanic: so at least "
        f"{now.other_bounds()[0]} of other races, against at most {before.other_bounds()[1]} in 2008–2012 and "
        f"{former_other} in the 2010 Census, a full count. The table takes the survey figures as they stand; De Witt's "
        "other-races figures "
        "for 2013–2017, and their growth rates, rest on them.",
        "",
    ]
    return lines


def releases_section(households):
    """The nine survey releases: what is estimated in each, how tight the
    bounds are, and how far the rule used where no release splits white from
    other races lands on the counties that are split."""
    from make_release_households import RELEASES, estimate, pooled_pairs, release_counts, release_share_rule

    counts = release_counts()
    share = release_share_rule(households)
    # Each real county estimated by the pooled rule fitted without it, in both periods.
    errors = {period: {WHITE: [], OTHER: []} for period in PERIODS}
    for period in PERIODS:
        for county, split in households.real(period).items():
            white, other = estimate(households.survey[period][county], WHITE_SHARE_RULE(pooled_pairs(households, county)))
            for race, value in ((WHITE, white), (OTHER, other)):
                if split[race]:
                    errors[period][race].append(error(value, split[race]))
    lines = [
        "## The nine survey releases",
        "",
        "The overview, Compare and the Trends window also show every county's households in the nine ACS 5-year "
        "releases from 2005–2009 to 2013–2017 (`data/release_households.tsv`, made by "
        "`tools/make_release_households.py` from `data/sources/households_by_release.tsv`). All and black "
        "households are survey figures in every release. In 2008–2012 and 2013–2017 the white and other "
        "households are the table's own. No source splits white from other races in the other seven releases, so "
        "there both are estimates within the bounds above (without the Asian count, which those files lack, so "
        "the upper bound is white not Hispanic + Hispanic or total − black, whichever is less). The share *s* is "
        "the table's rule fitted on the real counties of both periods together: "
        f"s = {share.intercept:.3f} {'−' if share.slope < 0 else '+'} {abs(share.slope):.3f} √h.",
        "",
        "Leave one out, the same rule fitted without the county in either period, on the real counties: median "
        "absolute error "
        + "; ".join(
            f"{dashed(period)} white {statistics.median(errors[period][WHITE]):.2f} %, other races "
            f"{statistics.median(errors[period][OTHER]):.1f} % ({len(errors[period][WHITE])} counties)"
            for period in PERIODS
        )
        + ". The other releases have no real split to check against; their estimates are the rule applied to "
        "their own survey figures, and their bounds say how far off they can be:",
        "",
        table_row(["release", "estimated counties", "median range, white", "median range, other races", "leave one out, white", "leave one out, other races"]),
        table_row(["---"] * 6),
    ]
    for release in RELEASES:
        widths = {WHITE: [], OTHER: []}
        estimated = 0
        for county in households.names:
            survey = counts[county, release]
            if release in PERIODS:
                if households.origins[release][county][WHITE] != ESTIMATE:
                    continue
                white = households.counts[release][county][WHITE]
                survey = households.survey[release][county]
            else:
                white = estimate(survey, share)[0]
            estimated += 1
            other = survey.total - survey.black - white
            for race, value, (low, high) in ((WHITE, white, survey.white_bounds()), (OTHER, other, survey.other_bounds())):
                if value:
                    widths[race].append((high - low) / value * 100)
        checked = (
            [f"{statistics.median(errors[release][WHITE]):.2f} %", f"{statistics.median(errors[release][OTHER]):.1f} %"]
            if release in PERIODS
            else ["no real split", "no real split"]
        )
        lines.append(
            table_row(
                [dashed(release), str(estimated), f"{statistics.median(widths[WHITE]):.1f} %", f"{statistics.median(widths[OTHER]):.0f} %"] + checked
            )
        )
    lines += [
        "",
        "(In 2008–2012 and 2013–2017 the table's own rule, fitted on that period alone, makes the estimates shown; "
        "the leave-one-out figures in this table are those of the pooled rule the other releases use.)",
        "",
    ]
    return lines


# Fewer households of a group than this at either end of a change, or in a share, and it rests on a
# handful of interviews (the program's few_households).
FEW_HOUSEHOLDS = 100
GROUPS = ("all", "white", "black", "other")
GROUP_NAMES = {"all": "all households", "white": "white", "black": "black", "other": "other races"}


def and_list(items):
    """"a", "a and b", "a, b and c"."""
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


def release_figures():
    """Each county's households by release and group as the program carries them: (count, lowest, highest)."""
    figures = {}
    for cells in read_tsv(ROOT / "data/release_households.tsv"):
        county, release, total, _, _, black, _, white, _, white_low, white_high, other, _, other_low, other_high = cells
        figures[county, release] = {
            "all": (int(total),) * 3,
            "black": (int(black),) * 3,
            "white": (int(white), int(white_low), int(white_high)),
            "other": (int(other), int(other_low), int(other_high)),
        }
    return figures


def release_pairs(releases):
    """Every pair of releases, earlier first, whose years of sample do not meet, and the years between their middles."""
    spans = [tuple(int(y) for y in r.split("-")) for r in releases]
    return [
        (i, j, (sum(spans[j]) - sum(spans[i])) / 2)
        for i in range(len(releases))
        for j in range(i + 1, len(releases))
        if spans[i][1] < spans[j][0]
    ]


def change(earlier, later, years):
    """The rate and its lowest and highest: none for no rate; a bound of None is unbounded."""
    if not (earlier[0] and later[0]):
        return None
    low = math.log(later[1] / earlier[2]) / years if later[1] else None
    high = math.log(later[2] / earlier[1]) / years if earlier[1] else None
    return math.log(later[0] / earlier[0]) / years, low, high


def spans_zero(rate):
    _, low, high = rate
    return (low is None or low <= 0) and (high is None or high >= 0)


def changes_section():
    """Changes between releases that share no year: the pairs, their bounds and the few households some rest on."""
    from make_release_households import RELEASES

    figures = release_figures()
    counties = list(dict.fromkeys(county for county, _ in figures))
    pairs = release_pairs(RELEASES)
    longest = max(pairs, key=lambda pair: pair[2])
    stats = {}
    unbounded = []
    for i, j, years in pairs:
        for group in GROUPS:
            rated = few = spanning = 0
            for county in counties:
                earlier, later = figures[county, RELEASES[i]][group], figures[county, RELEASES[j]][group]
                rate = change(earlier, later, years)
                if rate is None:
                    continue
                rated += 1
                few += earlier[0] < FEW_HOUSEHOLDS or later[0] < FEW_HOUSEHOLDS
                spanning += spans_zero(rate)
                if None in rate[1:]:
                    unbounded.append((short(county), GROUP_NAMES[group]))
            stats[i, j, group] = rated, few, spanning
    black_rated, black_few, _ = stats[longest[0], longest[1], "black"]
    hancock = [figures["Hancock County, Illinois", RELEASES[r]]["black"][0] for r in longest[:2]]
    # The estimates with households whose lowest bound is none, by county and group.
    zero_lows = {}
    for (county, release), groups in figures.items():
        for group, (count, low, _) in groups.items():
            if count and not low:
                zero_lows.setdefault((short(county), GROUP_NAMES[group]), []).append(dashed(release))
    smallest = min(f["all"][0] for f in figures.values())
    year_words = {5: "five", 6: "six", 7: "seven", 8: "eight"}
    lines = [
        "## Changes between releases",
        "",
        "Consecutive releases share four of their five years of sample, so the change between them is mostly the "
        "same households counted again. The Census Bureau's guidance is to compare releases that share no year. "
        f"Release i pools the years 2005 + i to 2009 + i, so two releases share no year when they are five or more "
        f"apart: {len(pairs)} pairs. The program works out a change only between these, as the continuous rate "
        "ln(later ÷ earlier) ÷ years, the years being those between the releases' middle years, and as per cent a "
        f"year; unless another pair is chosen, {dashed(RELEASES[longest[0]])} to {dashed(RELEASES[longest[1]])}, "
        "the longest. None where the group has no households at either end.",
        "",
        "**Bounds carried into a change.** Where an end is an estimate within bounds, the change carries them: "
        "lowest = ln(lowest later ÷ highest earlier) ÷ years, highest = ln(highest later ÷ lowest earlier) ÷ "
        "years. Where both ends are survey or reference figures (or an estimate's bounds are the figure itself) both "
        "equal the rate. Where a lowest bound is 0 households the change is unbounded that way, below for the later "
        "end and above for the earlier, and no number is given for that bound. The estimates with a lowest bound of "
        "0: "
        + "; ".join(f"{c}'s {g.replace(' ', '-')} households in {and_list(releases)}" for (c, g), releases in sorted(zero_lows.items()))
        + f", so {len(unbounded)} county changes have a bound left open. Where the bounds take in 0, these figures "
        "do not say which way the group went. "
        "A change is as good as the poorer of its two ends (one that sets an estimate against a survey figure is an "
        "estimate), and both ends' origins go with it. Even bounds clear of 0 are only the bounds of the program's "
        "estimates: the survey figures at either end have sampling errors of their own, which none of the stored "
        "sources gives, so no change is shown as significant.",
        "",
        f"**Few households.** A change rests on too few households to mean much when its group has fewer than "
        f"{FEW_HOUSEHOLDS} households at either end; a share, when the group has fewer than {FEW_HOUSEHOLDS}. Why "
        f"{FEW_HOUSEHOLDS}: no margin of error for these tables is in any stored source, but the sample's size is "
        "public. The ACS selected about 15.4 million addresses over 2006–2010 and completed about 10.4 million "
        "interviews (National Research Council, \"Using the American Community Survey\", nap.edu record 13387, "
        "p. 12); from June 2011 the yearly target rose to 3.54 million addresses (census.gov, ACS sample size "
        "definitions). Against about 115 million households a five-year release interviews roughly one household "
        f"in eleven, so a group of {FEW_HOUSEHOLDS} households in a county rests on about nine interviews, a group of "
        f"20 on about two. Of the {black_rated} changes of black households with a rate over the "
        f"{year_words[int(longest[2])]} years from {dashed(RELEASES[longest[0]])} to "
        f"{dashed(RELEASES[longest[1]])}, {black_few} rest on fewer than "
        f"{FEW_HOUSEHOLDS} at one end or both (Hancock: {hancock[0]} → {hancock[1]}).",
        "",
        "Per pair, the county changes with a rate, how many rest on few households, and how many have bounds that "
        "take in 0:",
        "",
        table_row(
            ["pair", "years", "black: with a rate", "black: on few households", "other races: on few households", "white: bounds take in 0", "other races: bounds take in 0"]
        ),
        table_row(["---"] + ["---:"] * 6),
    ]
    for i, j, years in pairs:
        black, other, white = stats[i, j, "black"], stats[i, j, "other"], stats[i, j, "white"]
        lines.append(
            table_row(
                [f"{dashed(RELEASES[i])} to {dashed(RELEASES[j])}", f"{years:g}", black[0], black[1], f"{other[1]} of {other[0]}", f"{white[2]} of {white[0]}", f"{other[2]} of {other[0]}"]
            )
        )
    lines += [
        "",
        f"All households number {smallest:,} or more in every county and release, so none of their changes rests on "
        "few households; like the black households' changes they set survey figures against survey figures.",
        "",
        "## Rank correlations' intervals",
        "",
        "Compare and the help give each Spearman's ρ an approximate 95 % interval: Fisher's z = atanh(ρ), "
        "z ± 1.959964 · √((1 + ρ² ÷ 2) ÷ (n − 3)), back through tanh. The standard error is Bonett and Wright's for "
        "Spearman's ρ (D. G. Bonett and T. A. Wright, 2000, Psychometrika 65(1), 23–28), which widens as ρ moves "
        "from 0; the program formerly used √(1.06 ÷ (n − 3)), which is Fieller, Hartley and Pearson's (1957, "
        "Biometrika 44, 470–481), and named it after Bonett and Wright by mistake. The intervals take the counties "
        "as independent; neighbouring counties are alike, so they are too narrow rather than too wide.",
        "",
    ]
    return lines


def validation_section(sources, households, candidates, former):
    lines = [
        "## Choosing the rule: leave one out",
        "",
        "Each county with a real split is estimated as if it had none: the rule is fitted on the other real "
        "counties of the period, and the estimate compared with the real count. Median absolute error in per "
        f"cent over the {len(households.real('2013-2017'))} (2013–2017) and {len(households.real('2008-2012'))} "
        "(2008–2012) real counties, beside the former model's, which estimated every race group from 2010 Census "
        "shares (and the 2008–2012 totals too):",
        "",
        table_row(["rule for the share s", "white 2013–2017", "other 2013–2017", "white 2008–2012", "other 2008–2012"]),
        table_row(["---", "---:", "---:", "---:", "---:"]),
    ]
    chosen = None
    for name, rule in CANDIDATES:
        cells = []
        for period in PERIODS:
            medians = median_errors(candidates[name][period], households.real(period))
            cells += [f"{medians[WHITE]:.2f}", f"{medians[OTHER]:.1f}"]
        if rule is WHITE_SHARE_RULE:
            chosen = name
            name, cells = f"**{name} (chosen)**", [f"**{c}**" for c in cells]
        lines.append(table_row([name] + cells))
    former_cells, former_black = [], []
    for period in PERIODS:
        medians = median_errors(former[period], households.real(period))
        former_cells += [f"{medians[WHITE]:.2f}", f"{medians[OTHER]:.1f}"]
        former_black.append(medians[BLACK])
    lines.append(table_row(["former model (2010 Census shares)"] + former_cells))
    lines.append(table_row(["target", f"≤ {TARGETS[0]}", f"≤ {TARGETS[1]}", f"≤ {TARGETS[0]}", f"≤ {TARGETS[1]}"]))
    lines += [
        "",
        "(The former model also put black households within a median "
        + " and ".join(f"{m:.1f} % ({dashed(p)})" for m, p in zip(former_black, PERIODS))
        + " on these counties; they are now survey figures everywhere.)",
        "",
    ]
    all_medians = {name: {p: median_errors(candidates[name][p], households.real(p)) for p in PERIODS} for name, _ in CANDIDATES}
    names = {WHITE: "white", OTHER: "other"}

    def misses(name):
        return [
            f"{names[r]} {dashed(p)} by {all_medians[name][p][r] - target:.3f} points"
            for p in PERIODS
            for r, target in zip((WHITE, OTHER), TARGETS)
            if all_medians[name][p][r] > target
        ]

    estimated = [(p, c) for p in PERIODS for c in sources.names if households.origins[p][c][WHITE] == ESTIMATE]
    at_top = {}
    for name, rule in CANDIDATES[2:]:
        shares = {p: rule([(households.survey[p][c], w[WHITE]) for c, w in households.real(p).items()]) for p in PERIODS}
        at_top[name] = sum(1 for p, c in estimated if households.survey[p][c].hispanic and shares[p](households.survey[p][c]) >= 1)
    lines += [
        "A single share, pooled or median, cannot follow the white share of the Hispanic householders, which falls "
        "as their share h of the county rises (the slopes above); the three lines follow it. A line clamped at 1 "
        "puts a county at the top of its white bounds, all its Hispanic householders white; fitted on all real "
        f"counties, that happens to {listing(at_top, len(estimated))}. "
        + " ".join(f"{name[0].upper() + name[1:]} misses {', '.join(misses(name))}." for name, _ in CANDIDATES if misses(name) and name in at_top)
        + f" The chosen rule, {chosen_rule_name()}, "
        + (f"misses {', '.join(misses(chosen_rule_name()))}." if misses(chosen_rule_name()) else "meets all four targets.")
        + " The choice was made among these five rules on this same validation, which flatters the chosen rule a "
        "little.",
        "",
    ]
    verdicts = []
    chosen_medians = {p: median_errors(candidates[chosen][p], households.real(p)) for p in PERIODS}
    for period in PERIODS:
        for race, target in zip((WHITE, OTHER), TARGETS):
            verdicts.append((period, race, chosen_medians[period][race], target))
    missed = [v for v in verdicts if v[2] > v[3]]
    if missed:
        floor = noise_floor(households)
        lines += [
            "Targets not met: "
            + "; ".join(f"{names[r]} households {dashed(p)}, {m:.2f} % against {t} % ({m - t:.2f} points over)" for p, r, m, t in missed)
            + ". Why: the real counts are survey figures, estimates themselves and noisy for small groups: a county's own 2008–2012 share of "
            f"other households, applied to its 2013–2017 total, predicts its 2013–2017 count only to a median {floor:.1f} %.",
            "",
        ]
    else:
        lines += [
            "Targets met: "
            + "; ".join(f"{names[r]} {dashed(p)} {m:.2f} % (≤ {t} %)" for p, r, m, t in verdicts)
            + ".",
            "",
        ]
    lines += [
        "![Estimate against real count, white and other households, both periods, log scales; the former model in grey](validation.svg)",
        "",
    ]
    return lines


def listing(at_top, estimated):
    """"0 of the 163 estimated county periods with a, 12 with b and 113 with c"."""
    items = [f"{n} with {name}" for name, n in at_top.items()]
    items[0] = items[0].replace(" with ", f" of the {estimated} estimated county periods with ", 1)
    return ", ".join(items[:-1]) + " and " + items[-1]


def noise_floor(households):
    """How well a county's own real 2008-2012 share of other households predicts its real 2013-2017 count."""
    now, before = households.real("2013-2017"), households.real("2008-2012")
    return statistics.median(error(before[c][OTHER] / sum(before[c]) * sum(now[c]), now[c][OTHER]) for c in now if c in before and now[c][OTHER])


def former_against_counts(sources, households, former_estimates):
    """How far the former model's estimates were from what is now counted or bounded."""
    survey = households.survey
    lines = ["## The former estimates, against the survey figures now known", ""]
    for period in PERIODS:
        estimates = former_estimates[period]
        black = [error(e[BLACK], survey[period][c].black) for c, e in estimates.items() if survey[period][c].black]
        invented = sum(1 for c, e in estimates.items() if e[BLACK] and not survey[period][c].black)
        missing = sum(1 for c, e in estimates.items() if not e[BLACK] and survey[period][c].black)
        outside = sum(1 for c, e in estimates.items() if not survey[period][c].white_bounds()[0] <= e[WHITE] <= survey[period][c].white_bounds()[1])
        totals = [error(sum(e), survey[period][c].total) for c, e in estimates.items()]
        interpolated = f"; totals (interpolated) off by a median {statistics.median(totals):.1f} %" if period == "2008-2012" else ""
        lines.append(
            f"- {dashed(period)}, {len(estimates)} estimated counties: black households off by a median "
            f"{statistics.median(black):.0f} %, {invented} counties with none shown with some and {missing} with some shown "
            f"with none; white outside its bounds in {outside}{interpolated}."
        )
    lines += [""]
    return lines


def per_county_sections(sources, households, validation):
    lines = [
        "## Per county: the validation",
        "",
        "Real count (a survey or reference figure), leave-one-out estimate of the chosen rule, and the error in per "
        "cent.",
        "",
        table_row(["county", "period", "white real", "estimate", "error", "other real", "estimate", "error"]),
        table_row(["---", "---"] + ["---:"] * 6),
    ]
    for period in PERIODS:
        real = households.real(period)
        for county, estimate in validation[period].items():
            cells = [short(county), dashed(period)]
            for race in (WHITE, OTHER):
                cells += [real[county][race], estimate[race], f"{error(estimate[race], real[county][race]):.1f}"]
            lines.append(table_row(cells))
    lines += [
        "",
        "## Per county: the estimates in the table",
        "",
        "White and other households where they are estimates within bounds, each with the bounds the survey figures "
        "set.",
        "",
        table_row(["county", "white 2013–2017", "other 2013–2017", "white 2008–2012", "other 2008–2012"]),
        table_row(["---"] + ["---:"] * 4),
    ]
    for county in sources.names:
        cells = [short(county)]
        for period in PERIODS:
            counts, survey = households.counts[period][county], households.survey[period][county]
            bounds = {WHITE: survey.white_bounds(), OTHER: survey.other_bounds()}
            for race in (WHITE, OTHER):
                if households.origins[period][county][race] == ESTIMATE:
                    cells.append(f"{counts[race]:,} ({bounds[race][0]:,}–{bounds[race][1]:,})")
                else:
                    cells.append(f"{counts[race]:,} (real)")
        if any(households.origins[p][county][WHITE] == ESTIMATE for p in PERIODS):
            lines.append(table_row(cells))
    return lines


def report(sources, households, candidates, former, former_estimates):
    lines = [
        "# The county figures: what is real, what is estimated, and how far off",
        "",
        "Written by `tools/validate_estimates.py` from the sources in `data/sources/`; do not edit by hand.",
        "",
        "Every figure of a county follows from its households by race of the householder in two periods: "
        "2013–2017 (the counts, the hours and their money values) and 2008–2012 (the second set of hours); the "
        "growth rates follow from both. What each figure is, in the words used here and in the program:",
        "",
        "- **Survey figure**: a household count of the American Community Survey (ACS) 5-year data, 2013–2017 or "
        "2008–2012, published by the US Census Bureau (tables B25003, B25003B, B25003H, B25003I and B25003D for "
        "every county; B25006 in the 15-county file). A survey estimate, with a margin of error that none of the "
        "stored sources gives; not a census count.",
        "- **Estimate within bounds** (estimate): this program's own estimate of white and other-races households "
        "where the survey does not split them, kept within the bounds the survey figures set.",
        "- **Reference figure**: the seven county rows given in full with the program ("
        + ", ".join(short(c) for c in sources.given_rows)
        + "), Brown's three household counts and Boone's white socializing hours, kept exactly as first given. "
        "Where checked they agree with the survey figures to the household (below). What they are called is one "
        "rule: all and black households are survey figures in every county and release, these rows' included, as "
        "their counts equal the survey's to the household; only their white and other-races households (and what "
        "is derived from them) are called reference figures.",
        "- **Derived**: the hours, growth rates and money values, worked out from the households by fixed "
        "relations, not counted (see \"Derived figures\" below).",
        "",
        "**Real** here means a survey or a reference figure, as against an estimate within bounds. The 2010 Census "
        "file that the former model used is a full count.",
        "",
    ]
    lines += real_counts_section(sources, households)
    lines += estimates_section(sources, households)
    lines += derived_section(households)
    lines += validation_section(sources, households, candidates, former)
    lines += former_against_counts(sources, households, former_estimates)
    lines += releases_section(households)
    lines += changes_section()
    lines += per_county_sections(sources, households, candidates[chosen_rule_name()])
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed files differ from what would be written")
    args = parser.parse_args()
    sources = Sources()
    households = Households(sources)
    candidates = {name: {p: leave_one_out(households, p, rule) for p in PERIODS} for name, rule in CANDIDATES}
    model = FormerModel(sources)
    former = {p: model.leave_one_out(households, p) for p in PERIODS}
    former_estimates = {p: model.estimates(households, p) for p in PERIODS}
    chosen = chosen_rule_name()
    outputs = {
        DOCS / "data.md": report(sources, households, candidates, former, former_estimates),
        DOCS / "validation.svg": svg_plot(households, candidates[chosen], former),
    }
    write_or_check(outputs, args.check, "tools/validate_estimates.py")


if __name__ == "__main__":
    main()
