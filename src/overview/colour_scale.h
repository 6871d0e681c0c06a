// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The map's colours. Figures are put into classes at natural breaks, where
// the figures leave gaps: the counts run from a few hundred to over a
// million, and classes of as many counties each would give Cook the colour
// of counties with a tenth of its households. No class holds more than twice
// its share of the counties, so that the many small ones still differ. Most figures run up from 0 on a sequential scale
// that reads for every kind of colour vision (viridis, light for little, dark for much); growth rates get a diverging
// scale (ColorBrewer's BrBG), brown for decline and blue-green for growth, with classes on each side of 0 and 0 itself
// in the neutral middle.

#include <QColor>

#include <span>
#include <vector>

// The sequential scale at t, 0 (least) to 1 (most).
QColor sequential_colour(double t);
// The diverging scale at t, -1 (steepest decline) through 0 (no change) to 1 (fastest growth).
QColor diverging_colour(double t);

struct ColourClass {
    double low = 0;  // the least figure in the class
    double high = 0; // the greatest
    QColor colour;
};

class ColourScale
{
public:
    // Up to classes classes of values, on the sequential scale.
    static ColourScale sequential(std::span<const double> values, int classes = 8);
    // Up to classes_per_side classes of the values below 0 and of those
    // above, on the diverging scale; 0, when some value is, a class of its own.
    static ColourScale diverging(std::span<const double> values, int classes_per_side = 4);
    // The same, centred on 0: both sides cut at the same sizes (natural breaks
    // of the values' sizes, whatever their sign) and coloured alike, so that a
    // fall and a rise of one size take colours of one depth.
    static ColourScale centred(std::span<const double> values, int classes_per_side = 4);

    // The colour of the class value falls into, or would fall into: a value
    // between two classes takes the upper one.
    QColor colour(double value) const;
    // Ordered from the least figures to the greatest; none when there were no values.
    const std::vector<ColourClass> &classes() const { return ordered; }

private:
    std::vector<ColourClass> ordered;
};
