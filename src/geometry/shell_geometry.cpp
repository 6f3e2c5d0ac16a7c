// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The shell's evaluation: the inner surface from its two conditions, the
// checks that it makes a wall, and the wall's figures. Every figure and
// check reads the rounded u and v, the inner surface the declaration writes
// them from; the volume is the one between that surface and the outer one of
// the rounded 1/A^2 and 1/B^2.
#include "geometry/shell_geometry.h"

#include <algorithm>
#include <cmath>

#include "arith/extended.h"
#include "geometry/end_planes.h"
#include "geometry/inner_surface.h"
#include "geometry/wall_thickness.h"
#include "geometry/wall_volume.h"

namespace {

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

ShellOutcome refusal(ShellFault fault) {
  ShellOutcome outcome;
  outcome.fault = fault;
  return outcome;
}

}  // namespace

double lowerEndHeight(const ConeGeometry& geometry) {
  return std::min(geometry.endHeight1, geometry.endHeight2);
}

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

  const double lower = lowerEndHeight(geometry);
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
  shell.materialVolume = wallVolume({geometry.inverseASquared, geometry.inverseBSquared, 1.0, 1.0,
                                     shell.vValue, shell.uValue, lower, upper});

  ShellOutcome outcome;
  outcome.shell = shell;
  return outcome;
}

void placeFloor(ShellGeometry& shell, const ConeGeometry& geometry, double floorThickness) {
  const double lower = lowerEndHeight(geometry);
  const double upper = std::max(geometry.endHeight1, geometry.endHeight2);
  shell.floorThickness = floorThickness;
  shell.floorHeight = roundToDouble(Extended(lower) + floorThickness);
  shell.floorInnerRadius = innerRadiusAt(shell.uValue, shell.vValue, shell.floorHeight);
  shell.floorTopHeight = floorThickness;
  shell.materialVolume = flooredWallVolume({geometry.inverseASquared, geometry.inverseBSquared, 1.0,
                                            1.0, shell.vValue, shell.uValue, lower, upper},
                                           shell.floorHeight);
}
