// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall's volume. With A^2 = outerConstant / outerXZ and
// u = innerConstant / innerXZ,
//   A^2 - u = (outerConstant innerXZ - innerConstant outerXZ) / (outerXZ innerXZ),
// and A^2/B^2 - v likewise with the y^2 terms; the integral from y1 to y2 is
// (A^2 - u)(y2 - y1) + (A^2/B^2 - v)(y2^3 - y1^3) / 3, the difference of
// cubes taken as (y2 - y1)(y1^2 + y1 y2 + y2^2), which keeps its digits for a
// short piece far from the waist.
#include "geometry/wall_volume.h"

#include <cstdint>
#include <cstring>

#include "arith/extended.h"
#include "geometry/evaluate_shape.h"

namespace {

// `value` less its last 27 significand bits: the high part of a split into
// two doubles of at most 26 and 27 significant bits, whose products with
// each other's parts are exact in the extended type.
double highPart(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  bits &= ~((std::uint64_t{1} << 27) - 1);
  double high = 0;
  std::memcpy(&high, &bits, sizeof high);
  return high;
}

// The four exact products of the parts of p and q, the largest first.
struct SplitProduct {
  Extended parts[4];
};

SplitProduct splitProduct(double p, double q) {
  const double pHigh = highPart(p), qHigh = highPart(q);
  const double pLow = p - pHigh, qLow = q - qHigh;
  return {{Extended(pHigh) * qHigh, Extended(pHigh) * qLow, Extended(pLow) * qHigh,
           Extended(pLow) * qLow}};
}

// p q - r s. Where the products lie within a factor of two of each other,
// the difference of their largest parts is exact and the other parts are
// about 2^-26 of them, so the result is right to about 2^-86 of p q, however
// small it is.
Extended productDifference(double p, double q, double r, double s) {
  const SplitProduct first = splitProduct(p, q);
  const SplitProduct second = splitProduct(r, s);
  Extended difference = first.parts[0] - second.parts[0];
  for (int k = 1; k < 4; ++k) difference = difference + first.parts[k] - second.parts[k];
  return difference;
}

// The integral of c + s y^2 from `from` to `to`: c (to - from) + s (to^3 - from^3) / 3.
Extended radiusSquareIntegral(const Extended& c, const Extended& s, double from, double to) {
  const Extended lower = from, upper = to;
  const Extended length = upper - lower;
  const Extended squares = lower * lower + lower * upper + upper * upper;
  return c * length + s * length * squares / 3.0;
}

// The gaps A^2 - u and A^2/B^2 - v of the wall's cross-section.
struct WallGaps {
  Extended uGap, vGap;
};

WallGaps wallGaps(const WallEquations& equations) {
  const Extended scale = Extended(equations.outerXZ) * equations.innerXZ;
  return {
      productDifference(equations.outerConstant, equations.innerXZ, equations.innerConstant,
                        equations.outerXZ) /
          scale,
      productDifference(equations.outerY, equations.innerXZ, equations.innerY, equations.outerXZ) /
          scale};
}

// pi rounded to the extended format: four times the rounded atan(1),
// which is exact, a power of two changing only the exponent.
Extended extendedPi() { return arcTangentOfOne() * 4.0; }

}  // namespace

double wallVolume(const WallEquations& equations) {
  const WallGaps gaps = wallGaps(equations);
  return roundToDouble(
      extendedPi() * radiusSquareIntegral(gaps.uGap, gaps.vGap, equations.lower, equations.upper));
}

double flooredWallVolume(const WallEquations& equations, double floor) {
  const WallGaps gaps = wallGaps(equations);
  const Extended outerSquare = Extended(equations.outerConstant) / equations.outerXZ;
  const Extended outerSlope = Extended(equations.outerY) / equations.outerXZ;
  // Both parts are positive, so their sum keeps the digits of each.
  const Extended floorPart = radiusSquareIntegral(outerSquare, outerSlope, equations.lower, floor);
  const Extended wallPart = radiusSquareIntegral(gaps.uGap, gaps.vGap, floor, equations.upper);
  return roundToDouble(extendedPi() * (floorPart + wallPart));
}
