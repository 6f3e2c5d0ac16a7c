// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The ruling lines of the hypercone and the lattice of rods along them, in the
// declaration's own frame (the waist at height 0, before the translation).
//
// The surface (x^2 + z^2)/A^2 - y^2/B^2 = 1 holds, through its waist point at
// angle theta, the two lines
//   (A (cos theta - s t sin theta), B t, A (sin theta + s t cos theta)),
// s = +1 and s = -1. At the end heights t is endHeight / B, so a line's
// points there lie on the end circles. Rod k of either family runs through
// the waist point at theta = 2 pi k / n, between the two end circles. Seen
// from above (+y) in the scene's left-handed frame, the first family (s = +1)
// turns counterclockwise as it rises and the second clockwise.
#pragma once

#include <vector>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"

struct SpacePoint {
  double x = 0, y = 0, z = 0;
};

// One rod: the centre line from its point on the first end circle to its
// point on the second.
struct LatticeRod {
  SpacePoint atEnd1;
  SpacePoint atEnd2;
};

// The figures a builder needs, the same for every rod.
struct LatticeMeasures {
  double rodLength = 0;      // |t2 - t1| sqrt(A^2 + B^2)
  double totalLength = 0;    // of all rods of both families
  double twistDegrees = 0;   // how far round the axis a rod turns between its ends
  double twistSpacings = 0;  // the same in spacings of the rods, 360/n degrees each
};

// The line parameter t of each end: endHeight / |B|, rounded once.
double rulingParameter1(const ConeShape& shape, const ConeGeometry& geometry);
double rulingParameter2(const ConeShape& shape, const ConeGeometry& geometry);

// The 2n rods of a lattice of n rods per family: rod k of the first family is
// element k, rod k of the second is element n + k. Each coordinate is one
// formula rounded to double once; the end heights are the geometry's own.
// REQUIRES: `geometry` is the evaluation of `shape`, n > 0.
std::vector<LatticeRod> latticeRods(const ConeShape& shape, const ConeGeometry& geometry,
                                    int rodsPerFamily);

// The measures of a lattice of `lattice.rodsPerFamily` rods per family.
LatticeMeasures latticeMeasures(const ConeShape& shape, const ConeGeometry& geometry,
                                const Lattice& lattice);

// The rods' diameter when /D is not given: 1/50 of the larger end radius's
// magnitude, rounded once.
double defaultRodDiameter(const ConeShape& shape);

// The bounding sphere's radius: the solid's, grown by half the rod diameter
// for a lattice (every rod and ring lies within that of the piece's surface).
double boundRadiusOf(const ConeGeometry& geometry, const Lattice& lattice);
