// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The wall's thickness along the outer normal. At the outer point (r, y)
// the inward unit normal is n = (-a r, b y) / N with N^2 = a^2 r^2 + b^2 y^2,
// and the point s along it lies on the inner surface where
//   g(s) = (r + s n_x)^2 - u - v (y + s n_y)^2 = 0,
// a quadratic s^2 c2 + 2 s c1 + c0 with c0 = r^2 - u - v y^2 (positive when
// the outer point lies outside the inner surface), c1 = -(a r^2 + v b y^2) / N
// (negative whenever v > 0) and c2 = (a^2 r^2 - v b^2 y^2) / N^2. The nearer
// root is c0 / (-c1 + sqrt(c1^2 - c2 c0)), a form that loses no digits for a
// thin wall. With a r^2 = 1 + b y^2 no square root of r is needed.
//
// The extremes. Moving the outer point along the profile, the thickness is
// stationary exactly where the inner surface's normal at the point reached,
// Q = (r (1 - L a), y (1 + L b)) with L = s / N, lies along the outer one:
// (r (1 - L a), -v y (1 + L b)) parallel to (a r, -b y), that is
//   r y (a v (1 + L b) - b (1 - L a)) = 0.
// Either y = 0, the waist, or L = (b - a v) / (a b (1 + v)), one value for
// the whole profile. Q on the inner surface then gives
//   y*^2 = (a u - k^2) / (b k^2 - a v m^2),   k = 1 - L a, m = 1 + L b,
// so that between the ends the thickness can only be extreme at the ends,
// at the waist and at +-y*. The thickness is even in y: one of +-y* serves.
#include "geometry/wall_thickness.h"

#include <algorithm>

#include "geometry/end_planes.h"

namespace {

// y*^2, or a value not above zero when there is no such height.
Extended commonNormalSquare(const WallSurfaces& surfaces) {
  const Extended a = surfaces.a;
  const Extended b = surfaces.b;
  const Extended v = surfaces.v;
  const Extended reach = (b - a * v) / (a * b * (Extended(1.0) + v));  // L
  const Extended k = Extended(1.0) - reach * a;
  const Extended m = Extended(1.0) + reach * b;
  const Extended numerator = a * surfaces.u - k * k;
  const Extended denominator = b * k * k - a * v * m * m;
  if (denominator == Extended(0.0)) return 0.0;
  return numerator / denominator;
}

void include(ThicknessRange& range, Extended thickness) {
  if (thickness < range.least) range.least = thickness;
  if (range.greatest < thickness) range.greatest = thickness;
}

}  // namespace

Extended wallThicknessAt(const WallSurfaces& surfaces, Extended height) {
  const Extended a = surfaces.a;
  const Extended b = surfaces.b;
  const Extended v = surfaces.v;
  const Extended heightSquare = height * height;
  const Extended bySquare = b * heightSquare;          // b y^2
  const Extended arSquare = Extended(1.0) + bySquare;  // a r^2
  const Extended normalSquare = a * arSquare + b * bySquare;
  const Extended along = arSquare + v * bySquare;                     // -c1 N
  const Extended bend = a * arSquare - v * b * bySquare;              // c2 N^2
  const Extended gap = arSquare / a - surfaces.u - v * heightSquare;  // c0
  Extended discriminant = along * along - bend * gap;
  if (discriminant < Extended(0.0)) discriminant = 0.0;
  return gap * sqrtExtended(normalSquare) / (along + sqrtExtended(discriminant));
}

ThicknessRange wallThicknessRange(const WallSurfaces& surfaces, const ConeGeometry& geometry) {
  const Extended lower = std::min(geometry.endHeight1, geometry.endHeight2);
  const Extended upper = std::max(geometry.endHeight1, geometry.endHeight2);
  const Extended first = wallThicknessAt(surfaces, geometry.endHeight1);
  ThicknessRange range{first, first};
  include(range, wallThicknessAt(surfaces, geometry.endHeight2));
  if (waistBetweenEnds(geometry)) include(range, wallThicknessAt(surfaces, 0.0));
  const Extended square = commonNormalSquare(surfaces);
  if (square > Extended(0.0)) {
    const Extended height = sqrtExtended(square);
    const bool inside =
        (lower <= height && height <= upper) || (lower <= -height && -height <= upper);
    if (inside) include(range, wallThicknessAt(surfaces, height));
  }
  return range;
}
