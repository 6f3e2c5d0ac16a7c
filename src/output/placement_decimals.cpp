// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The decimals of the placement numbers. The translation takes the lower
// plane's decimals, so that its text is that plane's negated and the lower
// end comes to height 0 exactly.
#include "output/placement_decimals.h"

#include <algorithm>
#include <cmath>

#include "arith/extended.h"
#include "output/decimal_precision.h"

namespace {

// The largest error a number's text may bring, as a part of the piece's
// largest dimension and of an end radius: a tenth of the 1e-9 part of the
// piece's size that the file must carry it to.
constexpr double placementTolerance = 1e-10;

// The error a plane at height `height` (from the waist) may have: the
// piece's allowance, and the error that moves the radius r there by a
// relative tolerance. From r^2 = A^2 (1 + h^2 / B^2), a height error dh
// changes r by r * (A^2 |h| / (B^2 r^2)) dh.
double planeAllowance(const ConeShape& shape, double height, double radius, double pieceAllowance) {
  if (height == 0) return pieceAllowance;
  const double a = shape.aValue;
  const double b = shape.bValue;
  const Extended radiusAllowance = Extended(placementTolerance) * b * b * radius * radius /
                                   (Extended(a) * a * std::fabs(height));
  return std::min(pieceAllowance, roundToDouble(radiusAllowance));
}

// The error any placement number may have: the tolerance's part of the
// piece's largest dimension.
double pieceAllowanceOf(const ConeShape& shape, const ConeGeometry& geometry) {
  const double radius1 = std::fabs(shape.radius1);
  const double radius2 = std::fabs(shape.radius2);
  const double diameter = roundToDouble(Extended(std::max(radius1, radius2)) * 2.0);
  return roundToDouble(Extended(std::max(geometry.coneLength, diameter)) * placementTolerance);
}

}  // namespace

PlacementDecimals placementDecimals(const ConeShape& shape, const ConeGeometry& geometry,
                                    double boundRadius) {
  const double radius1 = std::fabs(shape.radius1);
  const double radius2 = std::fabs(shape.radius2);
  const double pieceAllowance = pieceAllowanceOf(shape, geometry);
  const bool firstHigher = geometry.endHeight1 > geometry.endHeight2;
  const double upperHeight = firstHigher ? geometry.endHeight1 : geometry.endHeight2;
  const double lowerHeight = firstHigher ? geometry.endHeight2 : geometry.endHeight1;
  const double upperRadius = firstHigher ? radius1 : radius2;
  const double lowerRadius = firstHigher ? radius2 : radius1;

  PlacementDecimals decimals;
  decimals.upperPlane =
      decimalsWithin(upperHeight, planeAllowance(shape, upperHeight, upperRadius, pieceAllowance));
  decimals.lowerPlane =
      decimalsWithin(lowerHeight, planeAllowance(shape, lowerHeight, lowerRadius, pieceAllowance));
  decimals.sphereCentre =
      decimalsWithin(roundToDouble(Extended(geometry.coneLength) / 2.0), pieceAllowance);
  decimals.sphereRadius = decimalsWithin(boundRadius, pieceAllowance);
  return decimals;
}

int floorPlaneDecimals(const ConeShape& shape, const ConeGeometry& geometry,
                       const ShellGeometry& shell) {
  const double pieceAllowance = pieceAllowanceOf(shape, geometry);
  const double height = shell.floorHeight;
  if (height == 0) return decimalsWithin(height, pieceAllowance);
  // From r^2 = u + v h^2, a height error dh changes r by (v |h| / r) dh.
  const double radius = shell.floorInnerRadius;
  const Extended radiusAllowance =
      Extended(placementTolerance) * radius * radius / (Extended(shell.vValue) * std::fabs(height));
  return decimalsWithin(height, std::min(pieceAllowance, roundToDouble(radiusAllowance)));
}
