// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The bounds below which a climb is certainly short, from the rounding error
// of the evaluation.
//
// Let U = 2^-53 (1 + 2^-10): a value rounded to the extended format and then
// to double is within a relative U of the exact one. Write X = (1/A^2) r^2 - 1
// as the evaluation forms it in extended precision (a constant of the
// shape) and follow one evaluation for B > 0:
//   bSquared        = B^2 (1+e1)
//   inverseBSquared = 1/bSquared (1+e2)
//   under the root  = X / inverseBSquared (1+e3)
//   endHeight       = sqrt(under the root) (1+e4)       (the root is exact to
//                                                        the extended format)
// with every |e| <= U. So |endHeight| = B sqrt(X) (1+g)(1+h), where
// 1+g = sqrt((1+e1)/(1+e2)) is common to both ends, |g| <= 1.01 U, and
// |h| <= 1.51 U belongs to each end.
//  - Length: coneLength = |endHeight1 - endHeight2| (1+e5) lies within a
//    relative (2 + 1.5 m) U (1.01) of B C, where C = |s1 sqrt(X1) - s2 sqrt(X2)|
//    (s the signs of the radii) and m = (sqrt(X1) + sqrt(X2)) / C, the factor
//    by which nearly equal end heights magnify their rounding.
//  - Angle: axisIntercept1 = bSquared / |endHeight1| (1+e6) lies within a
//    relative 4.6 U of B / sqrt(X1). tangentAngle1 is a function of
//    axisIntercept1 alone (waistIntercept1 is a constant of the shape), and
//    a non-decreasing one: the arc tangent is non-decreasing in its ordinate
//    and correctly rounded, and rounding to nearest keeps the order, so
//    atan2Extended is non-decreasing too; the product with degreesPerRadian,
//    the roundings and the absolute value keep the order.
// The difference achieved - wish rounds monotonically too, so "falls short" is
// true for every achieved value up to some largest double. The bounds below
// take that double (for the angle: the largest axisIntercept1 whose angle
// falls short) and divide by the model with its error bound doubled, so every
// B at or below them falls short, whatever the rounding did.
#include "geometry/search/climb_bound.h"

#include "geometry/search/largest_double.h"
#include "geometry/search/seek_tolerance.h"

namespace {

// U = 2^-53, the relative error of one rounding to double.
constexpr double unitRoundoff = 0x1p-53;

// Covers the rounding of the bound's own extended arithmetic: 1 - 2^-58.
Extended shave() { return Extended(1.0) - 0x1p-58; }

// The factor 1.01 of the bounds above, the extended value nearest to it.
Extended marginFactor() { return Extended(101.0) / 100.0; }

}  // namespace

double largestShortLength(double wish) {
  const auto isShort = [wish](double length) { return fallsShort(differenceOf(length, wish)); };
  return isShort(0.0) ? largestHolding(0.0, isShort) : -1;
}

double largestShortAxisIntercept(double wish, double waistIntercept) {
  const auto isShort = [wish, waistIntercept](double axisIntercept) {
    return fallsShort(differenceOf(tangentAngleDegrees(axisIntercept, waistIntercept), wish));
  };
  return isShort(0.0) ? largestHolding(0.0, isShort) : -1;
}

Extended lengthShortBound(const ShapeConstants& constants, double shortLength) {
  const Extended root1 = sqrtExtended(constants.radiusExcess1);
  const Extended root2 = sqrtExtended(constants.radiusExcess2);
  const Extended signed1 = constants.radius1 < 0 ? -root1 : root1;
  const Extended signed2 = constants.radius2 < 0 ? -root2 : root2;
  const Extended slope = absExtended(signed1 - signed2);
  if (!(shortLength >= 0) || !(slope > 0.0) || !isFiniteExtended(slope)) return -1.0;
  const Extended magnifier = (root1 + root2) / slope;
  const Extended error =
      Extended(2.0) * (Extended(2.0) + Extended(1.5) * magnifier) * marginFactor() * unitRoundoff;
  return shortLength / (slope * (Extended(1.0) + error)) * shave();
}

Extended thetaShortBound(const ShapeConstants& constants, double shortIntercept) {
  const Extended root1 = sqrtExtended(constants.radiusExcess1);
  if (!(shortIntercept >= 0) || !(root1 > 0.0) || !isFiniteExtended(root1)) return -1.0;
  // 4.6 U, doubled.
  const Extended error = Extended(2.0) * (Extended(46.0) / 10.0) * unitRoundoff;
  return shortIntercept * root1 / (Extended(1.0) + error) * shave();
}
