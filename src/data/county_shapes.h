// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The outlines of the counties, for the overview map: the Census Bureau's
// cartographic boundaries, projected with an equal-area projection, simplified
// with shared borders kept common to both neighbours, and quantised to whole
// map units. Generated at build time from data/county_shapes.tsv, which
// tools/make_county_shapes.py writes; plain data, no toolkit.

#include "county_table.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// A point of the map in whole map units: x grows to the east, y to the north.
struct MapPoint {
    std::int32_t x;
    std::int32_t y;
};

struct CountyShape {
    std::string_view fips;             // the county's FIPS code, "17001" for Adams
    std::span<const MapPoint> outline; // one closed ring, counter-clockwise with north up; its first
                                       // point is not repeated at its end
    MapPoint label;                    // well inside the outline, about farthest from its border: for a mark or a name
    std::uint64_t land_area;           // square metres, as the source states it
};

struct MapExtent {
    MapPoint min; // south-west corner of the box that holds every outline
    MapPoint max; // north-east corner
};

// How many metres one map unit stands for.
extern const double metres_per_map_unit;

// One shape per county, in table order: county_shapes[i] outlines geo[i].
extern const std::array<CountyShape, county_count> county_shapes;

extern const MapExtent map_extent;
