// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner surface from its two conditions. At an end point (r, y) of the
// outer profile the outward normal points along (a r, -b y); the inner point
// p = r - w a r / N, q = y + w b y / N (N the length of that vector) lies on
// x^2 + z^2 = u + v y^2 when u + v q^2 = p^2, a condition linear in u and v.
// Written with the gaps to the outer surface it reads
//   uGap + vGap q^2 = (1 + b q^2) / a - p^2,
// whose right side is the outer surface's squared radius at q less the inner
// point's: a sum of terms that all grow with the wall.
#include "geometry/inner_surface.h"

#include <cmath>

#include "geometry/end_planes.h"

namespace {

struct InnerPoint {
  Extended radius;  // p
  Extended height;  // q
};

// The length of the outer surface's normal vector (a r, -b y) at an end.
Extended normalLength(double a, double b, double radius, double height) {
  const Extended ar = Extended(a) * radius;
  const Extended by = Extended(b) * height;
  return sqrtExtended(ar * ar + by * by);
}

// The point `wall` inward from the end (radius, height) along the normal.
InnerPoint innerPointOf(double a, double b, double radius, double height, double wall) {
  const Extended normal = normalLength(a, b, radius, height);
  const Extended ar = Extended(a) * radius;
  const Extended by = Extended(b) * height;
  return {Extended(radius) - Extended(wall) * ar / normal,
          Extended(height) + Extended(wall) * by / normal};
}

// The outer surface's squared radius at the point's height less the point's
// own: the right side of its condition.
Extended gapAt(double a, double b, const InnerPoint& point) {
  const Extended heightSquared = point.height * point.height;
  return (Extended(1.0) + Extended(b) * heightSquared) / a - point.radius * point.radius;
}

}  // namespace

Extended axisDistance(const ConeShape& shape, const ConeGeometry& geometry) {
  const double a = geometry.inverseASquared;
  // At the waist the normal is level, and the distance is the waist radius.
  if (waistBetweenEnds(geometry)) return sqrtExtended(Extended(1.0) / a);
  // Along the profile the distance N / a = sqrt(r^2 + (b/a)^2 y^2) grows
  // with the distance from the waist.
  const bool firstNearer = firstEndNearer(geometry);
  const double radius = std::fabs(firstNearer ? shape.radius1 : shape.radius2);
  const double height = firstNearer ? geometry.endHeight1 : geometry.endHeight2;
  return normalLength(a, geometry.inverseBSquared, radius, height) / a;
}

InnerGaps innerGapsOf(const ConeShape& shape, const ConeGeometry& geometry, double wallThickness) {
  const double a = geometry.inverseASquared;
  const double b = geometry.inverseBSquared;
  const InnerPoint point1 =
      innerPointOf(a, b, std::fabs(shape.radius1), geometry.endHeight1, wallThickness);
  const InnerPoint point2 =
      innerPointOf(a, b, std::fabs(shape.radius2), geometry.endHeight2, wallThickness);
  const Extended square1 = point1.height * point1.height;
  const Extended square2 = point2.height * point2.height;
  const Extended gap1 = gapAt(a, b, point1);
  const Extended gap2 = gapAt(a, b, point2);

  InnerGaps gaps;
  if (std::fabs(geometry.endHeight1) == std::fabs(geometry.endHeight2)) {
    // Ends at one distance from the waist give one condition (the same one
    // for radii of one magnitude); the wall at the waist is the other:
    // the inner waist radius is the outer one less the wall, so
    // uGap = 1/a - (w - t)^2 = t (2 w - t) with w^2 = 1/a.
    const Extended waistRadius = sqrtExtended(Extended(1.0) / a);
    gaps.uGap = Extended(wallThickness) * (waistRadius * 2.0 - wallThickness);
    gaps.vGap = (gap1 - gaps.uGap) / square1;
    return gaps;
  }
  gaps.vGap = (gap1 - gap2) / (square1 - square2);
  // uGap from the end nearer the waist, where vGap's error weighs least (an
  // inner point lies farther from the waist the farther its end does).
  gaps.uGap = firstEndNearer(geometry) ? gap1 - gaps.vGap * square1 : gap2 - gaps.vGap * square2;
  return gaps;
}

double innerUValue(const ConeGeometry& geometry, const InnerGaps& gaps) {
  return roundToDouble(Extended(1.0) / geometry.inverseASquared - gaps.uGap);
}

double innerVValue(const ConeGeometry& geometry, const InnerGaps& gaps) {
  return roundToDouble(Extended(geometry.inverseBSquared) / geometry.inverseASquared - gaps.vGap);
}
