// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner surface of a hollow hypercone: the quadric of revolution
// x^2 + z^2 = u + v y^2 about the same axis, with the same centre, through the
// two points that lie a wall's thickness inward from the outer profile's end
// points along the outer surface's normal.
//
// The outer surface is taken as the declaration writes it: a (x^2 + z^2) -
// b y^2 = 1, a and b being the evaluation's inverseASquared and
// inverseBSquared, so its squared radius at height y is (1 + b y^2) / a.
#pragma once

#include "arith/extended.h"
#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"

// The inner surface by its gaps to the outer one: the outer surface's
// squared radius is 1/a + (b/a) y^2, the inner one's (1/a - uGap) +
// (b/a - vGap) y^2. Both gaps are kept in extended precision, so that a thin
// wall's volume does not lose its digits to the difference of two nearly
// equal squares.
struct InnerGaps {
  Extended uGap;  // 1/a - u
  Extended vGap;  // b/a - v
};

// The least distance, over the piece, from the outer surface to the axis
// along its inward normal: the waist radius when the waist lies between the
// end planes, else that distance at the end nearer the waist. A wall at
// least this thick reaches the axis.
Extended axisDistance(const ConeShape& shape, const ConeGeometry& geometry);

// The gaps of the inner surface through the two inner end points, for a
// wall `wallThickness` thick. When both ends lie at the same distance from
// the waist the two points give one condition; the second is then a wall of
// that thickness at the waist.
// REQUIRES: 0 < wallThickness < axisDistance(shape, geometry), and the end
// heights differ.
InnerGaps innerGapsOf(const ConeShape& shape, const ConeGeometry& geometry, double wallThickness);

// u and v of the inner surface, each rounded to double once.
double innerUValue(const ConeGeometry& geometry, const InnerGaps& gaps);
double innerVValue(const ConeGeometry& geometry, const InnerGaps& gaps);
