// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The quadric's scale. From r^2 = (1 + y^2/B^2) / (1/A^2), relative errors
// da of 1/A^2 and db of 1/B^2 move the radius r at a plane by
// r (da + db (1 - A^2/r^2)) / 2: near the waist the y^2 coefficient hardly
// matters. The texts are judged by that, so that every text that already
// carried the piece keeps its bytes.
#include "output/quadric_scale.h"

#include <algorithm>
#include <cmath>

#include "arith/extended.h"
#include "output/decimal_precision.h"

namespace {

// The largest radius error the coefficients' texts may bring, as a part of
// the piece's largest dimension: a tenth of the 1e-9 part that the file must
// carry the piece to.
constexpr double radiusTolerance = 1e-10;

// The relative error of a coefficient read back from its text.
Extended readError(double coefficient) {
  return Extended(fifteenDecimalReadError(coefficient)) / coefficient;
}

// The radius error at an end of radius `radius` (a magnitude).
Extended radiusError(double radius, double aValue, Extended squaredXZError,
                     Extended squaredYError) {
  const Extended radiusSquared = Extended(radius) * radius;
  const Extended awayFromWaist = (radiusSquared - Extended(aValue) * aValue) / radiusSquared;
  return Extended(radius) * (squaredXZError + squaredYError * awayFromWaist) / 2.0;
}

bool textsCarry(const ConeShape& shape, const ConeGeometry& geometry) {
  const double radius1 = std::fabs(shape.radius1);
  const double radius2 = std::fabs(shape.radius2);
  const Extended diameter = Extended(std::max(radius1, radius2)) * 2.0;
  const Extended largest = std::max(Extended(geometry.coneLength), diameter);
  const Extended allowance = largest * radiusTolerance;
  const Extended xz = readError(geometry.inverseASquared);
  const Extended y = readError(geometry.inverseBSquared);
  return radiusError(radius1, shape.aValue, xz, y) <= allowance &&
         radiusError(radius2, shape.aValue, xz, y) <= allowance;
}

// 10^power in the extended type: exact up to 10^27, then each step rounds
// once, the same on every platform.
Extended powerOfTen(int power) {
  Extended result = 1.0;
  for (int i = 0; i < power; ++i) result = result * 10.0;
  return result;
}

}  // namespace

ScaledQuadric scaleQuadric(const ConeShape& shape, const ConeGeometry& geometry) {
  const double xz = geometry.inverseASquared;
  const double y = geometry.inverseBSquared;
  ScaledQuadric quadric{0, xz, y};
  if (textsCarry(shape, geometry)) return quadric;
  // The coefficients are at least 1e-100 (A and B are at most 1e50), so the
  // power stays below 101 and the largest scaled one below 1e201. The
  // exponent is taken at 15 digits, so that a double just below a power of
  // ten (1/10^16 is one) counts as that power and is scaled to about 1.
  const double smallest = std::min({xz, y, 1.0});
  quadric.power = std::max(0, -decimalExponent(smallest, 15));
  const Extended scale = powerOfTen(quadric.power);
  quadric.squaredXZ = roundToDouble(Extended(xz) * scale);
  quadric.squaredY = roundToDouble(Extended(y) * scale);
  return quadric;
}

std::string constantText(int power) {
  return "1" + std::string(static_cast<std::size_t>(power), '0') + ".0";
}
