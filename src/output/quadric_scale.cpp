// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The quadric's scale. From r^2 = (c + b y^2) / a, relative errors da of a,
// db of b and dc of c move the radius r at a height by
// r (da + db (r^2 - c/a) / r^2 + dc |c/a| / r^2) / 2: for the piece's surface
// (c/a = A^2, dc = 0) near the waist the y^2 coefficient hardly matters, and
// for the inner surface (c/a = u, da = 0) the constant matters most where the
// surface is narrowest. The texts are judged by that, so that every text that
// already carried the surface keeps its bytes. Between the radii at which it
// is judged the error is a sum of a multiple of r and one of 1/r, so it is
// largest at one of them.
#include "output/quadric_scale.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "arith/extended.h"
#include "output/decimal_precision.h"

namespace {

// The largest radius error the numbers' texts may bring, as a part of the
// piece's largest dimension: a tenth of the 1e-9 part that the file must
// carry the piece to.
constexpr double radiusTolerance = 1e-10;
// And as a part of a hollow piece's least wall: a tenth of the 1e-3 part to
// which the file must carry its inner surface.
constexpr double wallTolerance = 1e-4;

// The relative error of a number read back from its text; none for the unit
// term, whose text is exact, and for zero.
Extended readError(double number, bool unit) {
  if (unit || number == 0) return 0.0;
  const double magnitude = std::fabs(number);
  return Extended(fifteenDecimalReadError(magnitude)) / magnitude;
}

// The relative read errors of an equation's three numbers.
struct TermErrors {
  Extended squaredXZ, squaredY, constant;
};

TermErrors termErrors(const ScaledQuadric& quadric) {
  return {readError(quadric.squaredXZ, quadric.unit == UnitTerm::squaredXZ),
          readError(quadric.squaredY, false),
          readError(quadric.constant, quadric.unit == UnitTerm::constant)};
}

// The radius error where the radius is `radius` (a magnitude), `constantShare`
// being c/a, the part of its square the constant gives.
Extended radiusError(double radius, Extended constantShare, const TermErrors& errors) {
  const Extended radiusSquared = Extended(radius) * radius;
  const Extended awayFromWaist = (radiusSquared - constantShare) / radiusSquared;
  const Extended constantPart =
      (constantShare < Extended(0.0) ? Extended(0.0) - constantShare : constantShare) /
      radiusSquared;
  return Extended(radius) *
         (errors.squaredXZ + errors.squaredY * awayFromWaist + errors.constant * constantPart) /
         2.0;
}

// Where an equation is judged: the radii, the part c/a of their squares the
// constant gives, and the largest radius error allowed.
struct Judgement {
  std::vector<double> radii;
  Extended constantShare;
  Extended allowance;
};

bool textsCarry(const ScaledQuadric& quadric, const Judgement& judgement) {
  const TermErrors errors = termErrors(quadric);
  for (double radius : judgement.radii) {
    if (radiusError(radius, judgement.constantShare, errors) > judgement.allowance) return false;
  }
  return true;
}

// 10^power in the extended type: exact up to 10^27, then each step rounds
// once, the same on every platform.
Extended powerOfTen(int power) {
  Extended result = 1.0;
  for (int i = 0; i < power; ++i) result = result * 10.0;
  return result;
}

// The magnitude of the smallest number of the equation other than zero.
double smallestNumber(const ScaledQuadric& quadric) {
  double smallest = std::fabs(quadric.squaredXZ);
  for (double number : {quadric.squaredY, quadric.constant}) {
    if (number != 0 && (smallest == 0 || std::fabs(number) < smallest)) {
      smallest = std::fabs(number);
    }
  }
  return smallest;
}

// `equation` as written: as it is when its texts carry the surface, else
// multiplied through. The exponent of the smallest number is taken at 15
// digits, so that a double just below a power of ten (1/10^16 is one) counts
// as that power and is scaled to about 1.
ScaledQuadric scaleEquation(const ScaledQuadric& equation, const Judgement& judgement) {
  if (textsCarry(equation, judgement)) return equation;
  ScaledQuadric quadric = equation;
  quadric.power = std::max(0, -decimalExponent(smallestNumber(equation), 15));
  const Extended scale = powerOfTen(quadric.power);
  quadric.squaredXZ = roundToDouble(Extended(equation.squaredXZ) * scale);
  quadric.squaredY = roundToDouble(Extended(equation.squaredY) * scale);
  quadric.constant = roundToDouble(Extended(equation.constant) * scale);
  return quadric;
}

// A magnitude as written: the unit term's exact power of ten, or the
// coefficient text of the scaled double.
CoefficientText termText(double number, bool unit, int power) {
  if (!unit) return splitCoefficient(std::fabs(number));
  return {"1" + std::string(static_cast<std::size_t>(power), '0'), ""};
}

// The largest radius error a surface's texts may bring: a part of the
// piece's size, and of a hollow piece's least wall, whose two surfaces must
// not close it.
Extended allowedError(const ConeShape& shape, const ConeGeometry& geometry,
                      const ShellGeometry* shell) {
  const Extended sizeShare = Extended(pieceSize(shape, geometry)) * radiusTolerance;
  if (shell == nullptr) return sizeShare;
  const Extended wallShare = Extended(shell->leastThickness) * wallTolerance;
  return wallShare < sizeShare ? wallShare : sizeShare;
}

}  // namespace

ScaledQuadric scaleQuadric(const ConeShape& shape, const ConeGeometry& geometry,
                           const ShellGeometry* shell) {
  // The coefficients are at least 1e-100 (A and B are at most 1e50), so the
  // power stays below 101 and the largest scaled one below 1e201.
  const ScaledQuadric equation{0, geometry.inverseASquared, geometry.inverseBSquared, 1.0,
                               UnitTerm::constant};
  return scaleEquation(equation, {{std::fabs(shape.radius1), std::fabs(shape.radius2)},
                                  Extended(shape.aValue) * shape.aValue,
                                  allowedError(shape, geometry, shell)});
}

ScaledQuadric scaleInnerQuadric(const ConeShape& shape, const ConeGeometry& geometry,
                                const ShellGeometry& shell) {
  // u is at least about 1e-20 of the squared size or 0, which is left out of
  // the smallest, so the power stays below about 125.
  const ScaledQuadric equation{0, 1.0, shell.vValue, shell.uValue, UnitTerm::squaredXZ};
  return scaleEquation(equation, {{shell.innerRadius1, shell.innerRadius2, shell.leastInnerRadius},
                                  Extended(shell.uValue),
                                  allowedError(shape, geometry, &shell)});
}

CoefficientText squaredXZText(const ScaledQuadric& quadric) {
  return termText(quadric.squaredXZ, quadric.unit == UnitTerm::squaredXZ, quadric.power);
}

CoefficientText squaredYText(const ScaledQuadric& quadric) {
  return termText(quadric.squaredY, false, quadric.power);
}

CoefficientText constantText(const ScaledQuadric& quadric) {
  return termText(quadric.constant, quadric.unit == UnitTerm::constant, quadric.power);
}
