// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Why a range of B falls short. Follow one evaluation of the length at B > 0
// (evaluate_shape.cpp): v = 1/(B*B), the product and the quotient each
// rounded to double; then for each end i, with its radius excess X_i > 0 (an
// extended constant of the shape), u_i = X_i / v and the height
// h_i = sqrt(u_i), each rounded to double; the length is |D| rounded, where
// D = s1 h1 - s2 h2 and s_i is the sign of radius i. Each rounding goes
// to extended and then to double: an exact x in [2^e, 2^(e+1)) becomes a
// double within 2^(e-53) (1 + 2^-11) of it, (1 + 2^-11)/2 of the spacing of
// doubles at x, which is at most the spacing at the rounded value.
//
// Every rounding keeps the order, so as B grows, u_i and h_i never fall and v
// never rises. For every B in [from, upTo], with Q_i = X_i / v exactly:
//  - |u_i - Q_i| <= (1 + 2^-11)/2 ulp(u_i) <= (1 + 2^-11)/2 ulp(u_i(upTo));
//  - |h_i - sqrt(u_i)| <= (1 + 2^-11)/2 ulp(h_i(upTo));
//  - |sqrt(u_i) - sqrt(Q_i)| = |u_i - Q_i| / (sqrt(u_i) + sqrt(Q_i)), where
//    Q_i lies within a relative 2^-52 of u_i, so the denominator is at least
//    2 sqrt(u_i) (1 - 2^-50) >= 2 sqrt(u_i(from)) (1 - 2^-50); and since
//    ulp(u_i) <= 2^-52 u_i, the quotient is also at most (1 + 2^-11)/2 times
//    2^-53 sqrt(u_i(upTo)) / (1 - 2^-50), the smaller where the range is wide;
//  - s1 sqrt(Q1) - s2 sqrt(Q2) = (s1 sqrt(X1) - s2 sqrt(X2)) / sqrt(v), of
//    magnitude K / sqrt(v) <= K / sqrt(v(upTo)). For radii of one sign K is
//    |X1 - X2| / (sqrt(X1) + sqrt(X2)), which keeps its digits however close
//    the two radii are.
// So |D| is at most K / sqrt(v(upTo)) plus the errors of the two ends. D is a
// whole multiple of the smaller spacing of doubles at h1 and h2, which is at
// least the smaller spacing at h1(from) and h2(from), so |D| is at most that
// bound rounded down to a multiple of the latter. The length, |D| rounded,
// is then at most any double at or above that multiple; when largestShort is
// such a double, every length in the range falls short.
//
// The bound is formed in extended arithmetic from the doubles of the two
// evaluations, about a dozen operations each within a relative 2^-64 of its
// exact result, within 2^-60 in all; the last factor, 1 + 2^-56, covers them.
//
// The relative bound of climb_bound.cpp allows each end height a relative
// error of 1.5 U, doubled: 3 to 6 spacings of the heights in the length. The
// errors above come to 1.4 to 1.7 spacings. Near the wish the length only
// reaches it where the errors of the four roundings nearly all go the same
// way, so the first raise of B that does not fall short lies close to where
// this bound stops.
#include "geometry/search/short_range.h"

#include <cfloat>
#include <cmath>

#include "arith/extended.h"
#include "geometry/evaluate_shape.h"
#include "geometry/search/largest_double.h"

namespace {

// The spacing of doubles at a positive normal double.
double spacingAt(double value) {
  int exponent = 0;
  std::frexp(value, &exponent);  // value lies in [2^(exponent - 1), 2^exponent)
  return std::ldexp(1.0, exponent - 53);
}

bool isPositiveNormal(double value) { return value >= DBL_MIN && value <= DBL_MAX; }

// Whether the spacings above hold for the doubles of an evaluation.
bool allPositiveNormal(const EndHeightSteps& steps) {
  return isPositiveNormal(steps.inverseBSquared) && isPositiveNormal(steps.underRoot1) &&
         isPositiveNormal(steps.underRoot2) && isPositiveNormal(steps.height1) &&
         isPositiveNormal(steps.height2);
}

// K, the exact length D would have at B = 1 without rounding.
Extended heightSlope(const ShapeConstants& constants) {
  const Extended root1 = sqrtExtended(constants.radiusExcess1);
  const Extended root2 = sqrtExtended(constants.radiusExcess2);
  if ((constants.radius1 < 0) != (constants.radius2 < 0)) return root1 + root2;
  return absExtended(constants.radiusExcess1 - constants.radiusExcess2) / (root1 + root2);
}

// The error of one end's height, without the factor (1 + 2^-11)/2.
Extended endSlack(double underRootFrom, double underRootUpTo, double heightUpTo) {
  const Extended shrink = Extended(1.0) - 0x1p-50;
  const Extended nearFrom =
      Extended(spacingAt(underRootUpTo)) / (Extended(2.0) * sqrtExtended(underRootFrom) * shrink);
  const Extended wide = sqrtExtended(underRootUpTo) * 0x1p-53 / shrink;
  return Extended(spacingAt(heightUpTo)) + (nearFrom < wide ? nearFrom : wide);
}

// A bound of |D| for every B from `from`'s evaluation to `upTo`'s.
Extended differenceBound(const ShapeConstants& constants, const EndHeightSteps& from,
                         const EndHeightSteps& upTo) {
  const Extended trend = heightSlope(constants) / sqrtExtended(upTo.inverseBSquared);
  const Extended slack = (endSlack(from.underRoot1, upTo.underRoot1, upTo.height1) +
                          endSlack(from.underRoot2, upTo.underRoot2, upTo.height2)) *
                         (Extended(0.5) + 0x1p-12);
  return (trend + slack) * (Extended(1.0) + 0x1p-56);
}

// Whether the evaluations can be bounded at all: a length search, a wish some
// length falls short of, B > 0 and the radius excesses positive.
bool boundable(const SeekMeasure& measure, double from) {
  return measure.target == SeekTarget::length && measure.largestShort >= 0 && from > 0 &&
         measure.constants.radiusExcess1 > 0.0 && measure.constants.radiusExcess2 > 0.0;
}

bool shortThrough(const SeekMeasure& measure, const EndHeightSteps& from, double upTo) {
  const EndHeightSteps last = endHeightStepsAt(measure.constants, upTo);
  if (!allPositiveNormal(last)) return false;
  const Extended bound = differenceBound(measure.constants, from, last);
  if (!isFiniteExtended(bound)) return false;
  const double grid = std::fmin(spacingAt(from.height1), spacingAt(from.height2));
  return floorExtended(bound / grid) * grid <= measure.largestShort;
}

}  // namespace

bool lengthShortThrough(const SeekMeasure& measure, double from, double upTo) {
  if (!boundable(measure, from) || !(upTo >= from)) return false;
  const EndHeightSteps first = endHeightStepsAt(measure.constants, from);
  return allPositiveNormal(first) && shortThrough(measure, first, upTo);
}

double lengthShortUpTo(const SeekMeasure& measure, double from, double atLeast) {
  if (!lengthShortThrough(measure, from, atLeast)) return -1;
  const EndHeightSteps first = endHeightStepsAt(measure.constants, from);
  return largestHolding(atLeast, [&](double upTo) { return shortThrough(measure, first, upTo); });
}
