// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The thickness of a hollow hypercone's wall: the distance from a point of
// the outer surface, along its inward normal, to the inner surface, and its
// least and greatest value over the piece.
//
// Every value is computed in the extended type with the same operations in
// the same order on every platform, so the range has the same bits
// everywhere.
#pragma once

#include "arith/extended.h"
#include "geometry/cone_geometry.h"

// The two surfaces of the wall: the outer a (x^2 + z^2) - b y^2 = 1 and the
// inner x^2 + z^2 = u + v y^2, heights measured from the waist.
struct WallSurfaces {
  double a = 0;  // inverseASquared
  double b = 0;  // inverseBSquared
  double u = 0;
  double v = 0;
};

// The wall's thickness at the outer surface's point at height `height`: the
// nearest crossing of the inward normal with the inner surface. Zero or
// negative where the outer point does not lie outside the inner surface.
// REQUIRES: a, b, v > 0, and the inner surface is reached along the normal
// before the axis (u + v y^2 > 0 between the ends).
Extended wallThicknessAt(const WallSurfaces& surfaces, Extended height);

struct ThicknessRange {
  Extended least;
  Extended greatest;
};

// The least and the greatest thickness between the end planes of `geometry`,
// the piece whose outer surface `surfaces` holds: the thickness at the ends,
// at the waist when it lies between them, and at the one height pair +-y*
// between them where the outer and the inner surface have a common normal,
// the only other places where the thickness can have an extreme.
// REQUIRES: the end heights differ, and what wallThicknessAt requires.
ThicknessRange wallThicknessRange(const WallSurfaces& surfaces, const ConeGeometry& geometry);
