#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/county_shapes.tsv, the county outlines built into Veltrane for
its overview map.

Input: data/sources/illinois_counties_cb_2018_5m.geojson, the Census Bureau's
cartographic county boundaries (longitude and latitude, NAD83), one ring per
county, neighbours sharing their border points exactly.

The outlines are projected with an Albers equal-area conic on the GRS80
ellipsoid (standard parallels 37.5 and 42 degrees north, centred on 89.2
degrees west and 39.75 north), so map areas compare as land areas do. Shared
borders are simplified once: the rings are cut into arcs between junctions
(points where the set of counties meeting changes), each arc is simplified by
Douglas-Peucker, keeping its ends, and the rings are put back together from
the arcs, so neighbours keep one common edge. Points are then rounded to whole
map units; wherever simplifying or rounding would make two arcs cross or
touch, those arcs are simplified again more finely. Each county gets a label
point at its pole of inaccessibility.

Output, one line per county in table order after two header lines: stored
name, FIPS code, land area (square metres, as the source states it), label
point "x,y", and the outline as "x,y" points separated by spaces,
counter-clockwise with north up, its first point not repeated at its end.
Standard library only; the output is deterministic, and `--check` verifies
that the committed file is current.
"""

import argparse
import heapq
import json
import math
import sys

from make_county_table import DATA, read_tsv, write_or_check

SOURCE = DATA / "sources/illinois_counties_cb_2018_5m.geojson"
OUTPUT = DATA / "county_shapes.tsv"

METRES_PER_MAP_UNIT = 10
# Far below a pixel when the state is drawn a thousand pixels tall (about
# 620 m a pixel), and above the source's own rounding (about 40 m).
TOLERANCE_M = 150
# Polylabel stops refining once a better point could gain no more than this.
LABEL_PRECISION = 5  # map units

# GRS80, and the projection's parameters.
SEMI_MAJOR = 6378137.0
ECCENTRICITY_SQ = 0.00669438002290
PARALLELS = (37.5, 42.0)
ORIGIN = (-89.2, 39.75)  # longitude, latitude


class Albers:
    """Albers equal-area conic on an ellipsoid (Snyder, Map Projections: A
    Working Manual, 1987, pp. 101-102)."""

    def __init__(self):
        self.e = math.sqrt(ECCENTRICITY_SQ)
        m1, m2 = (self.m(math.radians(p)) for p in PARALLELS)
        q1, q2 = (self.q(math.radians(p)) for p in PARALLELS)
        self.n = (m1 * m1 - m2 * m2) / (q2 - q1)
        self.c = m1 * m1 + self.n * q1
        self.lon0 = math.radians(ORIGIN[0])
        self.rho0 = self.rho(math.radians(ORIGIN[1]))

    def m(self, phi):
        s = math.sin(phi)
        return math.cos(phi) / math.sqrt(1 - ECCENTRICITY_SQ * s * s)

    def q(self, phi):
        s, e = math.sin(phi), self.e
        return (1 - ECCENTRICITY_SQ) * (s / (1 - ECCENTRICITY_SQ * s * s) - math.log((1 - e * s) / (1 + e * s)) / (2 * e))

    def rho(self, phi):
        return SEMI_MAJOR * math.sqrt(self.c - self.n * self.q(phi)) / self.n

    def __call__(self, lon, lat):
        """Metres east and north of the origin."""
        theta = self.n * (math.radians(lon) - self.lon0)
        rho = self.rho(math.radians(lat))
        return rho * math.sin(theta), self.rho0 - rho * math.cos(theta)


# Geometry ------------------------------------------------------------------


def ring_area2(ring):
    """Twice the signed area, positive when counter-clockwise."""
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))


def segment_distance_sq(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length_sq = dx * dx + dy * dy
    t = 0.0 if length_sq == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length_sq))
    ex, ey = ax + t * dx - px, ay + t * dy - py
    return ex * ex + ey * ey


def douglas_peucker(points, tolerance):
    """The points kept by Douglas-Peucker; both ends always stay."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, index = 0.0, None
        for i in range(first + 1, last):
            d = segment_distance_sq(points[i], points[first], points[last])
            if d > worst:
                worst, index = d, i
        if index is not None and worst > tolerance * tolerance:
            keep[index] = True
            stack += [(first, index), (index, last)]
    return [p for p, kept in zip(points, keep) if kept]


