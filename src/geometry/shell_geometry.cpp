// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shell's evaluation: the inner surface from its two conditions, the
// checks that it makes a wall, and the wall's figures. The radii, the
// thicknesses and the checks read the rounded u and v, the surface the
// declaration writes; the volume reads the gaps, which keep a thin wall's
// digits.
#include "geometry/shell_geometry.h"

#include <algorithm>
#include <cmath>

#include "arith/extended.h"
#include "geometry/end_planes.h"
#include "geometry/evaluate_shape.h"
#include "geometry/inner_surface.h"
#include "geometry/wall_thickness.h"

namespace {

// pi rounded to the extended format: four times the rounded atan(1) that
// degreesPerRadian takes, which is exact, a power of two changing only the
// exponent.
const Extended piExtended = arcTangentOfOne() * 4.0;

Extended innerSquareAt(double u, double v, double height) {
  return Extended(u) + Extended(v) * (Extended(height) * height);
}

double innerRadiusAt(double u, double v, double height) {
  return roundToDouble(sqrtExtended(innerSquareAt(u, v, height)));
}

// The inner surface's least squared radius between the end planes: at the
// waist when it lies between them, else at the end nearer it (v > 0).
Extended leastInnerSquare(const ConeGeometry& geometry, double u, double v) {
  if (waistBetweenEnds(geometry)) return Extended(u);
  return innerSquareAt(u, v, firstEndNearer(geometry) ? geometry.endHeight1 : geometry.endHeight2);
}

// pi ((A^2 - u)(y2 - y1) + (A^2/B^2 - v)(y2^3 - y1^3) / 3), the outer
// surface's A^2 and A^2/B^2 being 1/a and b/a, and y2^3 - y1^3 taken as
// (y2 - y1)(y1^2 + y1 y2 + y2^2), which keeps its digits for a short piece
// far from the waist.
double materialVolume(const InnerGaps& gaps, double lower, double upper) {
  const Extended length = Extended(upper) - lower;
  const Extended squares =
      Extended(lower) * lower + Extended(lower) * upper + Extended(upper) * upper;
  return roundToDouble(piExtended * (gaps.uGap * length + gaps.vGap * length * squares / 3.0));
}

ShellOutcome refusal(ShellFault fault) {
  ShellOutcome outcome;
  outcome.fault = fault;
  return outcome;
}

}  // namespace

double pieceSize(const ConeShape& shape, const ConeGeometry& geometry) {
  const double largerRadius = std::max(std::fabs(shape.radius1), std::fabs(shape.radius2));
  return std::max(geometry.coneLength, roundToDouble(Extended(largerRadius) * 2.0));
}

ShellOutcome evaluateShell(const ConeShape& shape, const ConeGeometry& geometry,
                           double wallThickness) {
  const Extended limit = axisDistance(shape, geometry);
  if (!(Extended(wallThickness) < limit)) {
    ShellOutcome outcome = refusal(ShellFault::reachesAxis);
    outcome.axisDistance = roundToDouble(limit);
    return outcome;
  }
  const InnerGaps gaps = innerGapsOf(shape, geometry, wallThickness);
  ShellGeometry shell;
  shell.wallThickness = wallThickness;
  shell.uValue = innerUValue(geometry, gaps);
  shell.vValue = innerVValue(geometry, gaps);
  if (!(shell.vValue > 0)) return refusal(ShellFault::innerNarrows);
  const Extended leastSquare = leastInnerSquare(geometry, shell.uValue, shell.vValue);
  if (!(leastSquare > Extended(0.0))) return refusal(ShellFault::innerCloses);

  const double lower = std::min(geometry.endHeight1, geometry.endHeight2);
  const double upper = std::max(geometry.endHeight1, geometry.endHeight2);
  const WallSurfaces surfaces{geometry.inverseASquared, geometry.inverseBSquared, shell.uValue,
                              shell.vValue};
  const ThicknessRange range = wallThicknessRange(surfaces, geometry);
  if (!(range.least > Extended(thinnestWall) * pieceSize(shape, geometry))) {
    return refusal(ShellFault::tooThin);
  }

  shell.leastThickness = roundToDouble(range.least);
  shell.greatestThickness = roundToDouble(range.greatest);
  shell.innerRadius1 = innerRadiusAt(shell.uValue, shell.vValue, geometry.endHeight1);
  shell.innerRadius2 = innerRadiusAt(shell.uValue, shell.vValue, geometry.endHeight2);
  shell.leastInnerRadius = roundToDouble(sqrtExtended(leastSquare));
  if (shell.uValue > 0) {
    shell.innerAValue = roundToDouble(sqrtExtended(Extended(shell.uValue)));
    shell.innerBValue = roundToDouble(sqrtExtended(Extended(shell.uValue) / shell.vValue));
  }
  shell.materialVolume = materialVolume(gaps, lower, upper);

  ShellOutcome outcome;
  outcome.shell = shell;
  return outcome;
}
