// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The evaluation of the hypercone from its two signed end radii, A and B.
//
// Every formula is evaluated in the extended type and rounded to double once,
// where its result is stored; values handed to the square root, the arc
// tangents and the absolute value are doubles.
#pragma once

#include "arith/extended.h"
#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"

// atan(1) correctly rounded to the extended format, the bits atanExtended(1.0)
// gives, held as a constant so that a run need not start the multiple-precision
// library. Its neighbours give the same degreesPerRadian, so the tests hold
// these bits themselves.
Extended arcTangentOfOne();

// 180/pi obtained as 1 / (arcTangentOfOne() / 45): 57.29577951308232.
double degreesPerRadian();

// Rewrites every field of `geometry` from the radii, aValue and bValue of
// `shape`, and nothing else.
// REQUIRES: aValue > 0, |radius1| > aValue, |radius2| > aValue, bValue != 0.
void evaluateShape(const ConeShape& shape, ConeGeometry& geometry);

// The parts of an evaluation that do not depend on B, so that a search can
// evaluate the one measure it compares at many values of B.
struct ShapeConstants {
  double radius1 = 0;
  double radius2 = 0;
  double r1Squared = 0;
  double r2Squared = 0;
  double aSquared = 0;
  double inverseASquared = 0;
  double waistIntercept1 = 0;
  // The radius excess 1/A^2 * r^2 - 1 of each end, in extended precision, as
  // the end height's formula forms it: the height is
  // sqrt(radiusExcess / (1/B^2)).
  Extended radiusExcess1;
  Extended radiusExcess2;
};

// The constants of `shape`, computed exactly as evaluateShape computes them.
ShapeConstants shapeConstantsOf(const ConeShape& shape);

// The coneLength that evaluateShape gives at `bValue`, to the bit, without the
// rest of the shape.
double coneLengthAt(const ShapeConstants& constants, double bValue);

// The doubles the evaluation of the end heights forms at `bValue`: 1/B^2,
// each end's radius excess divided by it, and the roots of those, the
// magnitudes of endHeight1 and endHeight2, all to the bit of evaluateShape.
struct EndHeightSteps {
  double inverseBSquared = 0;
  double underRoot1 = 0;
  double underRoot2 = 0;
  double height1 = 0;
  double height2 = 0;
};
EndHeightSteps endHeightStepsAt(const ShapeConstants& constants, double bValue);

// The tangentAngle1 that evaluateShape gives at `bValue`, to the bit.
double tangentAngle1At(const ShapeConstants& constants, double bValue);

// The distance at which the first end's tangent meets the axis, as
// evaluateShape computes it at `bValue` for tangentAngle1, to the bit.
// tangentAngle1 is tangentAngleDegrees of it and constants.waistIntercept1.
double axisIntercept1At(const ShapeConstants& constants, double bValue);

// The tangent angle, in degrees, of an end whose tangent meets the axis at
// `axisIntercept` and the waist plane at `waistIntercept` > 0: the absolute
// value of atan2 times degreesPerRadian, exactly as evaluateShape computes
// tangentAngle1, tangentAngle2 and (from B and A) asymptoteAngle.
double tangentAngleDegrees(double axisIntercept, double waistIntercept);