def orientation(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def on_segment(p, a, b):
    return min(a[0], b[0]) <= p[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= p[1] <= max(a[1], b[1])


def segments_meet(a, b, c, d):
    """Whether segments ab and cd have any point in common (integer points)."""
    o1, o2, o3, o4 = orientation(a, b, c), orientation(a, b, d), orientation(c, d, a), orientation(c, d, b)
    if ((o1 > 0) != (o2 > 0) and o1 and o2) and ((o3 > 0) != (o4 > 0) and o3 and o4):
        return True
    return (
        (o1 == 0 and on_segment(c, a, b))
        or (o2 == 0 and on_segment(d, a, b))
        or (o3 == 0 and on_segment(a, c, d))
        or (o4 == 0 and on_segment(b, c, d))
    )


def point_in_ring(p, ring):
    inside = False
    x, y = p
    for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def signed_distance(p, ring):
    """Distance to the ring's outline, negative outside."""
    d = math.sqrt(min(segment_distance_sq(p, a, b) for a, b in zip(ring, ring[1:] + ring[:1])))
    return d if point_in_ring(p, ring) else -d


def pole_of_inaccessibility(ring, precision):
    """The inner point farthest from the outline, found by refining square
    cells best first (the polylabel method)."""
    xs, ys = [p[0] for p in ring], [p[1] for p in ring]
    size = min(max(xs) - min(xs), max(ys) - min(ys))
    queue, order = [], 0

    def push(x, y, half):
        nonlocal order
        d = signed_distance((x, y), ring)
        heapq.heappush(queue, (-(d + half * math.sqrt(2)), order, x, y, half, d))
        order += 1

    half = size / 2
    x = min(xs)
    while x < max(xs):
        y = min(ys)
        while y < max(ys):
            push(x + half, y + half, half)
            y += size
        x += size
    area2 = ring_area2(ring)
    cx = sum((x0 + x1) * (x0 * y1 - x1 * y0) for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1])) / (3 * area2)
    cy = sum((y0 + y1) * (x0 * y1 - x1 * y0) for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1])) / (3 * area2)
    best = (signed_distance((cx, cy), ring), cx, cy)
    while queue:
        bound, _, x, y, half, d = heapq.heappop(queue)
        if d > best[0]:
            best = (d, x, y)
        if -bound - best[0] <= precision:
            continue
        half /= 2
        for dx in (-half, half):
            for dy in (-half, half):
                push(x + dx, y + dy, half)
    return best[1], best[2]


# Topology ------------------------------------------------------------------


def read_counties():
    """Each county's name, FIPS code, land area and ring of (lon, lat) points,
    without the repeated closing point or repeated neighbours."""
    features = json.loads(SOURCE.read_text(encoding="utf-8"))["features"]
    counties = {}
    for feature in features:
        props, geometry = feature["properties"], feature["geometry"]
        if geometry["type"] != "Polygon" or len(geometry["coordinates"]) != 1:
            sys.exit(f"{props['NAME']}: not a polygon of one ring")
        points = [tuple(p) for p in geometry["coordinates"][0][:-1]]
        ring = [p for i, p in enumerate(points) if p != points[i - 1]]
        counties[props["NAME"] + " County, Illinois"] = (props["GEOID"], props["ALAND"], ring)
    return counties


def joined(counties):
    """The counties in table order. The table lists them in the order of their
    FIPS codes, which are assigned alphabetically: 17001, 17003 and so on."""
    names = [row[0] for row in read_tsv(DATA / "county_table.tsv", header=False)[2:]]
    if sorted(names) != sorted(counties):
        sys.exit(f"names differ between the table and the outlines: {sorted(set(names) ^ set(counties))}")
    for index, name in enumerate(names):
        if counties[name][0] != f"17{2 * index + 1:03d}":
            sys.exit(f"{name} joins FIPS {counties[name][0]}, not the table's {2 * index + 1:03d}")
    return [(name, *counties[name]) for name in names]


def arcs_of(rings):
    """The rings cut into arcs at their junctions: a list of distinct arcs and,
    per ring, its arcs in order as (arc index, reversed). An arc shared by two
    neighbours is the same arc, walked one way by each."""
    neighbours = {}
    for ring in rings:
        for a, b in zip(ring, ring[1:] + ring[:1]):
            neighbours.setdefault(a, set()).add(b)
            neighbours.setdefault(b, set()).add(a)
    # Where a point has other than two neighbours, the counties meeting change.
    junctions = {p for p, near in neighbours.items() if len(near) != 2}
    arcs, index, uses = [], {}, []
    for ring in rings:
        starts = [i for i, p in enumerate(ring) if p in junctions]
        if not starts:
            sys.exit("a county touches only one neighbour: its border has no junction")
        walk = ring[starts[0] :] + ring[: starts[0] + 1]
        cuts = [i - starts[0] for i in starts] + [len(ring)]
        parts = []
        for first, last in zip(cuts, cuts[1:]):
            arc = tuple(walk[first : last + 1])
            key = min(arc, arc[::-1])
            if key not in index:
                index[key] = len(arcs)
                arcs.append(key)
            parts.append((index[key], arc != key))
        uses.append(parts)
    return arcs, uses


