// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The volume of material of a hollow piece, from the numbers of its two
// quadrics and its end heights: pi times the integral of the wall's
// cross-section (A^2 - u) + (A^2/B^2 - v) y^2 between the end heights, the
// outer surface's squared radius at height y being A^2 + (A^2/B^2) y^2 and
// the inner one's u + v y^2; with a floor, the outer solid's from the lower
// end up to the floor's top, and the wall's from there up.
#pragma once

// The outer surface outerXZ (x^2 + z^2) - outerY y^2 = outerConstant, the
// inner one innerXZ (x^2 + z^2) - innerY y^2 = innerConstant, and the end
// heights from the waist.
struct WallEquations {
  double outerXZ = 0, outerY = 0, outerConstant = 0;
  double innerXZ = 0, innerY = 0, innerConstant = 0;
  double lower = 0, upper = 0;
};

// The volume, rounded to double once. The two gaps A^2 - u and
// A^2/B^2 - v are each found from one difference of products of the numbers
// with both products carried exactly, so that a thin wall's volume keeps its
// digits however nearly the two squared radii agree.
// REQUIRES: outerXZ, innerXZ > 0, and lower < upper.
double wallVolume(const WallEquations& equations);

// The volume of a piece with a floor whose top lies at height `floor`: the
// outer solid's volume between the end heights less that inside the inner
// surface between `floor` and the upper end, as the sum of the floor's and
// the wall's above it, rounded to double once.
// REQUIRES: as wallVolume, and lower < floor < upper.
double flooredWallVolume(const WallEquations& equations, double floor);
