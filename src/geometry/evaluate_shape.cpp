// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The one evaluation of the shape. Each step keeps its intermediate results in
// the extended type and rounds to double where the named value is stored;
// arguments of sqrt, atan2 and fabs are doubles first.
#include "geometry/evaluate_shape.h"

#include <cmath>

#include "arith/extended.h"

namespace {

// The square of an end plane's height, (1/A^2 * r^2 - 1) / (1/B^2), from the
// end's radius excess 1/A^2 * r^2 - 1 (kept in extended precision). It divides
// by inverseBSquared, the y^2 coefficient the quadric is written with, rather
// than multiplying by bSquared: solved from the written coefficients, the
// height is where the written surface has the end's radius.
double underRootOf(Extended radiusExcess, double inverseBSquared) {
  return roundedQuotient(radiusExcess, inverseBSquared);
}

// The height of an end plane, the root of that square.
double endHeightOf(Extended radiusExcess, double inverseBSquared) {
  return roundedRoot(underRootOf(radiusExcess, inverseBSquared));
}

// 1/A^2 * r^2 - 1, how far the end's squared radius exceeds the waist's, in
// units of the waist's; in extended precision.
Extended radiusExcessOf(double inverseASquared, double rSquared) {
  return Extended(inverseASquared) * rSquared - 1.0;
}

double squareOf(double value) { return roundedProduct(value, value); }

double inverseOf(double square) { return roundedQuotient(1.0, square); }

// |numerator / denominator|: a tangent intercept, the quotient rounded to
// double before its sign is cleared.
double interceptOf(double numerator, double denominator) {
  return std::fabs(roundedQuotient(numerator, denominator));
}

// The end height of a radius, negative for a negative radius.
double signedEndHeight(double radius, Extended radiusExcess, double inverseBSquared) {
  const double height = endHeightOf(radiusExcess, inverseBSquared);
  return radius < 0 ? -height : height;
}

// |endHeight1 - endHeight2|, the difference rounded to double first.
double lengthBetween(double endHeight1, double endHeight2) {
  return std::fabs(roundedDifference(endHeight1, endHeight2));
}

}  // namespace

Extended arcTangentOfOne() {
  // atan(1) = pi/4 = 0x0.c90fdaa22168c234c4c6..., correctly rounded to the
  // extended format: the bits after the 64th are not all zero and the 65th is
  // one, so the significand rounds up to ...c235.
  return extendedOfBits({0xc90fdaa22168c235u, 16383 - 1});
}

double degreesPerRadian() {
  static const double factor = roundToDouble(Extended(1.0) / (arcTangentOfOne() / 45.0));
  return factor;
}

double tangentAngleDegrees(double axisIntercept, double waistIntercept) {
  return std::fabs(arcTangentDegrees(axisIntercept, waistIntercept, degreesPerRadian()));
}

ShapeConstants shapeConstantsOf(const ConeShape& shape) {
  ShapeConstants constants;
  constants.radius1 = shape.radius1;
  constants.radius2 = shape.radius2;
  constants.r1Squared = squareOf(shape.radius1);
  constants.r2Squared = squareOf(shape.radius2);
  constants.aSquared = squareOf(shape.aValue);
  constants.inverseASquared = inverseOf(constants.aSquared);
  constants.waistIntercept1 = interceptOf(constants.aSquared, shape.radius1);
  constants.radiusExcess1 = radiusExcessOf(constants.inverseASquared, constants.r1Squared);
  constants.radiusExcess2 = radiusExcessOf(constants.inverseASquared, constants.r2Squared);
  return constants;
}

double coneLengthAt(const ShapeConstants& constants, double bValue) {
  const double inverseBSquared = inverseOf(squareOf(bValue));
  return lengthBetween(
      signedEndHeight(constants.radius1, constants.radiusExcess1, inverseBSquared),
      signedEndHeight(constants.radius2, constants.radiusExcess2, inverseBSquared));
}

EndHeightSteps endHeightStepsAt(const ShapeConstants& constants, double bValue) {
  EndHeightSteps steps;
  steps.inverseBSquared = inverseOf(squareOf(bValue));
  steps.underRoot1 = underRootOf(constants.radiusExcess1, steps.inverseBSquared);
  steps.underRoot2 = underRootOf(constants.radiusExcess2, steps.inverseBSquared);
  steps.height1 = roundedRoot(steps.underRoot1);
  steps.height2 = roundedRoot(steps.underRoot2);
  return steps;
}

double axisIntercept1At(const ShapeConstants& constants, double bValue) {
  const double bSquared = squareOf(bValue);
  const double endHeight1 =
      signedEndHeight(constants.radius1, constants.radiusExcess1, inverseOf(bSquared));
  return interceptOf(bSquared, endHeight1);
}

double tangentAngle1At(const ShapeConstants& constants, double bValue) {
  return tangentAngleDegrees(axisIntercept1At(constants, bValue), constants.waistIntercept1);
}

void evaluateShape(const ConeShape& shape, ConeGeometry& geometry) {
  const ShapeConstants constants = shapeConstantsOf(shape);
  const double bValue = shape.bValue;
  const double bSquared = squareOf(bValue);

  geometry.fociDistance = roundedRoot(roundToDouble(Extended(constants.aSquared) + bSquared));

  geometry.inverseASquared = constants.inverseASquared;
  geometry.inverseBSquared = inverseOf(bSquared);

  geometry.endHeight1 =
      signedEndHeight(shape.radius1, constants.radiusExcess1, geometry.inverseBSquared);
  geometry.endHeight2 =
      signedEndHeight(shape.radius2, constants.radiusExcess2, geometry.inverseBSquared);

  geometry.coneLength = lengthBetween(geometry.endHeight1, geometry.endHeight2);

  // The larger end circle is the farthest from the sphere's centre; the 0.1
  // margin (the double nearest 0.1) is added to the squared radius.
  const double largerSquare =
      constants.r1Squared > constants.r2Squared ? constants.r1Squared : constants.r2Squared;
  const Extended halfLength = Extended(geometry.coneLength) / 2.0;
  geometry.boundRadius = roundedRoot(roundToDouble((halfLength * halfLength + largerSquare) + 0.1));

  const double waistIntercept2 = interceptOf(constants.aSquared, shape.radius2);
  const double axisIntercept1 = interceptOf(bSquared, geometry.endHeight1);
  const double axisIntercept2 = interceptOf(bSquared, geometry.endHeight2);

  geometry.tangentAngle1 = tangentAngleDegrees(axisIntercept1, constants.waistIntercept1);
  geometry.tangentAngle2 = tangentAngleDegrees(axisIntercept2, waistIntercept2);
  geometry.asymptoteAngle = tangentAngleDegrees(bValue, shape.aValue);
}