def rebuild(arcs, parts):
    ring = []
    for arc, backwards in parts:
        points = arcs[arc][::-1] if backwards else arcs[arc]
        ring += points[:-1]
    return ring


def quantised(points):
    """Rounded to whole map units, repeated points dropped; the ends stay."""
    out = [tuple(math.floor(v / METRES_PER_MAP_UNIT + 0.5) for v in p) for p in points]
    return [p for i, p in enumerate(out) if i in (0, len(out) - 1) or p != out[i - 1]]


def segments_clash(a, b, c, d):
    """Whether two segments of the outlines meet anywhere but at a common end."""
    common = {a, b} & {c, d}
    if len(common) == 2:
        return True
    if common:
        # Straight segments from one point meet again only if they run on together.
        p = common.pop()
        q1, q2 = (b if a == p else a), (d if c == p else c)
        return orientation(p, q1, q2) == 0 and (q1[0] - p[0]) * (q2[0] - p[0]) + (q1[1] - p[1]) * (q2[1] - p[1]) > 0
    return segments_meet(a, b, c, d)


def conflicts(arcs):
    """The arcs with a segment that clashes with another segment, of its own
    arc or another: found by comparing the segments that share a grid cell."""
    cell = 2000  # map units
    buckets = {}
    segments = []
    for arc_index, arc in enumerate(arcs):
        for a, b in zip(arc, arc[1:]):
            if a == b:
                return {arc_index}
            for gx in range(min(a[0], b[0]) // cell, max(a[0], b[0]) // cell + 1):
                for gy in range(min(a[1], b[1]) // cell, max(a[1], b[1]) // cell + 1):
                    buckets.setdefault((gx, gy), []).append(len(segments))
            segments.append((arc_index, a, b))
    found = set()
    for members in buckets.values():
        for k, s in enumerate(members):
            arc1, a, b = segments[s]
            for t in members[k + 1 :]:
                arc2, c, d = segments[t]
                if segments_clash(a, b, c, d):
                    found |= {arc1, arc2}
    return found


def simplified(arcs):
    """Each arc simplified and rounded; arcs that would meet another arc, or
    themselves, are simplified again with half the tolerance, down to none."""
    tolerances = [TOLERANCE_M] * len(arcs)
    while True:
        result = [quantised(douglas_peucker(arc, t) if t else list(arc)) for arc, t in zip(arcs, tolerances)]
        clashing = conflicts(result)
        if not clashing:
            return result, tolerances
        if all(tolerances[i] == 0 for i in clashing):
            sys.exit("the outlines cross even unsimplified")
        for i in clashing:
            tolerances[i] = tolerances[i] // 2 if tolerances[i] > 10 else 0


def build():
    counties = joined(read_counties())
    project = Albers()
    projected = {}
    for _, _, _, ring in counties:
        for p in ring:
            projected.setdefault(p, project(*p))
    rings = [[projected[p] for p in ring] for _, _, _, ring in counties]
    arcs, uses = arcs_of(rings)
    small, tolerances = simplified(arcs)

    lines = [f"metres_per_map_unit\t{METRES_PER_MAP_UNIT}", "county\tfips\tland_area\tlabel\toutline"]
    for (name, fips, land, _), parts in zip(counties, uses):
        ring = rebuild(small, parts)
        if ring_area2(ring) < 0:
            ring.reverse()
        if len(ring) < 3 or len(set(ring)) != len(ring):
            sys.exit(f"{name}: the simplified outline is degenerate")
        x, y = pole_of_inaccessibility(ring, LABEL_PRECISION)
        label = (math.floor(x + 0.5), math.floor(y + 0.5))
        if signed_distance(label, ring) <= 0:
            sys.exit(f"{name}: the label point lies outside")
        outline = " ".join(f"{px},{py}" for px, py in ring)
        lines.append(f"{name}\t{fips}\t{land}\t{label[0]},{label[1]}\t{outline}")
    stats = {
        "points before": sum(len(r) for r in rings),
        "points after": sum(len(rebuild(small, parts)) for parts in uses),
        "distinct points before": len({p for r in rings for p in r}),
        "distinct points after": len({p for arc in small for p in arc}),
        "arcs": len(arcs),
        "arcs simplified more finely": sum(t != TOLERANCE_M for t in tolerances),
    }
    return "".join(line + "\n" for line in lines), stats


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed file differs from what would be written")
    parser.add_argument("--stats", action="store_true", help="print point counts before and after simplifying")
    args = parser.parse_args()
    text, stats = build()
    if args.stats:
        for what, count in stats.items():
            print(f"{what}: {count}")
        print(f"bytes: {len(text.encode('ascii'))}")
    write_or_check({OUTPUT: text}, args.check, "tools/make_county_shapes.py")


if __name__ == "__main__":
    main()
